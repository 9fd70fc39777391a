#pragma once
#include "platform/Math.h"
#include "platform/Weak.h"

namespace platform {
class Component;
class Image;
class RectTransform;
}  // namespace platform

// One marker of the minimap: its icon and the match object it follows.
class RadarObj {
 public:
  // The icon's place on the minimap is the rectangle of the icon's object.
  RadarObj(platform::Image* icon, platform::RectTransform* place, platform::Component* obj, float scale)
      : icon(icon), obj(obj), _place(place), _scale(scale) {}

  platform::Image* icon = nullptr;
  platform::Weak<platform::Component> obj;

  // The icon to where the object is.
  void UpdatePosition();
  // The icon at a world point: x along the minimap, z up it, the pitch's centre at its centre.
  void SetPosition(platform::Vector3 worldPosition);

 private:
  platform::RectTransform* _place = nullptr;
  float _scale = 1;
};
