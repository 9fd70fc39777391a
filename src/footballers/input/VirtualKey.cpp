#include "footballers/input/VirtualKey.h"

#include <cmath>

#include "platform/Math.h"
#include "platform/Time.h"

using namespace platform;

VirtualKey::VirtualKey(Key key, float sensitivity) : _key(key), _name(ToString(key)), _sensitivity(sensitivity) {}

void VirtualKey::Reset() {
  _axis = 0;
  _status = KeyStatus::None;
}

void VirtualKey::SetAxis(float value) {
  // A value that is not a number leaves no direction rather than poisoning every reader.
  _axis = std::isfinite(value) ? Mathf::Clamp(value, -1.0f, 1.0f) : 0.0f;
}

void VirtualKey::UpdateAxis(float multiplier) { SetAxis(_axis + _sensitivity * multiplier * Time::deltaTime()); }
