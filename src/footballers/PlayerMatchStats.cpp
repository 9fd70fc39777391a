/*
 * Turns a footballer's movement into distance, heat samples and a falling sprint limit, and his
 * counts into a card status and a mark. Loop is the per-frame entry: it resets the reference
 * positions while play is stopped and hands over to Count while it goes on. Count adds to the
 * distance, and UpdateStrength reads that total to set the motor's sprint time.
 */
#include "footballers/PlayerMatchStats.h"

#include <algorithm>

#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {
constexpr float kCoveredStep = 0.5f;
constexpr float kHeatStep = 5;
constexpr float kHeatInterval = 1;
constexpr float kStrengthInterval = 5;
constexpr float kTiringStart = 100;
constexpr float kMinSprintTime = 3;
}  // namespace

Player* PlayerMatchStats::owner() const { return static_cast<Player*>(_owner); }

void PlayerMatchStats::Loop() {
  if (!_owner) return;
  Vector3 position = _owner->position();
  GameSystem* system = Game::system.get();
  // Until the first stoppage the first frame seen is the reference, so his starting spot is
  // not counted as a run from the centre of the pitch.
  if (!system || !system->isGameContinue() || !_hasReference) {
    // During a stoppage both references follow him, so moving to a restart adds no distance.
    _lastHeatPosition = _lastCoveredPosition = position;
    _hasReference = true;
    if (!system || !system->isGameContinue()) return;
  }
  Count(position, static_cast<float>(platform::Time::time()));
}

void PlayerMatchStats::Count(Vector3 position, float now) {
  if (_owner->isDribbling() || _owner->isHolding()) dribblingTime += platform::Time::deltaTime();
  float step = glm::length(position - _lastCoveredPosition);
  // The reference moves only after a step above 0.5, so slow movement builds up: at 0.2 a frame,
  // the third frame adds 0.6.
  if (step > kCoveredStep) {
    distanceCovered += step;
    _lastCoveredPosition = position;
  }
  if (glm::length(position - _lastHeatPosition) > kHeatStep && now > _heatUpdateTime) {
    _heatUpdateTime = now + kHeatInterval;
    _lastHeatPosition = position;
    heatPoints.push_back({_owner->team ? _owner->team->side : 0, position});
  }
  if (distanceCovered > kTiringStart && now > _strengthUpdateTime) UpdateStrength(now);
}

// Every kilometre covered costs a second of his longest sprint.
void PlayerMatchStats::UpdateStrength(float now) {
  const PlayerAttributes* attributes = _owner->attributes();
  float s = (attributes ? attributes->GetSprintTime() : kMinSprintTime) - distanceCovered * 0.1f / 100;
  // With 8 seconds and 2000 covered he keeps 6; an injury or missing attributes give the floor of
  // 3.
  if (s < kMinSprintTime || _owner->injury) s = kMinSprintTime;
  _strengthUpdateTime = now + kStrengthInterval;
  if (_owner->motor) _owner->motor->maxSprintTime = s;
}

CardType PlayerMatchStats::GetCardStatus() const {
  // Two yellows are tested first, so they outrank a red.
  if (ycards == 2) return CardType::SYellow;
  if (rcards == 1) return CardType::Red;
  if (ycards == 1) return CardType::Yellow;
  return CardType::None;
}

float PlayerMatchStats::GetRating() const {
  // The sum is in hundredths of a mark: one goal from one shot on target gives 500 + 90 + 10 =
  // 600, or 6.0.
  float x = 500 + 90.0f * goals + 40.0f * assists + 30.0f * saves + 15.0f * tackles + 10.0f * onTarget +
            8.0f * crossesComp + 4.0f * passesComp + 4 * dribblingTime - 60.0f * concededGoals - 50.0f * ownGoals -
            20.0f * losses - 10.0f * (shots - onTarget) - 8.0f * (passes - passesComp) - 4.0f * (crosses - crossesComp);
  if (x < 350) return 3.5f;
  return std::min(x, 990.0f) / 100;
}
