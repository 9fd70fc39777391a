/*
 * Names the kinds of action a replay clip can show and gives each its text; a new kind needs its
 * own case in ToString too.
 */
#pragma once
#include <cstdint>
#include <string_view>

// What a replay clip shows.
enum class PlaybackAction : std::int32_t {
  Attempt = 0,
  Corner = 1,
  Penalty = 2,
  Freekick = 3,
  Offside = 4,
};

constexpr std::string_view ToString(PlaybackAction value) {
  switch (value) {
    case PlaybackAction::Attempt: return "Attempt";
    case PlaybackAction::Corner: return "Corner";
    case PlaybackAction::Penalty: return "Penalty";
    case PlaybackAction::Freekick: return "Freekick";
    case PlaybackAction::Offside: return "Offside";
  }
  return "";
}
