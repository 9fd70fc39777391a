/*
 * Drives the animator by root motion and writes the same targets into the footballer's
 * animatorParameters() record. StartDribbling and StartPress set the flags and a least speed, Move
 * then refreshes speed, direction and turn rate for a frame, and IsTurning reads the animator
 * back. State queries go through GetAnimLayer, so they look at the layer that suits his dribbling
 * at that moment. OnCreate finds the footballer, the animator and the motor; any of them may be
 * absent, and the methods test for that.
 */
#include "footballers/CharacterLocomotion.h"

#include <cmath>

#include "footballers/AnimParam.h"
#include "footballers/CharacterMotor.h"
#include "footballers/MotorOwner.h"
#include "footballers/PlayerAnimatorParameters.h"
#include "platform/Animator.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace platform;

namespace {
bool IsTurnState(const AnimatorStateInfo& state) { return state.IsName("TurnLeft") || state.IsName("TurnRight"); }
}  // namespace

int CharacterLocomotion::GetAnimLayer() const {
  if (!player || !player->isDribbling()) return 0;
  // With the last ball control at 10.00 s, a call at 10.05 s still gives layer 0 and one at 10.20
  // s gives layer 1.
  return Time::time() - player->ballControlTime() > 0.1 ? 1 : 0;
}

void CharacterLocomotion::SetSpeed(float speed) {
  if (!motor) return;
  SpeedController& sc = motor->sc;
  // With the controller at 4, a request for 2 changes nothing and "Speed" shows 4. The value is
  // read back from sc afterwards, so the animator and the record show the speed in force.
  if (speed > sc.speed()) sc.SetSpeed(speed);
  if (animator) animator->SetFloat(AnimParam::Speed, sc.speed());
  if (player) player->animatorParameters().speed = sc.speed();
}

// The callers here pass false and true, the reverse of what CharacterMotor sets while it walks him
// to a destination.
void CharacterLocomotion::SetFlags(bool moving, bool motion) {
  if (animator) {
    animator->SetBool(AnimParam::Moving, moving);
    animator->SetBool(AnimParam::Motion, motion);
  }
  if (player) {
    player->animatorParameters().moving = moving;
    player->animatorParameters().motion = motion;
  }
}

void CharacterLocomotion::StartDribbling() {
  SetSpeed(player && player->isBallBodyControlling() ? 3 : 2);
  SetFlags(false, true);
  if (animator) {
    animator->SetBool(AnimParam::Dribbling, true);
    // Play enters "Forward" at once, without a crossfade. The layer is asked for at this moment,
    // so a ball control less than 0.1 s old starts it on layer 0.
    animator->Play("Forward", GetAnimLayer());
  }
  if (player) player->animatorParameters().dribbling = true;
}

// Unlike StartDribbling, this forces no animator state; it only changes the parameters.
void CharacterLocomotion::StartPress() {
  SetSpeed(2);
  SetFlags(false, true);
  if (animator) animator->SetBool(AnimParam::Dribbling, false);
  if (player) player->animatorParameters().dribbling = false;
}

void CharacterLocomotion::Move(float speed, float angle) {
  int layer = GetAnimLayer();
  AnimatorStateInfo state = animator ? animator->GetCurrentStateInfo(layer) : AnimatorStateInfo{};
  bool inTransition = animator && animator->IsInTransition(layer);
  // Any transition counts as a turn here, not only one into a turn state as in IsTurning.
  bool turning = inTransition || IsTurnState(state);
  // A damping time of 0 applies the value at once: speed is immediate out of "Idle", and direction
  // is immediate outside a turn. The turn rate is damped in "Forward" as well as in turns. With
  // angularSpeedRate at 90, an angle of 45 gives a turn rate of 0.5.
  float speedDamp = state.IsName("Idle") ? 0 : speedDampTime;
  float directionDamp = turning ? directionDampTime : 0;
  float angularDamp = turning || state.IsName("Forward") ? angularSpeedDampTime : 0;
  // A divisor of zero would give an endless turn rate.
  float angularSpeed = angularSpeedRate > 0 ? angle / angularSpeedRate : 0;
  SetFlags(false, true);
  if (animator) {
    float dt = Time::deltaTime();
    animator->SetFloat(AnimParam::Speed, speed, speedDamp, dt);
    animator->SetFloat(AnimParam::Direction, angle, directionDamp, dt);
    animator->SetFloat(AnimParam::DirectionA, std::fabs(angle), directionDamp, dt);
    animator->SetFloat(AnimParam::AngularSpeed, angularSpeed, angularDamp, dt);
  }
  if (!player) return;
  PlayerAnimatorParameters& params = player->animatorParameters();
  // The record takes the undamped targets together with the damping times chosen above, not the
  // smoothed values the animator holds.
  params.speed = speed;
  params.direction = angle;
  params.directionA = std::fabs(angle);
  params.angularSpeed = angularSpeed;
  params.speedDampTime = speedDamp;
  params.angularSpeedDampTime = angularDamp;
  params.directionDampTime = directionDamp;
}

// During a transition the current state is still the one being left, so the transition's name
// decides. Going from "Forward" into a turn counts as turning, while leaving a turn does not.
bool CharacterLocomotion::IsTurning() const {
  if (!animator) return false;
  int layer = GetAnimLayer();
  if (animator->IsInTransition(layer)) {
    AnimatorTransitionInfo t = animator->GetTransitionInfo(layer);
    return t.IsName("Forward -> TurnLeft") || t.IsName("Forward -> TurnRight");
  }
  return IsTurnState(animator->GetCurrentStateInfo(layer));
}

void CharacterLocomotion::Read(const ContentReader& r) {
  r.Get("speedDampTime", speedDampTime);
  r.Get("directionDampTime", directionDampTime);
  r.Get("angularSpeedDampTime", angularSpeedDampTime);
  r.Get("angularSpeedRate", angularSpeedRate);
  // The value is kept despite the warning; Move then sends a turn rate of 0.
  if (angularSpeedRate <= 0) Log::Warning("locomotion on " + name() + ": angularSpeedRate must be above 0");
}

void CharacterLocomotion::OnCreate() {
  for (auto& c : object().components())
    if (auto* owner = dynamic_cast<MotorOwner*>(c.get()); owner && !player) player = owner;
  animator = GetComponent<Animator>();
  motor = GetComponent<CharacterMotor>();
}
