// The attack-and-defend mode: the sides take turns attacking one goal against a 24 s clock that
// runs only while the ball is outside the penalty area.
#include "footballers/ShootoutInfo.h"
#include "footballers/player/Player.h"
#include "foundation/color/ColorX.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/officials/Referee.h"
#include "match/team/Team.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "ui/MenuPause.h"
#include "ui/UIBoard.h"
#include "ui/UITimer.h"

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }
// The attack clock's limit, seconds.
constexpr float kAttackTime = 24;

// Null when there is no board or the board has no timer, so callers must check the result before
// using it.
UITimer* AttackClock() {
  UIBoard* board = UIBoard::current;
  return board ? board->timer.get() : nullptr;
}

void PaintClock(UITimer* clock, platform::Color c) {
  if (clock && clock->fill) clock->fill->color = c;
}
}  // namespace

// Clearing attackingTeam before the selection is what makes the first side a random draw; a team
// left over from an earlier run would simply hand the turn to its rival.
void GameSystem::StartAttackAndDefend() {
  _colorTimerActive = ColorX::ToColor("FF9900");
  _colorTimerPause = ColorX::ToColor("A66D17");
  attackingTeam = nullptr;
  isSerialModeActive = false;
  DefineSides();
  SelectNextAttackingTeam();
}

void GameSystem::SelectNextAttackingTeam() {
  if (!team1 || !team2) return;
  // With no attacker yet a coin toss picks team1 or team2; every later call passes the turn to the
  // other side.
  attackingTeam = attackingTeam ? attackingTeam->rivalTeam : (Utils::RandomTrue() ? team1 : team2);
  if (UIBoard* board = UIBoard::current) {
    board->CheckAndResetShootouts();
    board->UpdateStatus();
  }
  if (UITimer* clock = AttackClock()) {
    clock->ResetTime();
    clock->DoTime(kAttackTime);
    PaintClock(clock, _colorTimerPause);
  }
  if (MenuPause* menu = MenuPause::current) menu->HidePlaybackBtn();
  for (MatchHud* hud : _huds) hud->ShowState(GameState::Kickoff, Half::None);
  // The goal under attack belongs to the attackers' rival, and the pitch takes over its areas, so
  // the limits of play move with each turn.
  activeGoal = attackingTeam->rivalGoal();
  if (Pitch* p = pitch(); p && activeGoal) {
    p->gameArea = activeGoal->gameArea;
    p->ballArea = activeGoal->ballArea;
  }
  attackingTeam->OnAttackDefendStarted(true);
  attackingTeam->rivalTeam->OnAttackDefendStarted(false);
  // Two measures start here: _attackStartTime bounds the whole turn, while _attackClock adds up
  // only the time the ball spends outside the penalty area.
  _attackStartTime = Now();
  _attackClock = 0;
  CreateEvent(GameState::Kickoff, GameAction::Centre, Side::Center, attackingTeam, attackingTeam->rivalTeam, nullptr,
              nullptr);
  DoSetupPoints();
}

// The goal test comes before the clock, so a ball that goes in on the frame the time runs out
// still counts.
void GameSystem::CheckAttackTimeStatus() {
  Ball* b = ball();
  if (!b || !activeGoal) return;
  if (!activeGoal->ballArea.InArea(b->position(), 0) && activeGoal->IsGoal(_activeBallPos, b->position())) {
    OnAttackCompleted(true);
    return;
  }
  UITimer* clock = AttackClock();
  // Paused is the default colour each frame; the branch below repaints it when the clock runs.
  PaintClock(clock, _colorTimerPause);
  if (!activeGoal->penaltyArea.InArea(b->position(), b->radius)) {
    _attackClock += static_cast<float>(platform::Time::deltaTime());
    if (clock) clock->DoTime(kAttackTime);
    PaintClock(clock, _colorTimerActive);
  }
  // After 10 s outside the area and 5 s inside, _attackClock is 10 with 14 left, yet 15 s have
  // gone towards kMaxAttackTime, which ends an attack that stays in the area.
  bool clockOut = _attackClock >= kAttackTime;
  if (clockOut || Now() > _attackStartTime + kMaxAttackTime) OnAttackCompleted(false);
}

void GameSystem::OnAttackCompleted(bool isGoal) {
  StopGame();
  isTimeStarted = false;
  if (referee) referee->PlayWhistle(HandSignal::Whistle1, Whistle::Halftime);
  else PlayWhistle(Whistle::Halftime);
  Team* attackers = attackingTeam;
  Team* defenders = defendingTeam();
  // Play has already stopped and the whistle has gone by now; without both teams no event or
  // result is recorded.
  if (!attackers || !defenders) return;
  auto e = std::make_shared<GameEvent>();
  e->action = GameAction::Exit;
  e->useTeam = defenders;
  e->otherTeam = attackers;
  e->usePlayer = defenders->GetRandomMyPlayer({});
  Player* scorer = nullptr;
  if (isGoal) {
    scorer = GetScorerPlayer(*attackers);
    if (activeGoal) AfterGoal(*activeGoal, *attackers, scorer);
    e->state = GameState::Goal;
    e->actionPlayer = scorer;
  } else {
    // Fulltime here marks an attack that ended without a goal.
    e->state = GameState::Fulltime;
    StopPlayersMoving(*attackers);
    StopPlayersMoving(*defenders);
    for (Player* p : attackers->players)
      if (p->isActive()) p->StartSadness();
    for (Player* p : defenders->players)
      if (p->isActive()) p->StartExit();
  }
  // Replacing lastEvent also cancels actions queued by StartEventDelayed, which run only if their
  // event is still the last one.
  lastEvent = e;
  DropBall();
  if (attackers->stats) {
    auto info = std::make_shared<ShootoutInfo>();
    // Numbered from 1, read before the push: with three attempts stored this one gets 4.
    info->id = static_cast<int>(attackers->stats->shootouts.size()) + 1;
    info->player = scorer;
    info->isGoal = isGoal;
    attackers->stats->shootouts.push_back(info);
    if (UIBoard* board = UIBoard::current) board->UpdateShootouts(*attackers);
  }
  CheckContinueStatus2();
}
