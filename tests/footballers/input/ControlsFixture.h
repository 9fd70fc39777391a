#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppType.h"
#include "footballers/input/InputManager.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/WindowService.h"
#include "support/TestEngine.h"

// What the footballer code would read of one key each frame, before the after-animation step.
class KeyProbe : public platform::Component {
 public:
  Key key = Key::Shoot;
  std::vector<KeyStatus> seen;
  std::vector<bool> held;
  void OnFrame() override {
    auto k = InputManager::GetKey(key);
    seen.push_back(k ? k->status() : KeyStatus::None);
    held.push_back(InputManager::GetKeyHeld(key));
  }
};

// A 1280 × 720 screen with one canvas at one pixel per layout unit, fed by injected keys and
// touches through the window service and the pointer dispatcher, as on a phone (or a desktop).
class ControlsFixture : public ::testing::Test {
 protected:
  // With gameContent the templates and fonts are the game's own.
  explicit ControlsFixture(bool mobile = true, bool gameContent = false) : engine(0.1, gameContent) {
    App::Initialize(AppType::KVZ, false, mobile);
    InputManager::Initialize();
    engine->AddService(std::make_unique<platform::WindowService>(*engine));
    engine->AddService(std::make_unique<platform::PointerDispatcher>());
    platform::Screen::Set(1280, 720, 96);
    canvas = &engine->CreateObject("Canvas").AddComponent<platform::Canvas>();
    canvas->scaleMode = platform::Canvas::ScaleMode::ConstantPixelSize;
  }

  // A rectangle placed by its centre, relative to the parent's lower-left corner.
  platform::RectTransform& Box(const std::string& name, platform::Vector2 centre, platform::Vector2 size,
                               platform::Transform* parent = nullptr) {
    platform::SceneObject& o = engine->CreateObject(name, parent ? parent : &canvas->transform());
    auto& rt = o.AddComponent<platform::RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetAnchoredPosition(centre);
    rt.SetSizeDelta(size);
    return rt;
  }
  platform::Image& ImageBox(const std::string& name, platform::Vector2 centre, platform::Vector2 size,
                            platform::Transform* parent = nullptr) {
    return Box(name, centre, size, parent).object().AddComponent<platform::Image>();
  }

  // One frame after a finger goes down, moves or lifts.
  void FingerDown(int finger, platform::Vector2 p) { Touch(finger, p, true, false); }
  void FingerMove(int finger, platform::Vector2 p) { Touch(finger, p, false, false); }
  void FingerUp(int finger, platform::Vector2 p) { Touch(finger, p, false, true); }
  void Touch(int finger, platform::Vector2 p, bool down, bool up) {
    platform::Input::TouchEvent(finger, p, down, up);
    engine.Frames(1);
  }

  KeyProbe& Probe(Key key) {
    auto& probe = engine->CreateObject("probe").AddComponent<KeyProbe>();
    probe.key = key;
    return probe;
  }

  TestEngine engine;
  platform::Canvas* canvas = nullptr;
};
