#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Texture.h"
#include "platform/UIGeometry.h"

namespace platform {

// Interface drawing issued by code each frame instead of being built from graphics: textures
// over rectangles in screen pixels with the origin at the top left, through a current matrix
// and tint. Draws count only inside a pass, which calls every added drawer in the order added,
// starting each with the identity matrix and a white tint. The engine's pass (see
// the render service) runs after the canvases, so these draws lie on top of them.
class ImmediateDraw {
 public:
  // Receives each draw: triangles in screen pixels (origin at the lower left) and their texture.
  using Sink = std::function<void(const std::vector<UIVertex>& triangles, const std::shared_ptr<Texture>& texture)>;

  static bool inPass();
  static const Matrix4& matrix();
  static void SetMatrix(const Matrix4& m);
  static Color color();
  static void SetColor(Color c);
  // The texture over rect (its top row at rect.y), tinted by the current colour, each corner
  // moved by the current matrix. Nothing outside a pass.
  static void DrawTexture(Rect rect, const std::shared_ptr<Texture>& texture);

  // Drawers, identified by owner. Adding one makes sure the current engine runs the pass.
  static void AddDrawer(const void* owner, std::function<void()> draw);
  static void RemoveDrawer(const void* owner);
  static bool hasDrawers();
  // Start-up state again: no drawers, no pass, the identity matrix and white.
  static void Reset();

  // One pass over a screen screenHeight pixels high, its draws handed to sink.
  static void RunPass(int screenHeight, const Sink& sink);
};

}  // namespace platform
