#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ComponentTypes.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/WindowService.h"
#include "support/TestEngine.h"

// The game's own content and component types on a 1280 × 720 screen (one pixel per layout unit),
// fed by injected mouse, touch and key input through the window service and the pointer
// dispatcher, as in the running game. Frames of 0.1 s.
class InterfaceFixture : public ::testing::Test {
 protected:
  InterfaceFixture() : engine(0.1, true) {
    platform::Input::Reset();
    platform::Screen::Set(1280, 720, 96);
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<platform::WindowService>(*engine));
    engine->AddService(std::make_unique<platform::PointerDispatcher>());
    engine.Frames(1);
    // The persistent toolbox of the start-up scene, which runs the fades and plays the clicks.
    engine->Instantiate("UI");
  }
  ~InterfaceFixture() override { platform::Input::Reset(); }

  // A template of the game's content, placed in the scene (or under parent).
  template <class T>
  T* Make(const std::string& templateName, platform::Transform* parent = nullptr) {
    platform::SceneObject* o = engine->Instantiate(templateName, parent);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // An object built from content written in the test (which may use the game's templates).
  platform::SceneObject* Build(const std::string& json, platform::Transform* parent = nullptr) {
    return engine->InstantiateContent(platform::Json::parse(json), parent);
  }

  // The middle of an interface object's rectangle on the screen.
  static platform::Vector2 Centre(const platform::Component& c) {
    platform::Vector3 corners[4];
    platform::RectTransform::Of(c.object()).GetWorldCorners(corners);
    return (platform::Vector2(corners[0]) + platform::Vector2(corners[2])) * 0.5f;
  }
  // One frame with the mouse at p, held or not.
  void Mouse(platform::Vector2 p, bool held) {
    platform::Input::MoveMouse(p);
    if (held != platform::Input::GetMouseButton(0)) platform::Input::PressMouse(0, held);
    engine.Frames(1);
  }
  void Click(platform::Vector2 p) {
    Mouse(p, true);
    Mouse(p, false);
  }
  void Click(const platform::Component& c) { Click(Centre(c)); }
  // A key pressed for one frame and let go in the next.
  void Key(platform::KeyCode key) {
    platform::Input::PressKey(key, true);
    engine.Frames(1);
    platform::Input::PressKey(key, false);
    engine.Frames(1);
  }

  TestEngine engine;
};
