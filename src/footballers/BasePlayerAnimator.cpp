// The animator parameters he drives and the layer states the play code asks about.
#include "footballers/BasePlayer.h"

#include "footballers/AnimParam.h"
#include "platform/Animator.h"

void BasePlayer::ResetAnimator() {
  if (animator) animator->Rebind();
}

// Stored in animParams as well as sent to the animator, so the value is kept even while he has no
// animator.
void BasePlayer::SetIdle(bool value) {
  animParams.idle = value;
  if (animator) animator->SetBool(AnimParam::Idle, value);
}

// The layer range is tested before the state is read, so a missing animator or a bad index answers
// false.
bool BasePlayer::IsAnimActive(int layer, std::string_view anim) const {
  return animator && layer >= 0 && layer < animator->layerCount() && animator->GetCurrentStateInfo(layer).IsName(anim);
}

bool BasePlayer::IsLayerActive(int layer) const {
  if (!animator || layer < 0 || layer >= animator->layerCount()) return false;
  // A layer still in Idle counts as active once a transition has begun.
  return !animator->GetCurrentStateInfo(layer).IsName("Idle") || animator->IsInTransition(layer);
}

// Applies the given set without storing it in animParams. The flags switch at once, while the four
// floats ease towards their values over deltaTime; both directions share one damping time.
void BasePlayer::SetAnimatorParameters(const PlayerAnimatorParameters& p, float deltaTime) {
  if (!animator) return;
  animator->SetBool(AnimParam::Idle, p.idle);
  animator->SetBool(AnimParam::Holding, p.holding);
  animator->SetBool(AnimParam::Dribbling, p.dribbling);
  animator->SetBool(AnimParam::Guard, p.guard);
  animator->SetBool(AnimParam::Moving, p.moving);
  animator->SetBool(AnimParam::Motion, p.motion);
  animator->SetFloat(AnimParam::Speed, p.speed, p.speedDampTime, deltaTime);
  animator->SetFloat(AnimParam::Direction, p.direction, p.directionDampTime, deltaTime);
  animator->SetFloat(AnimParam::DirectionA, p.directionA, p.directionDampTime, deltaTime);
  animator->SetFloat(AnimParam::AngularSpeed, p.angularSpeed, p.angularSpeedDampTime, deltaTime);
}
