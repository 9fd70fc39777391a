#include "footballers/input/VirtualKey.h"

#include <algorithm>

#include "platform/Time.h"

void VirtualKey::SetAxis(float value) { _axis = std::clamp(value, -1.0f, 1.0f); }

void VirtualKey::UpdateAxis(float multiplier) {
  SetAxis(_axis + _sensitivity * multiplier * platform::Time::deltaTime());
}
