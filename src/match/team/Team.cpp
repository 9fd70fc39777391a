#include "match/team/Team.h"

#include <algorithm>

#include "data/User.h"
#include "match/Game.h"
#include "platform/ContentReader.h"

Team* Team::homeTeam = nullptr;
Team* Team::awayTeam = nullptr;
Team* Team::userTeam = nullptr;
Team* Team::computerTeam = nullptr;
std::vector<Team*> Team::teams;

void Team::Initialize() { teams = {}; }

void Team::Read(const platform::ContentReader& r) {
  r.Get("id", id);
  r.Ref("rivalTeam", rivalTeam);
}

void Team::OnCreate() {
  teams.push_back(this);
  _isHomeTeam = id == 1;
  if (_isHomeTeam) homeTeam = this;
  else awayTeam = this;
  if (Game::match) {
    data = _isHomeTeam ? Game::match->team1() : Game::match->team2();
    stats = _isHomeTeam ? Game::match->stats1 : Game::match->stats2;
  }
  _isUserTeam = data && User::IsUserTeam(*data);
  if (_isUserTeam) userTeam = this;
  else computerTeam = this;
}

// The statics outlive the scene; a destroyed team must not be reached through them.
void Team::OnDestroy() {
  std::erase(teams, this);
  for (Team** t : {&homeTeam, &awayTeam, &userTeam, &computerTeam})
    if (*t == this) *t = nullptr;
}
