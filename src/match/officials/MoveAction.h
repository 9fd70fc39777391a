#pragma once
#include <cstdint>
#include <string_view>

// What drives an official's feet: standing, walking to a set point, or following play.
enum class MoveAction : std::int32_t {
  Stay = 0,
  Destination = 1,
  Positioning = 2,
};

constexpr std::string_view ToString(MoveAction value) {
  switch (value) {
    case MoveAction::Stay: return "Stay";
    case MoveAction::Destination: return "Destination";
    case MoveAction::Positioning: return "Positioning";
  }
  return "";
}
