/*
 * Ties a graphic to its object's rectangle, which decides pointer hits, and to the nearest canvas.
 */
#include "platform/Graphic.h"

#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() { return RectTransform::Of(object()); }

Canvas* Graphic::canvas() const { return object().GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vector2 localPoint) {
  Rect r = rectTransform().rect();
  // All four edges count as inside, so a point on a border shared by two rectangles hits both.
  return localPoint.x >= r.x && localPoint.x <= r.xMax() && localPoint.y >= r.y && localPoint.y <= r.yMax();
}

void Graphic::Read(const ContentReader& r) {
  r.Get("color", color);
  r.Get("raycastTarget", raycastTarget);
}

void Graphic::OnCreate() { RectTransform::Of(object()); }

}  // namespace platform
