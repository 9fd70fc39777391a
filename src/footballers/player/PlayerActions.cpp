// Timed and scripted actions: skills, stumbles and falls, celebrations and walking off, and the
// poses of walls, postures and warm-ups.
#include "footballers/player/Player.h"

#include <functional>
#include <string>

#include "footballers/AnimLayer.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "foundation/util/RandomX.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/Time.h"

using namespace platform;

namespace {
float Now() { return static_cast<float>(Time::time()); }
}  // namespace

void Player::StartSkill(int id) {
  static constexpr float kDurations[] = {0.8f, 1.0f, 0.9f};
  if (id < 1 || id > 3 || (bc && !bc->IsBallActionPossible())) return;
  float now = Now();
  _actionTime = 0;
  _skillStartTime = now;
  _skillEndTime = now + kDurations[id - 1];
  if (motor && motor->sc.speed() < 4) motor->sc.SetSpeed(4);
  if (!animator) return;
  animator->SetTrigger("Skill");
  animator->SetInteger("Skill_Id", id);
}

void Player::StartStumbling() {
  float now = Now();
  if (_stumblingTime > 0 && now < _stumblingTime + 0.9f) return;
  _actionTime = _stumblingTime = now;
  _skillEndTime = 0;
  if (animator) animator->SetTrigger("Stumble");
  StartMoving(direction(), 3, 2);
}

void Player::StartFalling() {
  float now = Now();
  if (_fallingTime > 0 && now < _fallingTime + 1.75f) return;
  _actionTime = _fallingTime = now;
  _skillEndTime = 0;
  if (animator) animator->SetTrigger("Fall");
  StartMoving(direction(), 1, 0);
}

void Player::StartHappiness() { _happinessTime = Now(); }

void Player::StartSadness() {
  GameSystem* s = system();
  float delay = isGkActioning() ? 1.25f : (s && s->isShootoutModeActive() ? 0.1f : RandomX::Range(0.1f, 0.8f));
  _sadnessTime = Now() + delay + 3;
  if (motor) motor->SetSpeedRate(0);
  Game::StartDelayed(*this, [this] { PlaySadness(); }, delay);
}

void Player::PlaySadness() {
  if (animator) animator->SetTrigger("Sadness_" + std::to_string(Random::Range(1, 5)));
}

void Player::PersonalSadness(float startTime) {
  _sadnessTime = Now() + startTime + 2.5f;
  if (motor) motor->SetSpeedRate(0);
  Game::StartDelayed(*this, [this] { PlaySadness(); }, startTime);
}

void Player::StartExit() {
  _exitTime = Now() + RandomX::Range(0.25f, 1.25f);
  _exitSpeedRate = static_cast<float>(Random::Range(5, 8)) / 10;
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
      *this, [this] { StartAction("Warm_" + std::to_string(Random::Range(1, 4)), [this] { OnPostureAction(); }); },
      RandomX::Range(0.1f, 0.8f));
}

void Player::StartKickWarmAction() {
  StartAction("Warm_" + std::to_string(Random::Range(1, 3)), [this] { OnKickWarmAction(); });
}

void Player::StartJump() {
  _jumping = true;
  auto jump = [this] {
    if (animator) animator->Play("Jump_" + std::to_string(Random::Range(1, 3)), AnimLayer::Actions);
  };
  Game::StartDelayed(*this, jump, RandomX::Range(0.01f, 0.2f));
}

void Player::StopWarmAction() {
  _sysActionActive = false;
  _onSysAction = nullptr;
  SetIdle(true);
  if (animator) animator->Play("Idle", AnimLayer::Actions);
}

// The pose's animation has run back to "Idle" after its first quarter second.
bool Player::IsActionAnimationOver() const {
  return Now() >= _actionTime + 0.25f && !IsLayerActive(AnimLayer::Actions);
}

void Player::OnWallAction() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!_jumping && e && e->isShoting) StartJump();
  if (s && s->isGameContinue() && IsActionAnimationOver()) EndAction();
}

// He stands while the pose plays, and is himself again once it is over.
void Player::OnPostureAction() {
  DoLocomotion(Vector3(0), 0, false);
  if (IsActionAnimationOver()) EndAction();
}

// The shootout kicker warms up until his kick is called or play resumes.
void Player::OnKickWarmAction() {
  DoLocomotion(Vector3(0), 0, false);
  if (isGameContinue()) EndAction();
}
