// GameSystem: the clock, the halves with their stoppage time, the break between them and the
// statistics pop-ups.
#include <algorithm>
#include <cmath>

#include "competitions/RankInfo.h"
#include "data/TeamMatchStats.h"
#include "footballers/TouchControl.h"
#include "footballers/player/Player.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/team/Team.h"
#include "match/replay/Recorder.h"
#include "platform/Random.h"
#include "ui/MenuPause.h"
#include "platform/Time.h"

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }

// Game minutes of one half.
constexpr float kHalfMinutes = 45;
// Stoppage time in whole game minutes, drawn in [min, max): the two halves, then extra time.
constexpr int kExtraTimeMin = 4, kExtraTimeMax = 8;
constexpr int kExtraHalfExtraTimeMin = 3, kExtraHalfExtraTimeMax = 6;
// The ball is in a quiet zone this far along the pitch from its owner's goal and from the
// rival goal.
constexpr float kPassiveOwnGoalDistance = 25;
constexpr float kPassiveRivalGoalDistance = 35;
// Statistics pop-ups follow each other this many match seconds apart.
constexpr float kStatsInterval = 80;
// The side that lost shows its sadness at full time, each player with this chance in percent.
constexpr float kFullTimeSadnessChance = 60;
}  // namespace

// ---- clock ----

int GameSystem::HalfEndMinute(Half value) {
  switch (value) {
    case Half::First: return 45;
    case Half::Second: return 90;
    case Half::FirstExtra: return 105;
    case Half::SecondExtra: return 120;
    case Half::None: break;
  }
  return 0;
}

void GameSystem::ResetTime(Half value) {
  _extraTime = 0;
  _second = _millisecond = 0;
  _halfTime = static_cast<float>(Game::matchTime()) * 60 * 0.5f;
  switch (value) {
    case Half::First: _minute = 0; break;
    case Half::Second: _minute = 45; break;
    case Half::FirstExtra: _minute = 90; break;
    case Half::SecondExtra: _minute = 105; break;
    case Half::None: break;
  }
  _time = _halfTime * _minute / kHalfMinutes;
}

void GameSystem::DoTime() {
  float dt = platform::Time::deltaTime();
  _time += dt;
  _millisecond += dt;
  if (_halfTime <= 0) return;
  _minute = _time * 2700 / _halfTime / 60;
  float m = _halfTime / kHalfMinutes;
  if (_millisecond > m) _millisecond = 0;
  _second = _millisecond * 60 / m;
}

void GameSystem::CheckTimeEvents() {
  DoTime();
  for (MatchHud* hud : _huds) hud->UpdateTime();
  int base = HalfEndMinute(half);
  if (base == 0) return;
  float end = static_cast<float>(base + _extraTime);
  bool capped = _minute > end + kMaxHalfEndDelay && _extraTime > 0;
  if (_minute <= end || (!isGameContinue() && !capped)) return;
  if (_extraTime == 0) {
    DefineExtraTime();
    return;
  }
  // A ball kept near a goal, or a restart still to be taken, postpones the whistle, but not for
  // ever.
  if (!capped && !BallInPassiveArea()) return;
  bool firstOfTwo = half == Half::First || half == Half::FirstExtra;
  EndHalf(firstOfTwo ? GameState::Halftime : GameState::Fulltime, GameAction::Exit);
}

void GameSystem::DefineExtraTime() {
  bool extraHalf = half == Half::FirstExtra || half == Half::SecondExtra;
  _extraTime = extraHalf ? platform::Random::Range(kExtraHalfExtraTimeMin, kExtraHalfExtraTimeMax)
                         : platform::Random::Range(kExtraTimeMin, kExtraTimeMax);
  for (MatchHud* hud : _huds) hud->ShowExtraTime(_extraTime);
}

bool GameSystem::BallInPassiveArea() const {
  Ball* b = ball();
  if (!b) return true;
  platform::Vector3 at = b->position();
  Player* owner = b->owner();
  Team* team = owner ? owner->team : nullptr;
  Goal* own = team ? team->goal : nullptr;
  Goal* rival = team ? team->rivalGoal() : nullptr;
  if (own && rival) return own->DistanceX(at) > kPassiveOwnGoalDistance && rival->DistanceX(at) > kPassiveRivalGoalDistance;
  // Nobody has had the ball: both goals count as the rival's.
  SideManager* sides = SideManager::current;
  if (!sides) return true;
  return std::all_of(sides->goals.begin(), sides->goals.end(),
                     [&](const Goal* g) { return !g || g->DistanceX(at) > kPassiveRivalGoalDistance; });
}

std::string GameSystem::GetTime() const {
  int minute = static_cast<int>(_minute);
  int second = static_cast<int>(_second);
  return std::to_string(minute) + ":" + (second < 10 ? "0" : "") + std::to_string(second);
}

int GameSystem::GetMinute() const { return std::max(static_cast<int>(_minute), 1); }

void GameSystem::SetMinutes(int minutes) {
  _minute = static_cast<float>(minutes);
  _second = _millisecond = 0;
  _time = static_cast<float>(minutes) * _halfTime / kHalfMinutes;
}

// ---- halves ----

void GameSystem::StartHalf(Half value) {
  half = value;
  ResetTime(value);
  Pitch* p = pitch();
  if (Ball* b = ball(); b && p) b->ResetPosition(p->centrePoint);
  if (value == Half::First) {
    DefineSides();
    kickOffTeam = Utils::RandomTrue() ? team1 : team2;
  } else {
    kickOffTeam = kickOffTeam == team1 ? team2 : team1;
    if (SideManager* sides = SideManager::current)
      for (Team* t : {team1, team2})
        if (t) sides->TurnSide(*t);
  }
  CreateEvent(GameState::Kickoff, GameAction::Centre, Side::Center, kickOffTeam,
              kickOffTeam ? kickOffTeam->rivalTeam : nullptr, nullptr, nullptr);
  for (MatchHud* hud : _huds) {
    hud->UpdateTime();
    hud->HideExtraTime();
    hud->ShowState(GameState::Kickoff, half);
  }
}

void GameSystem::EndHalf(GameState state, GameAction action) {
  StopGame();
  DropBall();
  isTimeStarted = false;
  isPositioning = true;
  if (TouchControl* touch = TouchControl::current) touch->Hide();
  auto e = std::make_shared<GameEvent>();
  e->state = state;
  e->action = action;
  Ball* b = ball();
  e->usePlayer = b ? b->owner() : nullptr;
  e->useTeam = e->usePlayer ? e->usePlayer->team : nullptr;
  e->otherTeam = e->useTeam ? e->useTeam->rivalTeam : nullptr;
  if (b) e->ballPoint = b->positionXZ();
  lastEvent = e;
  if (state == GameState::Halftime) {
    RefereeWhistle(Whistle::Halftime);
    HandOverBreak(state);
  } else if (state == GameState::Fulltime) {
    RefereeWhistle(Whistle::Fulltime);
    HandOverBreak(state);
  }
  if (!isShootoutModeActive()) AfterEndHalf();
  for (MatchHud* hud : _huds) hud->ShowState(state, half);
}

// Until the pause menu takes the break over: after half time the next half kicks off on its
// own; a tie level after the second half goes to extra time; otherwise the match is over. A
// friendly's choice between extra time and a shootout, and a shootout after a level extra
// time, wait for the screens that offer them: such a match ends level.
void GameSystem::HandOverBreak(GameState state) {
  if (MenuPause* menu = MenuPause::current) {
    if (state == GameState::Halftime) menu->HalfTime();
    else if (Game::isMatch()) menu->FullTime1();
    else menu->FullTime2();
    if (menu->isFullTime()) UpdateStats();
    return;
  }
  if (state == GameState::Halftime) {
    if (half == Half::First) StartEventDelayed(kBreakTime, &GameSystem::StartSecondHalf);
    else if (half == Half::FirstExtra) StartEventDelayed(kBreakTime, &GameSystem::StartSecondExtraHalf);
    return;
  }
  bool friendly = !Game::match || Game::match->isFriendlyMatch;
  if (Game::isMatch() && half == Half::Second && !friendly && Game::CheckScoreEquals()) {
    StartEventDelayed(kBreakTime, &GameSystem::StartFirstExtraHalf);
    return;
  }
  if (Game::isMatch() && half == Half::SecondExtra && !isPenalties && Game::CheckScoreEquals()) {
    StartEventDelayed(kBreakTime, &GameSystem::StartPenalties);
    return;
  }
  _isFullTime = true;
  UpdateStats();
}

void GameSystem::AfterEndHalf() {
  for (Team* t : Team::teams) {
    StopPlayersMoving(*t);
    for (Player* p : t->players) p->StartExit();
  }
  if (!isFullTime() || !team1 || !team2 || !team1->data || !team2->data) return;
  int gf1 = -1, gf2 = -1;
  for (const RankInfo& row : Game::GetTeamRanks()) {
    if (!row.team) continue;
    if (row.team->id == team1->data->id) gf1 = row.gf;
    else if (row.team->id == team2->data->id) gf2 = row.gf;
  }
  if (gf1 < 0 || gf2 < 0 || gf1 == gf2) return;
  Team* losers = gf1 < gf2 ? team1 : team2;
  for (Player* p : losers->players)
    if (p->isActive() && Utils::RandomPercent(kFullTimeSadnessChance)) p->StartSadness();
}

bool GameSystem::isFullTime() const {
  return MenuPause::current ? MenuPause::current->isFullTime() : _isFullTime;
}

void GameSystem::StartEventDelayed(float time, void (GameSystem::*action)()) {
  std::weak_ptr<GameEvent> event = lastEvent;
  Game::StartDelayed(*this, [this, event, action] {
    if (!event.expired() && event.lock() == lastEvent) (this->*action)();
  }, time);
}

// ---- statistics pop-ups ----

void GameSystem::UpdateStats() {
  auto sum = [](const Team* team) {
    TeamMatchStats::Totals totals;
    if (!team) return totals;
    for (const Player* p : team->allPlayers) {
      totals.shots += p->stats.shots;
      totals.onTarget += p->stats.onTarget;
      totals.passes += p->stats.passes;
      totals.passesComp += p->stats.passesComp;
      totals.dribblingTime += p->stats.dribblingTime;
    }
    return totals;
  };
  TeamMatchStats::Totals home = sum(team1), away = sum(team2);
  if (team1 && team1->stats) team1->stats->UpdateData(home, away);
  if (team2 && team2->stats) team2->stats->UpdateData(away, home);
}

void GameSystem::ShowPosStats() {
  _nextStatsId = _nextStatsId % 3 + 1;
  _nextShowStatsTime = Now() + kStatsInterval;
  UpdateStats();
  TeamMatchStats none;
  const TeamMatchStats& home = team1 && team1->stats ? *team1->stats : none;
  const TeamMatchStats& away = team2 && team2->stats ? *team2->stats : none;
  auto ratio = [](int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); };
  std::string name, homeValue, awayValue;
  switch (_nextStatsId) {
    case 1:
      name = "POSSESSION";
      homeValue = std::to_string(home.possession) + "%";
      awayValue = "%" + std::to_string(away.possession);
      break;
    case 2:
      name = "PASSES";
      homeValue = ratio(home.passesComp, home.passes);
      awayValue = ratio(away.passesComp, away.passes);
      break;
    default:
      name = "SHOTS";
      homeValue = ratio(home.onTarget, home.shots);
      awayValue = ratio(away.onTarget, away.shots);
      break;
  }
  for (MatchHud* hud : _huds) hud->ShowStats(name, homeValue, awayValue);
}
