// MenuPause: the full-time bookkeeping. Its order matters to what is saved: the result's
// experience first, then the match record, the players' season entries, cards and injuries,
// the ratings, and last the rest of the matchday, which closes the week and saves.
#include <exception>

#include "competitions/Competition.h"
#include "competitions/MatchEngine.h"
#include "competitions/XP.h"
#include "data/User.h"
#include "data/players/PlayerStats.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "ui/MenuPause.h"

void MenuPause::AddResultXP() {
  if (const Ref<MatchData>& m = match()) Game::xp = Game::xp + XP::GetResultPoints(m->GetUserTeamScore(), m->GetRivalTeamScore());
}

void MenuPause::ApplyInjury(Player& player) {
  const Ref<PlayerData>& data = player.data();
  if (!data || !player.injury) return;
  data->injured = true;
  data->injuryType = player.injuryInfo.type;
  data->recoveryTime = player.injuryInfo.recoveryTime;
}

void MenuPause::ApplyPlayerStats(Team& team, const OrgData& org) {
  for (Player* player : team.allPlayers) {
    const Ref<PlayerData>& data = player ? player->data() : nullptr;
    if (!data) continue;
    Ref<PlayerStats> entry = data->GetStats(org);
    if (!entry) {
      // A player the competition never gave an entry (one who joined the squad since) gets one
      // now, so that the save goes through whole.
      entry = std::make_shared<PlayerStats>(org);
      data->stats.push_back(entry);
    }
    entry->apps += 1;
    entry->goals += player->stats.goals;
    entry->assists += player->stats.assists;
    entry->saves += player->stats.saves;
    CardType card = player->stats.GetCardStatus();
    if (card != CardType::None) {
      entry->AddCard(card);
      // The computer's players never carry a ban; their card totals still count.
      if (team.isComputerTeam()) entry->ResetCardStatus();
    }
    if (team.isUserTeam()) ApplyInjury(*player);
  }
}

void MenuPause::DoFullTime() {
  if (_isBookkeepingDone) return;
  _isBookkeepingDone = true;
  AddResultXP();
  CancelPlayback();
  if (!isShowing()) Show();
  const Ref<MatchData>& m = match();
  if (!m) return;
  m->played = true;
  m->mode = Game::mode();
  if (GameSystem* s = Game::system.get()) s->UpdateStats();
  if (User::isQuickGame) return;
  try {
    if (m->isFriendlyMatch) {
      if (Team* user = Team::userTeam)
        for (Player* player : user->allPlayers)
          if (player) ApplyInjury(*player);
      User::SaveTeamData();
      return;
    }
    GameData* game = m->game;
    if (!game || !game->org || !User::team) return;
    User::AddMatchXP(*m, Game::xp.value());
    Competition::UpdatePlayerStatus(*game->org, *User::team);
    for (Team* team : Team::teams)
      if (team) ApplyPlayerStats(*team, *game->org);
    Competition::UpdatePlayerAttributes(*User::team);
    MatchEngine::SimulateNextMatches(Game::mode(), *game, false);
  } catch (const std::exception& e) {
    // The old files stay as they were; the next save writes the career whole again.
    platform::Log::Error(std::string("the match's result could not be saved: ") + e.what());
  }
}
