#pragma once
#include <functional>
#include <memory>

#include "platform/Math.h"
#include "platform/PointerHandler.h"
#include "ui/UIComponent.h"

namespace platform {
class Image;
class Texture;
}  // namespace platform

// A palette image the finger (or the mouse) runs over to pick a colour: while pressed, the
// fully opaque pixel under the pointer becomes the colour.
class ColorPicker : public UIComponent, public platform::PointerHandler {
 public:
  // Two colours closer than this (sum of squared differences) are the same.
  static constexpr float kSameColor = 1e-10f;

  platform::Color color = platform::Color::White();
  bool isAvtive = false;  // the picker reacts only while true
  std::function<void(platform::Color)> onColorChanged;

  platform::Image* palette() const { return _palette; }
  bool pressed() const { return _pressed; }

  unsigned pointerEvents() const override { return Down | Up; }
  void OnPointerDown(const platform::PointerEventData& d) override;
  void OnPointerUp(const platform::PointerEventData& d) override;

  void OnCreate() override;
  void OnFrame() override;

 private:
  platform::Image* _palette = nullptr;
  std::shared_ptr<platform::Texture> _texture;
  float _scale = 1;  // texture pixels per layout unit
  bool _pressed = false;
  int _pointerId = -1;
};
