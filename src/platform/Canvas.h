#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class RectTransform;

// The root of a piece of interface drawn over the 3D view. Its enabled flag shows or hides
// everything below it. A top-level canvas covers the screen and scales its layout units to it:
// with ScaleWithScreenSize the reference resolution maps to the screen, matching width
// (matchWidthOrHeight 0), height (1) or a blend. Canvases draw by sorting order, lowest first;
// a nested canvas draws with its parent unless it overrides the sorting.
class Canvas : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  int sortingOrder = 0;
  bool overrideSorting = false;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  float constantScaleFactor = 1;

  // The nearest canvas above this one, or nullptr for a top-level canvas.
  Canvas* parentCanvas() const;
  Canvas* rootCanvas();
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  // Screen pixels per layout unit of the top-level canvas.
  float scaleFactor() const { return _scaleFactor; }
  // The sorting order this canvas draws with (its own, or its parent's when not overriding).
  int renderOrder() const;
  RectTransform& rectTransform();

  // Sizes and places a top-level canvas over a screen of that many pixels.
  void FitScreen(int width, int height);
  static float ScaleFor(Vector2 screen, Vector2 reference, float match);

  void Read(const ContentReader& r) override;
  void OnCreate() override;

 private:
  float _scaleFactor = 1;
};

}  // namespace platform
