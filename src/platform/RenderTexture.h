#pragma once
#include <memory>

#include "platform/Texture.h"

namespace platform {

// A texture that cameras and blits draw into. Its pixels live on the GPU; ReadPixels copies them
// back so that GetPixel and EncodeToPNG see the last drawing.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, bool depth = true);
  ~RenderTexture() override;

  // Makes this the drawing target (viewport the whole texture); false without a graphics context.
  bool BindTarget();
  // Copies the GPU pixels into the readable pixels.
  void ReadPixels();
  void Bind(int unit) override;

  // Binds framebuffer handle 0 or another screen target's handle; used by the rendering service.
  static void BindFramebuffer(unsigned framebuffer, int width, int height);

 private:
  bool Ensure();
  void DeleteTarget();

  bool _depth;
  unsigned _framebuffer = 0, _depthBuffer = 0;
};

}  // namespace platform
