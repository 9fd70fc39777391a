/*
 * Works out which canvas another belongs to, the order it draws in, and how a top-level one covers
 * the screen. FitScreen picks a scale, then sizes the rect in layout units so that size times
 * scale gives the screen in pixels. Parent and order queries walk up the hierarchy on every call
 * and cache nothing.
 */
#include "platform/Canvas.h"

#include "platform/ContentReader.h"
#include "platform/RectTransform.h"

namespace platform {

Canvas* Canvas::parentCanvas() const {
  for (SceneObject* o = object().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return c;
}

// Climbs until a canvas overrides sorting or has no canvas above it, so parentCanvas() is not null
// on the last line.
int Canvas::renderOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  return parentCanvas()->renderOrder();
}

RectTransform& Canvas::rectTransform() { return RectTransform::Of(object()); }

// Blends the two ratios as logarithms, so doubling one axis and halving the other cancel out. A
// 2560x360 screen over 1280x720 gives logs 1 and -1; at match 0.5 that is 0, a scale of 1, where a
// plain average of 2 and 0.5 would give 1.25. A size of zero or less gives 1.
float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
  return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match));
}

void Canvas::FitScreen(int width, int height) {
  Vector2 screen(static_cast<float>(width), static_cast<float>(height));
  // The floor of 0.001 keeps the division below away from zero.
  _scaleFactor = scaleMode == ScaleMode::ScaleWithScreenSize ? ScaleFor(screen, referenceResolution, matchWidthOrHeight)
                                                              : std::max(constantScaleFactor, 1e-3f);
  RectTransform& rt = rectTransform();
  Vector2 size = screen / _scaleFactor;
  // Setters here and below run only when a value differs, so fitting again to the same screen
  // writes nothing.
  if (rt.anchorMin() != Vector2(0) || rt.anchorMax() != Vector2(0)) {
    rt.SetAnchorMin(Vector2(0));
    rt.SetAnchorMax(Vector2(0));
  }
  if (rt.pivot() != Vector2(0.5f)) rt.SetPivot(Vector2(0.5f));
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
  Transform& t = transform();
  // With a centred pivot, half the screen size puts the rect's lower left corner at pixel (0, 0).
  Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0);
  if (t.localPosition() != centre) t.SetLocalPosition(centre);
  if (t.localScale() != Vector3(_scaleFactor, _scaleFactor, 1)) t.SetLocalScale({_scaleFactor, _scaleFactor, 1});
  if (t.localRotation() != Rotations::Identity()) t.SetLocalRotation(Rotations::Identity());
}

void Canvas::Read(const ContentReader& r) {
  r.Get("sortingOrder", sortingOrder);
  r.Get("overrideSorting", overrideSorting);
  r.GetEnum("scaleMode", scaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
  r.Get("referenceResolution", referenceResolution);
  r.Get("matchWidthOrHeight", matchWidthOrHeight);
  r.Get("scaleFactor", constantScaleFactor);
}

void Canvas::OnCreate() { RectTransform::Of(object()); }

}  // namespace platform
