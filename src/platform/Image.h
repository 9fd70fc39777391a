#pragma once
#include <memory>

#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace platform {

// A sprite, or a plain shape when there is none, tinted by its colour. Simple images stretch the
// sprite over the rectangle (or fit it when preserveAspect); sliced ones keep the sprite's
// border unstretched; filled ones show the fillAmount share of it, horizontally, vertically or
// as a clock sweep. A corner radius rounds the rectangle and a gradient blends the colour into
// gradientColor, so cards and buttons need no bitmap.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1,
  // Top 2, Left 3.
  enum class Gradient { None, Vertical, Horizontal, Diagonal };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;
  bool fillCenter = true;
  float pixelsPerUnitMultiplier = 1;
  float cornerRadius = 0;
  // Vertical: colour at the top, gradientColor at the bottom; Horizontal: left to right;
  // Diagonal: upper left to lower right.
  Gradient gradient = Gradient::None;
  Color gradientColor = Color::White();

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void Populate(UIGeometry& out, float pixelsPerUnit) override;
  std::shared_ptr<Texture> mainTexture() const override;
  void Read(const ContentReader& r) override;

 private:
  Color ColorAt(Vector2 p, const Rect& r) const;
  Rect DrawRect() const;
  Rect SpriteUV() const;
  void Finish(UIGeometry& out, size_t first, const Rect& r) const;
  void AddSliced(UIGeometry& out, const Rect& r) const;
  void AddFilled(UIGeometry& out, const Rect& r) const;
  void AddRadial(UIGeometry& out, const Rect& r) const;
};

}  // namespace platform
