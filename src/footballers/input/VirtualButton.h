#pragma once
#include <memory>
#include <string>
#include <vector>

#include "footballers/input/Key.h"
#include "footballers/input/VirtualKey.h"
#include "platform/Input.h"
#include "platform/PointerHandler.h"
#include "platform/Weak.h"
#include "ui/UIComponent.h"

namespace platform {
class Sprite;
class Text;
}  // namespace platform

// An on-screen button that drives one action key. A press and a release are events that the
// next status update (after animation) turns into Down and Up, so a tap reads Down, Press...,
// Up, None like a desktop key. One finger holds it at a time.
class VirtualButton : public UIComponent, public platform::PointerHandler {
 public:
  Key key = Key::None;
  // A release outside the button cancels the press (no Up).
  bool mustClick = false;
  // Tint while pressed; transparent black means none.
  platform::Color pressColor = platform::Color::Clear();
  std::vector<std::shared_ptr<platform::Sprite>> icons;
  // The swipe targets, named by their action ("up", "right", "left").
  std::vector<platform::Weak<platform::RectTransform>> actionPoints;
  platform::Weak<platform::SceneObject> obj;
  platform::Image* icon = nullptr;
  platform::Text* text = nullptr;

  std::shared_ptr<VirtualKey> data;
  platform::Touch downTouch{-1};  // finger -1: none
  platform::Touch upTouch{-1};

  void DefineKey(Key value);
  // The screen point lies inside the button's rectangle.
  bool HoverTest(platform::Vector2 point) const;
  // The first shown action point, in list order, whose centre lies closer than half its width;
  // "none" when there is none.
  std::string GetAction(platform::Vector2 touchPos) const;
  // The action point of that name, or null.
  platform::RectTransform* FindActionPoint(const std::string& name) const;

  unsigned pointerEvents() const override { return Down | Up; }
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnAfterAnimation() override;

 private:
  // The finger's touch record; the null touch for the mouse or a finger that has gone.
  static platform::Touch TouchOf(int pointerId);
  bool IsHeldByOther(int pointerId) const;
  void Cancel();
  void UpdateStatus();

  platform::Color _defaultColor = platform::Color::White();
  bool _downActive = false;
  bool _upActive = false;
  int _pointerId = -1;
  bool _held = false;
};
