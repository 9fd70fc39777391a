/*
 * Builds the kicking order of a shootout and picks the next kicker from it, with shootingPlayers
 * holding those who have already gone in the current round.
 */
#include <algorithm>

#include "footballers/player/Player.h"
#include "match/team/Team.h"

namespace {
int Finishing(const Player* p) {
  const PlayerAttributes* a = p ? p->attributes() : nullptr;
  return a ? a->finishing : 0;
}
}  // namespace

void Team::OnShootoutStarted() {
  shooterPlayers.clear();
  shootingPlayers.clear();
  for (Player* p : players)
    if (p && !p->suspended && !p->isGoalkeeper()) shooterPlayers.push_back(p);
  // Best finishing first; equal values keep their squad order, so 80, 75, 80 gives first, third,
  // second.
  std::stable_sort(shooterPlayers.begin(), shooterPlayers.end(),
                   [](const Player* a, const Player* b) { return Finishing(a) > Finishing(b); });
  // Added after the sort, the goalkeeper kicks last whatever his finishing.
  if (goalkeeper && !goalkeeper->suspended) shooterPlayers.push_back(goalkeeper);
  shooterPlayer = nullptr;
}

void Team::SelectNextShooterPlayer() {
  if (shooterPlayers.empty()) OnShootoutStarted();
  if (shooterPlayers.empty()) {
    shooterPlayer = nullptr;
    return;
  }
  // Everybody has kicked once: a new round of the same order.
  if (shootingPlayers.size() >= shooterPlayers.size()) shootingPlayers.clear();
  // With 11 shooters the twelfth call finds 11 marked, clears them and starts again from the
  // first.
  for (Player* p : shooterPlayers)
    if (std::find(shootingPlayers.begin(), shootingPlayers.end(), p) == shootingPlayers.end()) {
      shooterPlayer = p;
      shootingPlayers.push_back(p);
      return;
    }
}
