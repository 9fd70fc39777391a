/*
 * Places a minimap icon by scaling its object's world x and z; once that object is gone, the icon
 * stays where it last was.
 */
#include "ui/RadarObj.h"

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

void RadarObj::UpdatePosition() {
  if (platform::Component* o = obj.get()) SetPosition(o->transform().position());
}

void RadarObj::SetPosition(platform::Vector3 worldPosition) {
  if (_place) _place->SetAnchoredPosition({worldPosition.x * _scale, worldPosition.z * _scale});
}
