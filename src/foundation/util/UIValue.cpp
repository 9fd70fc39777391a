/*
 * Builds the values that need a null check or number formatting; null sprites and strings stay
 * empty.
 */
#include "foundation/util/UIValue.h"

#include <charconv>

#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace {
template <class F>
std::string Shortest(F v) {
  char buf[64];
  // Without a precision this writes the fewest digits that read back as the same value: 0.1f gives
  // 0.1.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

UIValue::UIValue(std::shared_ptr<platform::Sprite> v) {
  if (v) _value = std::move(v);
}

UIValue::UIValue(const char* v) {
  if (v) _value = std::string(v);
}

UIValue::UIValue(float v) : _value(Shortest(v)) {}
UIValue::UIValue(double v) : _value(Shortest(v)) {}
