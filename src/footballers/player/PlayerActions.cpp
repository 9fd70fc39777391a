// Timed and scripted actions: skills, stumbles and falls, celebrations and walking off, and the
// poses of walls, postures and warm-ups.
#include "footballers/player/Player.h"

#include <functional>
#include <string>

#include "footballers/AnimLayer.h"
#include "footballers/BallController.h"
#include "footballers/AnimParam.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/Pitch.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// A skill move starts at least this fast (m/s).
constexpr float kSkillLeastSpeed = 4;
// A stumble and a fall carry him this far (m), at least this fast (m/s).
constexpr float kStumbleDistance = 3;
constexpr float kStumbleSpeed = 2;
constexpr float kFallDistance = 1;
constexpr float kFallSpeed = 0;
// Sadness after a conceded goal starts after a delay (s): a keeper's, one in a shootout, or a
// random one within the bounds; it then lasts its own time, a personal one a shorter time.
constexpr float kKeeperSadnessDelay = 1.25f;
constexpr float kShootoutSadnessDelay = 0.1f;
constexpr float kSadnessDelayShortest = 0.1f;
constexpr float kSadnessDelayLongest = 0.8f;
constexpr float kSadnessTime = 3;
constexpr float kPersonalSadnessTime = 2.5f;
// Leaving the pitch, he waits a random time within the bounds (s) and walks at a random rate
// of his speed, in tenths from the first up to before the end.
constexpr float kExitWaitShortest = 0.25f;
constexpr float kExitWaitLongest = 1.25f;
constexpr int kExitRateTenthsFirst = 5;
constexpr int kExitRateTenthsEnd = 8;
// He walks off to within this distance (m) of the pitch's exit.
constexpr float kExitStop = 1;
// A warm-up and a wall player's jump start after a random wait within their bounds (s).
constexpr float kWarmUpWaitShortest = 0.1f;
constexpr float kWarmUpWaitLongest = 0.8f;
constexpr float kJumpWaitShortest = 0.01f;
constexpr float kJumpWaitLongest = 0.2f;
// A wall player jumps at a ball whose flight peaks above this (m) when he stands in its lane
// for the next moments (s) this wide (m); he keeps his place this long (s) after play resumes,
// then leaves it after a random wait within the bounds (s).
constexpr float kWallJumpHeight = 0.5f;
constexpr float kWallJumpTiming = 0.4f;
constexpr float kWallJumpLane = 2.5f;
constexpr float kWallHoldAfterPlay = 0.6f;
constexpr float kWallEndShortest = 0.01f;
constexpr float kWallEndLongest = 0.3f;
// The shootout kicker's warm-up lasts this long (s).
constexpr float kKickWarmTime = 3;
// Slowing down in sadness: slower than this (m/s) he stops, else walks on at the rate to the
// point this far (m) ahead, stopping that far from it.
constexpr float kSlowDownSpeed = 1;
constexpr float kSlowDownRate = 0.5f;
constexpr float kSlowDownAhead = 1;
constexpr float kSlowDownStop = 1;
// The sadness clips: a keeper's and anyone else's, and the one of a personal disappointment.
constexpr int kKeeperSadness[] = {1, 2, 4};
constexpr int kPlayerSadness[] = {1, 3, 4};
constexpr int kPersonalSadness = 3;
// A pose is over once its animation has run back to "Idle" after this long (s).
constexpr float kPoseLeastTime = 0.25f;

float Now() { return static_cast<float>(Time::time()); }
}  // namespace

void Player::StartSkill(int id) {
  // Per skill: how long it lasts, when the ball is flicked (s, none when negative) and how far
  // (degrees) the body may turn toward the joystick.
  struct Skill {
    float duration, flickAfter, turn;
  };
  static constexpr Skill kSkills[] = {{0.8f, 0.2f, 45}, {1.0f, 0.6f, 45}, {0.9f, -1, 135}};
  if (id < 1 || id > 3 || (bc && !bc->IsBallActionPossible())) return;
  const Skill& skill = kSkills[id - 1];
  float now = Now();
  _actionTime = 0;
  _skillStartTime = now;
  _skillEndTime = now + skill.duration;
  _skillId = id;
  Ball* b = ball();
  if (b && b->shot) b->shot->lastTouched = this;
  if (bc && bc->ballMotionActive) bc->EndBallMotion();
  if (skill.flickAfter >= 0) Invoke("DoSkillHit", skill.flickAfter, [this] { DoSkillHit(); });
  Vector3 input = isUserControl() ? InputManager::GetDirection() : Vector3(0);
  if (VectorXZ::Magnitude(input) > 1e-5f) SetDirection(Geom::ClampDir(direction(), input, -skill.turn, skill.turn));
  if (motor && motor->sc.speed() < kSkillLeastSpeed) motor->sc.SetSpeed(kSkillLeastSpeed);
  if (!animator) return;
  animator->SetTrigger("Skill");
  animator->SetInteger("Skill_Id", id);
  if (motor) animator->SetFloat(AnimParam::Speed, motor->sc.speed());
}

void Player::StartStumbling() {
  if (isStumbling()) return;
  _actionTime = _stumblingTime = Now();
  _skillEndTime = 0;
  if (animator) animator->SetTrigger("Stumble");
  StartMoving(direction(), kStumbleDistance, kStumbleSpeed);
}

void Player::StartFalling() {
  if (isFalling()) return;
  _actionTime = _fallingTime = Now();
  _skillEndTime = 0;
  if (animator) animator->SetTrigger("Fall");
  StartMoving(direction(), kFallDistance, kFallSpeed);
}

void Player::StartHappiness() { _happinessTime = Now(); }

void Player::StartSadness() {
  GameSystem* s = system();
  bool shootout = s && s->isShootoutModeActive();
  float delay = isGkActioning() ? kKeeperSadnessDelay
                : shootout      ? kShootoutSadnessDelay
                                : RandomX::Range(kSadnessDelayShortest, kSadnessDelayLongest);
  _sadnessTime = Now() + delay + kSadnessTime;
  Game::StartDelayed(*this, [this] { PlaySadness(false); }, delay);
  SlowDown();
}

void Player::PlaySadness(bool personal) {
  if (!animator) return;
  const int* clips = isGoalkeeper() ? kKeeperSadness : kPlayerSadness;
  int id = personal ? kPersonalSadness : clips[Random::Range(0, 3)];
  animator->SetTrigger("Sadness_" + std::to_string(id));
}

void Player::PersonalSadness(float startTime) {
  _sadnessTime = Now() + startTime + kPersonalSadnessTime;
  Game::StartDelayed(*this, [this] { PlaySadness(true); }, startTime);
  SlowDown();
}

// A sad footballer lets his run die out: he stops when hardly moving or saving, else walks on.
void Player::SlowDown() {
  if (!motor) return;
  if (motor->moveSpeed() < kSlowDownSpeed || isGkActioning()) {
    motor->Stop();
    return;
  }
  Vector3 way = VectorXZ::Normalize(motor->moveDirection());
  if (VectorXZ::Magnitude(way) < 1e-5f) way = direction();
  motor->SetSpeedRate(kSlowDownRate);
  motor->Go(position() + way * kSlowDownAhead, kSlowDownStop);
}

void Player::StartExit() {
  _exitTime = Now() + RandomX::Range(kExitWaitShortest, kExitWaitLongest);
  _exitSpeedRate = static_cast<float>(Random::Range(kExitRateTenthsFirst, kExitRateTenthsEnd)) / 10;
}

bool Player::OnExitAction() {
  Pitch* field = pitch();
  GameSystem* s = system();
  // At half time the next kick-off lines everyone up again at once: only a last whistle sends
  // them off.
  bool over = s && (s->isFullTime() || Game::isAttackAndDefend());
  if (!over || _exitTime <= 0 || Now() < _exitTime || !field) return false;
  isGoExit = true;
  GoTo(field->exitPoint, field->exitPoint, _exitSpeedRate, kExitStop);
  return true;
}

void Player::StartAction(const std::string& anim, std::function<void()> callback) {
  _actionTime = Now();
  _sysActionActive = true;
  _onSysAction = std::move(callback);
  SetIdle(false);
  if (animator) animator->Play(anim, AnimLayer::Actions);
}

void Player::EndAction() {
  _sysActionActive = false;
  _onSysAction = nullptr;
  SetIdle(true);
}

void Player::StartWallAction() {
  _jumping = false;
  StartAction("WallPos_" + std::to_string(Random::Range(0, 3)), [this] { OnWallAction(); });
}

void Player::StartPostureAction() {
  StartAction("Posture_" + std::to_string(Random::Range(0, 3)), [this] { OnPostureAction(); });
}

void Player::StartWarmAction() {
  Game::StartDelayed(
      *this, [this] { StartAction("Warm_" + std::to_string(Random::Range(1, 4)), [this] { OnWarmAction(); }); },
      RandomX::Range(kWarmUpWaitShortest, kWarmUpWaitLongest));
}

void Player::StartKickWarmAction() {
  StartAction("Warm_" + std::to_string(Random::Range(1, 3)), [this] { OnKickWarmAction(); });
}

void Player::StartJump() {
  _jumping = true;
  Invoke("DoJump", RandomX::Range(kJumpWaitShortest, kJumpWaitLongest), [this] { DoJump(); });
}

void Player::DoJump() {
  if (animator) animator->Play("Jump_" + std::to_string(Random::Range(1, 3)), AnimLayer::Actions);
}

void Player::StopWarmAction() {
  _sysActionActive = false;
  _onSysAction = nullptr;
  SetIdle(true);
  if (animator) animator->Play("Idle", AnimLayer::Actions);
}

void Player::OnWallAction() {
  GameSystem* s = system();
  Ball* b = ball();
  bool mayJump = !Game::isFreeKicks() || !isUserControl();
  if (mayJump && !_jumping && b && b->maxHeight() > kWallJumpHeight &&
      b->GetMotionArea(kWallJumpTiming, kWallJumpLane).InArea(position()))
    StartJump();
  bool holding = isWallPlayer() && s && (s->isGameStop() || Now() < s->gameContinueTime() + kWallHoldAfterPlay);
  if (!holding && !IsInvoking("EndAction"))
    Invoke("EndAction", RandomX::Range(kWallEndShortest, kWallEndLongest), [this] { EndAction(); });
}

// The pose's animation has run back to "Idle" after its first quarter second.
bool Player::IsActionAnimationOver() const {
  return Now() >= _actionTime + kPoseLeastTime && !IsLayerActive(AnimLayer::Actions);
}

// He stands while the pose plays, and is himself again once it is over; the poses loop, so
// play resuming, the restart becoming his to take or the half's end ends one at once.
void Player::OnPostureAction() {
  DoLocomotion(Vector3(0), 0, false);
  GameSystem* s = system();
  bool taker = s && s->lastEvent && s->lastEvent->usePlayer == this;
  bool halfOver = s && s->lastEvent && s->lastEvent->action == GameAction::Exit;
  if (isGameContinue() || taker || halfOver) StopWarmAction();
  else if (IsActionAnimationOver()) EndAction();
}

// He warms up until play runs again, or until the restart is his to take.
void Player::OnWarmAction() {
  DoLocomotion(Vector3(0), 0, false);
  GameEvent* e = lastEvent();
  if (isGameContinue() || (e && e->usePlayer == this)) EndAction();
}

// The shootout kicker warms up for a while.
void Player::OnKickWarmAction() {
  DoLocomotion(Vector3(0), 0, false);
  if (Now() >= _actionTime + kKickWarmTime) EndAction();
}
