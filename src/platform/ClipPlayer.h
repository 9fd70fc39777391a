#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Component.h"
#include "platform/Weak.h"

namespace platform {

// Plays one clip at a time on the bones below its object, without a state machine: a head's
// "blink", a flag's wave. Runs in the engine's animation step after the animators.
class ClipPlayer : public Component {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = false;  // plays the first clip when it starts

  // Enabled players on active objects.
  static const std::vector<ClipPlayer*>& all() { return Registry(); }
  // Start-up state again: nothing registered (while no engine runs).
  static void Reset() { Registry().clear(); }

  // Authored: "clips" (["models/head.glb#blink"]) and "playAutomatically".
  void Read(const ContentReader& r) override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddClip(std::shared_ptr<AnimationClip> clip);
  AnimationClip* GetClip(std::string_view name) const;
  // Plays the clip from its start; false when there is no clip of that name.
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return _playing >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Moves the playing clip on by seconds and poses the bones; a clip that does not loop stops
  // on its last frame.
  void Update(float seconds);

 private:
  static std::vector<ClipPlayer*>& Registry();
  void Bind(int clip);

  int _playing = -1;
  float _time = 0;
  std::vector<Weak<SceneObject>> _targets;  // per track of the playing clip
};

}  // namespace platform
