#include "competitions/XP.h"

#include <array>

#include "data/GameSettings.h"

namespace {
constexpr std::array<std::array<int, 3>, 5> kPrices = {{
    {1, 2, 3},     // Tackle
    {6, 8, 10},    // Shot
    {24, 32, 40},  // Goal
    {10, 15, 20},  // Save
    {10, 15, 20},  // Block
}};

int DifficultyIndex() { return GameSettings::data ? static_cast<int>(GameSettings::data->difficulty) : 0; }
}  // namespace

int XP::GetPoints(Points type) {
  auto index = static_cast<std::size_t>(type);
  if (index >= kPrices.size()) return 0;
  return GetPoints(std::span<const int>(kPrices[index]));
}

int XP::GetPoints(std::span<const int> points) {
  int index = DifficultyIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return 0;
  return points[static_cast<std::size_t>(index)];
}

int XP::GetResultPoints(int userScore, int rivalScore) {
  if (userScore > rivalScore) return 60;
  return userScore == rivalScore ? 20 : 0;
}

int XP::GetMatchPoints(int onTarget, int userScore, int rivalScore) {
  return onTarget * GetPoints(Points::Shot) + userScore * GetPoints(Points::Goal) +
         GetResultPoints(userScore, rivalScore);
}
