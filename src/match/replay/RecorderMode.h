/*
 * Gives the recorder's modes fixed 32-bit values and turns each enumerator into its own name, also
 * in constant expressions.
 */
#pragma once
#include <cstdint>
#include <string_view>

// What the replay recorder does.
enum class RecorderMode : std::int32_t {
  Offline = 0,
  Record = 1,
  Playback = 2,
};

constexpr std::string_view ToString(RecorderMode value) {
  switch (value) {
    case RecorderMode::Offline: return "Offline";
    case RecorderMode::Record: return "Record";
    case RecorderMode::Playback: return "Playback";
  }
  return "";
}
