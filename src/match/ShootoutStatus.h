/*
 * Names the outcomes of a shootout attempt and gives each one's text, with an empty string for a
 * value outside the enum.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The result of the shootout attempt in flight.
enum class ShootoutStatus : std::int32_t {
  None = 0,
  Out = 1,
  Timeout = 2,
  Goal = 3,
};

constexpr std::string_view ToString(ShootoutStatus value) {
  switch (value) {
    case ShootoutStatus::None: return "None";
    case ShootoutStatus::Out: return "Out";
    case ShootoutStatus::Timeout: return "Timeout";
    case ShootoutStatus::Goal: return "Goal";
  }
  return "";
}
