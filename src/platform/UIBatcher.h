#pragma once
#include <memory>
#include <vector>

#include "platform/Texture.h"
#include "platform/UIGeometry.h"

namespace platform {

class Shader;

// Collects screen-space interface triangles and draws them in as few calls as the textures and
// clip rectangles allow, in the order they were added, with alpha blending.
class UIBatcher {
 public:
  UIBatcher();
  ~UIBatcher();
  UIBatcher(const UIBatcher&) = delete;
  UIBatcher& operator=(const UIBatcher&) = delete;

  // Starts a frame over a target of that many pixels (origin at the lower left).
  void Begin(int width, int height);
  // Vertices already in screen pixels. clip: scissor rectangle in pixels, when clipped.
  void Add(const std::vector<UIVertex>& vertices, const std::shared_ptr<Texture>& texture, bool clipped, Rect clip);
  void End();
  int drawCalls() const { return _drawCalls; }

 private:
  void Flush();

  std::shared_ptr<Shader> _shader;
  std::vector<float> _data;
  std::shared_ptr<Texture> _texture;
  bool _clipped = false;
  Rect _clip;
  unsigned _vao = 0, _vbo = 0, _generation = 0;
  int _width = 0, _height = 0, _drawCalls = 0;
  bool _ready = false;
};

}  // namespace platform
