#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Texture.h"
#include "platform/UIGeometry.h"

namespace platform {

class Canvas;
class RectTransform;

// Something an interface object draws: an image, a raw image or a text. Graphics draw in
// hierarchy order within their canvas; raycast targets catch pointers over their rectangle.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform();
  // The nearest canvas at or above the object, or nullptr.
  Canvas* canvas() const;

  // The colour a button's transition multiplies in (white: none).
  Color transitionTint() const { return _transitionTint; }
  void SetTransitionTint(Color c) { _transitionTint = c; }

  // Builds the geometry in the object's local layout space; pixelsPerUnit is how many screen
  // pixels one layout unit covers (texts render their glyphs at that size).
  virtual void Populate(UIGeometry& out, float pixelsPerUnit) = 0;
  // The texture the geometry samples (valid after Populate).
  virtual std::shared_ptr<Texture> mainTexture() const { return Texture::White(); }
  // Whether a point in the object's local space hits this graphic.
  virtual bool HitTest(Vector2 localPoint);

  void Read(const ContentReader& r) override;
  void OnCreate() override;

 private:
  Color _transitionTint = Color::White();
};

}  // namespace platform
