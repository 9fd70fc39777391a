#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"

namespace platform {
class MeshRenderer;
class Sprite;
}  // namespace platform

// A flip-book on a crowd quad: shows its frames in turn at its frame rate, one step each time
// the crowd asks. A frame is shown by pointing the quad's renderer at the sprite's texture rect.
class SpriteAnimator : public platform::Component {
 public:
  int layer = 0;
  int frameRate = 0;
  std::vector<std::shared_ptr<platform::Sprite>> frames;

  void Animate();
  int frameIndex() const { return _frameIndex; }
  // The frame the renderer shows now; null before the first change.
  const platform::Sprite* shownFrame() const { return _shown; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  void Show(const platform::Sprite& sprite);

  platform::MeshRenderer* _renderer = nullptr;
  int _frameIndex = 0;
  float _frameTime = 0;
  const platform::Sprite* _shown = nullptr;
};
