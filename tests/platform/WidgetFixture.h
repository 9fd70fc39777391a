#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/WindowService.h"
#include "support/TestEngine.h"

// A 1280 × 720 screen with one canvas at one pixel per layout unit, fed by injected input
// through the window service and the pointer dispatcher, as in the running game. Widgets'
// authored lists call the handlers of a Settings component on the canvas.
class WidgetFixture : public ::testing::Test {
 protected:
  class Settings : public platform::Component {
   public:
    std::vector<std::string>* journal = nullptr;
    void Flag(bool on) { journal->push_back(std::string("flag ") + (on ? "on" : "off")); }
    void Volume(float v) { journal->push_back("volume " + std::to_string(v)); }
    void Name(const std::string& s) { journal->push_back("name " + s); }
    void Pick(int n) { journal->push_back("pick " + std::to_string(n)); }
  };

  WidgetFixture() {
    engine->AddService(std::make_unique<platform::WindowService>(*engine));
    engine->AddService(std::make_unique<platform::PointerDispatcher>());
    platform::Screen::Set(1280, 720, 96);
    auto& registry = engine->registry();
    registry.AddHandler<Settings>("Settings", "Flag", &Settings::Flag);
    registry.AddHandler<Settings>("Settings", "Volume", &Settings::Volume);
    registry.AddHandler<Settings>("Settings", "Name", &Settings::Name);
    registry.AddHandler<Settings>("Settings", "Pick", &Settings::Pick);
    canvas = &engine->CreateObject("Canvas").AddComponent<platform::Canvas>();
    canvas->object().AddComponent<Settings>().journal = &journal;
    engine.Frames(1);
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
  // A rectangle covering its parent.
  platform::RectTransform& Stretch(const std::string& name, platform::Transform& parent) {
    auto& rt = engine->CreateObject(name, &parent).AddComponent<platform::RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    return rt;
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

  std::vector<std::string> journal;  // outlives the engine, whose teardown may still report
  TestEngine engine;
  platform::Canvas* canvas = nullptr;
};
