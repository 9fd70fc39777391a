#include "platform/AnimationService.h"

#include <exception>
#include <string>

#include "platform/Animator.h"
#include "platform/ClipPlayer.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

namespace {
// Root motion and events call game code; a fault there stops that animator's frame only.
template <class F>
void Guarded(const Component& c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("animation of " + c.name() + " failed: " + e.what());
  }
}
}  // namespace

void AnimationService::Animate(Engine&) {
  // Index loops: a receiver may enable or disable animators on the way.
  const auto& animators = Animator::all();
  for (size_t i = 0; i < animators.size(); ++i) {
    Animator* a = animators[i];
    Guarded(*a, [a] { a->AnimateFrame(); });
  }
  const auto& players = ClipPlayer::all();
  for (size_t i = 0; i < players.size(); ++i) {
    ClipPlayer* p = players[i];
    Guarded(*p, [p] { p->Update(Time::deltaTime()); });
  }
}

}  // namespace platform
