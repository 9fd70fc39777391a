#include "footballers/player/PlayerAI.h"

#include <algorithm>

#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/field/Goal.h"

using namespace platform;

void PlayerAI::OnCreate() { _player = GetComponent<Player>(); }

Vector3 PlayerAI::GetShotPoint(Vector3 shotDirection, float shotStrength, float minShotDistance,
                               float maxShotDistance) const {
  Vector3 from = _player ? _player->position() : Vector3(0);
  float lo = std::min(minShotDistance, maxShotDistance);
  return from + shotDirection * std::clamp(shotStrength * maxShotDistance, lo, maxShotDistance);
}

Vector3 PlayerAI::GetBestGoalTarget() const {
  Goal* g = _player ? _player->rivalGoal() : nullptr;
  if (!g) return _player ? _player->position() : Vector3(0);
  return VectorXZ::XZ(g->position);
}

float PlayerAI::StrengthToValue(float strength, float multiplier, float minValue, float maxValue) {
  float span = maxValue - minValue;
  return minValue + std::clamp(span * strength * multiplier, 0.0f, std::max(span, 0.0f));
}
