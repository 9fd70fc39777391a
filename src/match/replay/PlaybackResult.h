#pragma once
#include <cstdint>
#include <string_view>

// How the moment of a replay clip ended.
enum class PlaybackResult : std::int32_t {
  None = 0,
  Goal = 1,
  OwnGoal = 2,
};

constexpr std::string_view ToString(PlaybackResult value) {
  switch (value) {
    case PlaybackResult::None: return "None";
    case PlaybackResult::Goal: return "Goal";
    case PlaybackResult::OwnGoal: return "OwnGoal";
  }
  return "";
}
