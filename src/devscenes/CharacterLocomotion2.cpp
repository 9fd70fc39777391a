/*
 * Turns a speed and a signed angle into the parameters of the animator's state machine, and reads
 * its states back. Begin lifts the motor's speed where needed and hands over to Move, which picks
 * each damping time from the state or transition on layer 0. Until the animator is initialised no
 * parameter is written and the state queries answer false.
 */
#include "devscenes/CharacterLocomotion2.h"

#include <cmath>

#include "devscenes/CharacterMotor2.h"
#include "devscenes/Player2.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/ContentReader.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
constexpr float kTurningSpeed = 0.5f;  // "Speed" above which a transition out of "Forward" is a turn
}

void CharacterLocomotion2::Read(const ContentReader& r) {
  r.Get("speedDampTime", speedDampTime);
  r.Get("directionDampTime", directionDampTime);
  r.Get("angularSpeedDampTime", angularSpeedDampTime);
  r.Get("angularSpeedRate", angularSpeedRate);
  r.Get("maxSprintTime", maxSprintTime);
  r.Get("jogSpeedRate", jogSpeedRate);
  r.Get("runSpeedRate", runSpeedRate);
  r.Get("sprintSpeedRate", sprintSpeedRate);
}

void CharacterLocomotion2::OnCreate() {
  player = GetComponent<Player2>();
  animator = GetComponent<Animator>();
  motor = GetComponent<CharacterMotor2>();
}

bool CharacterLocomotion2::InState(const char* state) const {
  return animator && animator->isInitialized() && animator->GetCurrentStateName(0) == state;
}

bool CharacterLocomotion2::InTransition() const {
  return animator && animator->isInitialized() && animator->IsInTransition(0);
}

void CharacterLocomotion2::Move(float speed, float angle) {
  if (!animator || !animator->isInitialized()) return;
  bool turn = InState("TurnLeft") || InState("TurnRight");
  bool transition = InTransition();
  // From Idle the speed is written undamped, so he sets off at once; in other states it eases over
  // speedDampTime.
  float speedDamp = InState("Idle") ? 0 : speedDampTime;
  float directionDamp = transition || turn ? directionDampTime : 0;
  float angularDamp = transition || turn || InState("Forward") ? angularSpeedDampTime : 0;
  float dt = Time::deltaTime();
  // CharacterMotor2::SetAnimator clears Motion and sets Moving by its argument, so the last of the
  // two to run decides both flags.
  animator->SetBool("Moving", false);
  animator->SetBool("Motion", true);
  animator->SetFloat("Speed", speed, speedDamp, dt);
  animator->SetFloat("Direction", angle, directionDamp, dt);
  animator->SetFloat("DirectionA", std::abs(angle), directionDamp, dt);
  // At a rate of 90 an angle of 45 gives 0.5; a zero rate gives 0 instead of a division by zero.
  animator->SetFloat("AngularSpeed", angularSpeedRate != 0 ? angle / angularSpeedRate : 0, angularDamp, dt);
}

void CharacterLocomotion2::Begin(float startSpeed, Vector3 direction) {
  // The speed is only ever raised here: if he is already faster than startSpeed he keeps his pace.
  if (motor && motor->sc.speed() < startSpeed) motor->sc.SetSpeed(startSpeed);
  // A zero direction has no angle to measure, so it counts as straight ahead.
  float angle = glm::length(direction) == 0 ? 0 : VectorXZ::SignedAngle(transform().forward(), direction);
  if (player && player->isDribbling && animator && animator->isInitialized()) animator->Play("Forward");
  Move(motor ? motor->sc.speed() : startSpeed, angle);
}

bool CharacterLocomotion2::IsTurning() const {
  if (!animator || !animator->isInitialized()) return false;
  // While he leaves Forward the current state is still Forward, so the start of a turn shows only
  // as a transition, with Motion set and enough speed. Once in a turn state he counts as turning
  // until the transition out of it begins.
  if (InState("Forward"))
    return animator->GetBool("Motion") && animator->GetFloat("Speed") > kTurningSpeed && InTransition();
  return (InState("TurnLeft") || InState("TurnRight")) && !InTransition();
}
