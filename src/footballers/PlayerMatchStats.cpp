#include "footballers/PlayerMatchStats.h"

#include "footballers/player/Player.h"

Player* PlayerMatchStats::owner() const { return static_cast<Player*>(_owner); }

CardType PlayerMatchStats::GetCardStatus() const {
  if (ycards == 2) return CardType::SYellow;
  if (rcards == 1) return CardType::Red;
  if (ycards == 1) return CardType::Yellow;
  return CardType::None;
}
