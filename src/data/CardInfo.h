#pragma once
#include <cstdint>

#include "data/CardType.h"

class Player;

// A footballer's card in the running match: one entry per footballer, holding his latest card.
class CardInfo {
 public:
  Player* player = nullptr;  // the footballer, owned by the match scene
  std::int32_t minute = 0;
  CardType card{};

  CardInfo() = default;
  CardInfo(Player* player, std::int32_t minute, CardType card) : player(player), minute(minute), card(card) {}

  // By minute: -1, 0 or 1.
  int CompareTo(const CardInfo& other) const { return minute < other.minute ? -1 : (minute > other.minute ? 1 : 0); }
};
