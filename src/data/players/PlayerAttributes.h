#pragma once
#include <cstdint>

template <class T>
class RecordSchema;

// The twelve attributes of a player, each from 0 to 100.
class PlayerAttributes {
 public:
  std::int32_t goalkeeping = 0;
  std::int32_t positioning = 0;
  std::int32_t tackling = 0;
  std::int32_t passing = 0;
  std::int32_t finishing = 0;
  std::int32_t ballControl = 0;
  std::int32_t dribbling = 0;
  std::int32_t speed = 0;
  std::int32_t acceleration = 0;
  std::int32_t condition = 0;
  std::int32_t morale = 0;
  std::int32_t aggression = 0;

  // Top running speed in m/s: 5.5 at 0, 7.5 at 100.
  float GetSpeedValue() const { return static_cast<float>(speed) * 2 / 100 + 5.5f; }
  // Acceleration in m/s²: 3.5 at 0, 4.7 at 100.
  float GetAccelerationValue() const { return static_cast<float>(acceleration) * 1.2f / 100 + 3.5f; }
  // The longest sprint in seconds, 0 to 10.
  float GetSprintTime() const { return static_cast<float>(condition) * 10 / 100; }
  // The pass error factor: 5 for passing 30 or less, 1.5 at 100.
  float GetPassingValue() const { return CappedRatio(passing, 5); }
  float GetFinishingValue() const { return CappedRatio(finishing, 4); }
  float GetBallControlValue() const;
  float GetDribblingValue(bool isSprint) const;

  static void Describe(RecordSchema<PlayerAttributes>& schema);

 private:
  // min(150 / attribute, cap); an attribute of 0 or less gives the cap.
  static float CappedRatio(std::int32_t attribute, float cap);
};
