#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/Math.h"

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

// A value handed to an interface child by SetValue: a flag shows or hides it, a colour tints
// it, a sprite or texture becomes its image, anything else its text. Empty values do nothing.
class UIValue {
 public:
  using Variant = std::variant<std::monostate, bool, platform::Color, std::shared_ptr<platform::Sprite>,
                               std::shared_ptr<platform::Texture>, std::string>;

  UIValue() = default;
  UIValue(bool v) : _value(v) {}
  UIValue(platform::Color v) : _value(v) {}
  UIValue(std::shared_ptr<platform::Sprite> v);
  // Any texture kind. A sprite is ruled out first, so that a caller who only declares Sprite
  // never asks whether an incomplete type derives from Texture.
  template <class T>
    requires(!std::is_same_v<T, platform::Sprite>) && std::derived_from<T, platform::Texture>
  UIValue(std::shared_ptr<T> v) {
    if (v) _value = std::static_pointer_cast<platform::Texture>(v);
  }
  UIValue(std::string v) : _value(std::move(v)) {}
  UIValue(const char* v);
  UIValue(int v) : _value(std::to_string(v)) {}
  UIValue(long v) : _value(std::to_string(v)) {}
  UIValue(float v);
  UIValue(double v);
  // Enumerations show their name, through a ToString(value) found beside the enumeration.
  template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  UIValue(E v) : _value(std::string(ToString(v))) {}

  bool empty() const { return std::holds_alternative<std::monostate>(_value); }
  const Variant& value() const { return _value; }
  bool operator==(const UIValue&) const = default;

 private:
  Variant _value;
};
