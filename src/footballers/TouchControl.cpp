#include "footballers/TouchControl.h"

#include "platform/MeshRenderer.h"
#include "platform/Time.h"

TouchControl* TouchControl::current = nullptr;

void TouchControl::OnCreate() {
  current = this;
  _renderer = object().GetComponentInChildren<platform::MeshRenderer>(true);
  Hide();
}

void TouchControl::OnDestroy() {
  if (current == this) current = nullptr;
}

bool TouchControl::isActive() const { return _renderer && _renderer->enabled(); }

void TouchControl::Show(platform::Vector3 point) {
  position = point;
  transform().SetPosition(point);
  _showTime = static_cast<float>(platform::Time::time());
  if (_renderer) _renderer->SetEnabled(true);
}

void TouchControl::Hide() {
  if (_renderer) _renderer->SetEnabled(false);
}
