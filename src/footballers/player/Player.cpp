#include "footballers/player/Player.h"

#include "platform/Time.h"

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }
}  // namespace

bool Player::isSkill() const { return _skillEndTime > 0 && Now() < _skillEndTime; }

bool Player::IsTurning(float time, float angle) const {
  return _turnTime > 0 && Now() < _turnTime + time && angle < _turnAngle;
}

void Player::StartSkill(float duration) { _skillEndTime = Now() + duration; }

void Player::StartTurn(float targetAngle) {
  _turnTime = Now();
  _turnAngle = targetAngle;
}
