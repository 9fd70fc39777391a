/*
 * Steps a quad through sprite frames taken from content. Animate gathers time and, once a frame's
 * time has passed, has Show point the renderer at the next sprite.
 */
#include "match/stadium/SpriteAnimator.h"

#include "platform/ContentReader.h"
#include "platform/MeshRenderer.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "platform/Time.h"

void SpriteAnimator::Read(const platform::ContentReader& r) {
  r.Get("layer", layer);
  r.Get("frameRate", frameRate);
  std::vector<std::string> paths;
  r.Get("frames", paths);
  frames.clear();
  for (auto& p : paths)
    if (auto s = platform::Sprite::LoadContent(p)) frames.push_back(s);
}

void SpriteAnimator::OnCreate() {
  _renderer = GetComponent<platform::MeshRenderer>();
  // A random first frame keeps sprites with the same frames from all moving in step.
  _frameIndex = frames.empty() ? 0 : platform::Random::Range(0, static_cast<int>(frames.size()));
  _frameTime = 0;
}

void SpriteAnimator::Animate() {
  // At a frame rate of 10 and 0.04 s a call, the sum passes 0.1 on the third call, which changes
  // the frame.
  _frameTime += platform::Time::deltaTime();
  // A frame rate of 0 or below never changes frame.
  if (frames.empty() || frameRate <= 0 || _frameTime <= 1.0f / static_cast<float>(frameRate)) return;
  if (_frameIndex >= static_cast<int>(frames.size())) _frameIndex = 0;
  if (frames[_frameIndex]) Show(*frames[_frameIndex]);
  // From here the index names the frame to show next, not the one on screen.
  _frameIndex = (_frameIndex + 1) % static_cast<int>(frames.size());
  _frameTime = 0;
}

void SpriteAnimator::Show(const platform::Sprite& sprite) {
  _shown = &sprite;
  if (!_renderer) return;
  platform::Rect uv = sprite.uvRect();
  _renderer->propertyBlock.SetTexture("_MainTex", sprite.texture());
  // Scale comes first, then offset, as the shader's _ST vector expects.
  _renderer->propertyBlock.SetVector("_MainTex_ST", {uv.width, uv.height, uv.x, uv.y});
}
