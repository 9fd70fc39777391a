#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// The layout rectangle of an interface object, beside its Transform. The anchors are fractions
// of the parent's rectangle; the pivot is the fraction of this rectangle that sits at the
// anchored position. Layout sets the Transform's local x and y; its rotation, scale and z stay
// the object's own and apply when drawing.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's rect transform, added when it has none.
  static RectTransform& Of(SceneObject& object);

  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  Vector2 offsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2(1) - _pivot); }

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the object's local space (its origin at the pivot).
  Rect rect() const;
  // Corners in world space (screen pixels on an overlay canvas): lower left, upper left,
  // upper right, lower right.
  void GetWorldCorners(Vector3 corners[4]) const;
  void GetLocalCorners(Vector3 corners[4]) const;
  // The parent's rectangle, or an empty one at the origin when the parent has none.
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Screen points (pixels, origin at the lower left) against an overlay canvas's rectangle.
  bool ContainsScreenPoint(Vector2 screen) const;
  Vector2 ScreenPointToLocalPoint(Vector2 screen) const;

  // Places the Transform's local x and y from the anchors (run top-down by the canvas).
  void ApplyLayout();
  void Read(const ContentReader& r) override;
  void OnCreate() override { ApplyLayout(); }

 private:
  Vector2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
  Vector2 _anchoredPosition{0}, _sizeDelta{100};
};

}  // namespace platform
