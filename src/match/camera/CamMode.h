#pragma once
#include <cstdint>
#include <string_view>

// What the match camera rig shows: live play or a replay.
enum class CamMode : std::int32_t {
  Game = 0,
  Replay = 1,
};

constexpr std::string_view ToString(CamMode value) { return value == CamMode::Replay ? "Replay" : "Game"; }
