// Penalty kicks in a match, the shootout after a level tie and the two shootout modes: each
// attempt's set-up, its judging and whether the series goes on.
#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "competitions/Points.h"
#include "data/GameSettings.h"
#include "footballers/input/EyeJoy.h"
#include "footballers/ShootoutInfo.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/officials/Referee.h"
#include "match/replay/Recorder.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "menus/SettingsPanel.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/MenuPause.h"
#include "ui/UIBoard.h"
#include "ui/UIShootout.h"
#include "ui/UITimer.h"
#include "ui/UIXP.h"

using platform::Vector3;

namespace {
// Seconds as a float, the type in which the kick's start, end and ready times are compared.
float Now() { return static_cast<float>(platform::Time::time()); }

// The first attempt of a series is ready after this many seconds, the later ones sooner.
constexpr float kFirstReadyTime = 2.7f, kNextReadyTime = 1.5f;
constexpr float kPenaltyReadyTime = 1.5f;
// The run-up starts this far behind the spot.
constexpr float kRunUpDistance = 4.8f;
// An attempt is over this long after the kick: a free kick of the contest flies longer.
constexpr float kPenaltyDuration = 1.7f, kFreekickDuration = 2.7f;
constexpr float kNextAttemptDelay = 2.8f;
constexpr float kNextAttackDelay = 3;
constexpr float kReplayDelay = 2;
// A contest free kick is drawn this far from goal and this wide of its axis.
constexpr float kFreekickMinDistance = 18, kFreekickMaxDistance = 30;
constexpr int kFreekickMinAngle = 2, kFreekickMaxAngle = 34;
constexpr float kFreekickOutOfArea = 2;
// Despite the name this is also the most players a wall gets: SetupWallPlayers stops at this
// count, or earlier when the side has fewer outfield players.
constexpr int kWallMinPlayers = 3;
// The contest keeper starts this far towards the far post and this far out towards the ball.
constexpr float kGkFarPost = 1.4f, kGkOut = 0.7f;
// After a match penalty the buttons come back, then the camera.
constexpr float kExitPenaltyDelay = 0.5f, kExitShooterCamDelay = 1.2f;
// The replay clip of an attempt: lead time and the longest tail.
constexpr float kClipLead = 1, kClipTail = 2, kClipMaxTail = 4.4f;
// Regular rounds when the settings give none.
constexpr int kDefaultRounds = 5;
// A percentage, rolled once per attempt in the shootout modes.
constexpr int kWarmUpChance = 50;

// Kicks a team has taken, read from its stored results, so there is no separate counter to keep in
// step. A missing team or missing stats counts as 0.
int Attempts(const Team* t) { return t && t->stats ? static_cast<int>(t->stats->shootouts.size()) : 0; }

// Settings are applied again only when the view really changes; without settings nothing happens.
void SwitchTo3D() {
  GameSettings* s = GameSettings::data.get();
  if (s && s->viewMode != ViewMode::D3) {
    s->viewMode = ViewMode::D3;
    SettingsPanel::ApplyToGame();
  }
}
}  // namespace

// Rounds per team before sudden death. An attack count of 0 or less falls back to the default.
int GameSystem::regularRounds() { return Game::attackCount() > 0 ? Game::attackCount() : kDefaultRounds; }

// ---- series ----

void GameSystem::StartPenalties() {
  SwitchTo3D();
  if (Game::isMatch())
    for (Team* t : {team1, team2})
      if (t)
        for (Player* p : t->allPlayers) p->ShowNameText(true);
  // ApplySeriesStep accepts this flag as an alternative to isShootoutGame() when it schedules the
  // next kick, so without it a level match's series could stop after one attempt.
  isPenalties = true;
  // Overwrites the attack count, so regularRounds() gives 5 for this series whatever was set
  // before.
  if (Game::isMatch()) Game::SetAttackCount(kDefaultRounds);
  StartShootoutMode();
}

// Resets the state of a series and starts its first attempt. After that the series drives itself:
// SelectNextShooterTeam sets up a kick, OnShootoutCompleted records it, and ApplySeriesStep either
// ends the half or schedules SelectNextShooterTeam again.
void GameSystem::StartShootoutMode() {
  SideManager* sides = SideManager::current;
  // One goal is drawn for the whole series. Later attempts swap the teams' sides instead of
  // changing the goal.
  activeGoal = sides ? sides->GetGoal(Utils::RandomTrue() ? 1 : 2) : nullptr;
  // Null marks the first attempt: SelectNextShooterTeam then draws the starting team at random and
  // uses the longer wait.
  attackingTeam = nullptr;
  // This flag means sudden death. ApplySeriesStep sets it and only a new series clears it here, so
  // a value left over would skip the regular rounds.
  isSerialModeActive = false;
  isActive = true;
  for (Team* t : {team1, team2})
    if (t) t->OnShootoutStarted();
  if (App::isKVZ()) {
    SetMinutes(120);
    if (UITimer* timer = timer1.get()) timer->Close();
    if (UIBoard* board = UIBoard::current) board->OnPenaltiesStarted();
    for (MatchHud* hud : _huds) hud->ShowState(GameState::Penalties, half);
  } else {
    for (MatchHud* hud : _huds) hud->ShowState(GameState::Kickoff, half);
  }
  for (Referee* r : referees) r->SetMoveAction(MoveAction::Stay);
  SelectNextShooterTeam();
}

// Before each kick: the last one's flags, confetti, overlay, timer and buttons are cleared.
void GameSystem::ResetShootoutKick() {
  isTimeStarted = isShootoutStarted = isShootoutCompleted = false;
  shootoutStatus = ShootoutStatus::None;
  if (activeGoal) activeGoal->DestroyConfetti();
  BlackScreen::Fade(false);
  if (UITimer* timer = timer2.get()) {
    timer->Close();
    timer->ResetTime();
  }
  if (UIShootout* ui = UIShootout::current) ui->HideAllUI();
  if (MenuPause* menu = MenuPause::current) menu->HidePlaybackBtn();
}

// Builds one attempt from scratch: clears the last one, hides both teams, swaps roles, creates the
// event, then brings back only the footballers the kick needs. The order matters, because the
// placing of the keeper and the wall reads activeGoal, attackingTeam and lastEvent.
void GameSystem::SelectNextShooterTeam() {
  // Has to be read before attackingTeam is assigned below, as it also decides the waiting time
  // further down.
  bool first = attackingTeam == nullptr;
  StopGame();
  HideShotTarget();
  ResetShootoutKick();
  Pitch* p = pitch();
  // Everyone is switched off, even when there is no pitch to give an exit point. The shooter, the
  // keeper and any wall players are activated again one by one.
  for (Team* team : {team1, team2})
    if (team)
      for (Player* pl : team->players) {
        if (p) pl->ResetPosition(p->exitPoint);
        pl->object().SetActive(false);
      }
  // Without both teams and a goal no event is made and no ShooterReady is scheduled; the players
  // stay hidden.
  if (!team1 || !team2 || !activeGoal) return;
  // After the random first pick the teams alternate strictly: A, B, A, B. NextSeriesStep relies on
  // this when it waits for equal numbers of kicks.
  attackingTeam = first ? (Utils::RandomTrue() ? team1 : team2) : attackingTeam->rivalTeam;
  if (SideManager* sides = SideManager::current) {
    // The keeper's team takes the side of the active goal. With the goal on side 1, the shooting
    // team gets side 2 and its rival side 1.
    bool onTwo = activeGoal->side == 1;
    sides->DefineSide(*attackingTeam, onTwo ? 2 : 1);
    sides->DefineSide(*attackingTeam->rivalTeam, onTwo ? 1 : 2);
  }
  // The shooter is chosen before the event is filled, since usePlayer is taken from
  // shooterPlayer().
  attackingTeam->SelectNextShooterPlayer();
  if (UIBoard* board = UIBoard::current) {
    board->CheckAndResetShootouts();
    board->UpdateStatus();
  }
  // Only a user's kick shows the countdown, matching CheckShootTime, which ignores computer
  // shooters.
  if (attackingTeam->isUserControl())
    if (UITimer* timer = timer2.get()) timer->DoTime(kShootTime);
  // Taken once and kept in the event: for free kicks each call draws a new random spot, so asking
  // again would separate the ball from its shooter and wall.
  Vector3 s = GetBallPoint();
  Vector3 d = VectorXZ::Normalize(activeGoal->position - s);
  auto e = std::make_shared<GameEvent>();
  bool freeKicks = Game::isFreeKicks();
  e->state = freeKicks ? GameState::Freekicks : GameState::Penalties;
  e->action = freeKicks ? GameAction::Freekick : GameAction::Penalty;
  e->ballPoint = e->runPoint = e->reverseRunPoint = s;
  // d points from the ball to the goal, so subtracting it puts the shooter on the far side of the
  // ball. With the ball 20 out he starts 24.8 out.
  e->usePoint = s - d * kRunUpDistance;
  e->useTeam = attackingTeam;
  e->otherTeam = attackingTeam->rivalTeam;
  e->usePlayer = shooterPlayer();
  e->isBallReady = true;
  // Stored before anybody is placed, because GetGkPoint and SetupWallPlayers read the ball's spot
  // from lastEvent.
  lastEvent = e;
  // The waits belong to this attempt's stoppage.
  float t = first ? kFirstReadyTime : kNextReadyTime;
  StartTime(t);
  StartEventDelayed(t, &GameSystem::ShooterReady);
  // Adjusts for the shooter's foot before usePoint is read to place him.
  if (e->usePlayer) e->TurnUsePoint(e->usePlayer->effectiveFoot);
  // How long CheckShootoutStatus lets the ball stay in play after the kick.
  shootoutDuration = freeKicks ? kFreekickDuration : kPenaltyDuration;
  if (CameraController* cam = Game::cam.get()) cam->ShowShooterCam(true);
  if (Ball* b = ball()) {
    b->ResetPosition(s);
    b->SetState(BallState::Free);
  }
  if (Player* shooter = e->usePlayer) {
    shooter->isGoExit = false;
    shooter->object().SetActive(true);
    shooter->ResetPosition(e->usePoint, s);
    shooter->OnUseActionStarted();
  }
  if (Player* gk = activeGk()) {
    gk->isGoExit = false;
    gk->object().SetActive(true);
    gk->ResetPosition(GetGkPoint(), s);
    if (gk->gkc) {
      // Cleared before the keeper gets ready, so that no direction from an earlier attempt carries
      // over.
      gk->gkc->jumpDirection = Vector3(0);
      gk->gkc->StartReady();
    }
  }
  for (Referee* r : referees)
    if (r->isCentral() || r->goal == activeGoal) r->OnShootout();
  SetupShootoutInput();
}

// Input for the attempt: the shootout overlay in the shootout modes, the match's buttons after a
// level tie.
void GameSystem::SetupShootoutInput() {
  UIShootout* ui = UIShootout::current;
  bool userShoots = attackingTeam && attackingTeam->isUserControl();
  bool userKeeps = attackingTeam && attackingTeam->rivalTeam && attackingTeam->rivalTeam->isUserControl();
  // StartPenalty comes through here as well, so a penalty during play gets the same buttons. The
  // early return keeps the footer, the wall and the warm-up out of matches.
  if (Game::isMatch()) {
    if (MenuPause* menu = MenuPause::current) menu->SetInputUI(userShoots ? 1 : 2);
    // Gives the user a starting aim on a random side of the goal.
    if (userShoots && activeGoal) SetShotTargetPosition(Utils::RandomTrue() ? activeGoal->leftCenter : activeGoal->rightCenter);
    if (userKeeps && ui) ui->ShowGloves();
    return;
  }
  if (ui) ui->ShowFooter();
  if (Game::isFreeKicks()) {
    SetupWallPlayers();
    if (userKeeps && ui) ui->ShowButtons();
  } else if (userKeeps && ui) {
    ui->ShowGloves();
  }
  Player* shooter = shooterPlayer();
  if (shooter && Utils::RandomPercent(kWarmUpChance)) shooter->StartKickWarmAction();
}

// Runs when the wait set by SelectNextShooterTeam is over and hands the kick to the shooter. The
// eye joystick appears for a user in any mode, the controller and foot buttons only in the
// shootout modes.
void GameSystem::ShooterReady() {
  PlayerReady();
  Player* shooter = shooterPlayer();
  // A computer shooter ends his warm-up when the kick is his to take.
  if (shooter && !shooter->isUserControl() && shooter->sysActionActive()) shooter->StopWarmAction();
  if (shooter && shooter->isUserControl())
    if (EyeJoy* joy = EyeJoy::current()) joy->Show();
  UIShootout* ui = UIShootout::current;
  if (shooter && shooter->isUserControl() && ui && Game::isShootoutGame()) {
    ui->ShowController();
    ui->ShowFoots();
  }
}

// Lines up the defending side's first outfield players, in squad order, across the line from ball
// to goal. It needs the ball's spot in lastEvent, and wakes players that SelectNextShooterTeam has
// just hidden.
void GameSystem::SetupWallPlayers() {
  if (!lastEvent || !activeGoal || !defendingTeam()) return;
  GameEvent& e = *lastEvent;
  Vector3 d = VectorXZ::Normalize(activeGoal->position - e.ballPoint);
  Vector3 wall = e.GetWallPoint();
  Vector3 across = Geom::RotateDirection(d, 90);
  e.wallPlayers.clear();
  std::vector<Player*> candidates;
  for (Player* p : defendingTeam()->players)
    if (!p->isGoalkeeper()) candidates.push_back(p);
  constexpr float kWallGap = 0.7f;
  for (int i = 0; i < kWallMinPlayers && i < static_cast<int>(candidates.size()); ++i) {
    Player* p = candidates[static_cast<std::size_t>(i)];
    // Offsets are centred for a full wall: players 0, 1 and 2 stand at -0.7, 0 and 0.7 from the
    // wall point. With only two candidates the places are -0.7 and 0, so the wall is off centre.
    Vector3 at = wall + across * (kWallGap * (static_cast<float>(i) - (kWallMinPlayers - 1) * 0.5f));
    e.wallPlayers.push_back(p);
    p->object().SetActive(true);
    p->ResetPosition(at, e.ballPoint);
    p->StartWallAction();
  }
  // The line's width follows the planned wall, 0.7 * 3 = 2.1, not the number of players found.
  if (kWallMinPlayers > 1) ShowWallLine(wall, across, kWallGap * kWallMinPlayers);
}

// The spot for the kick: random in free kicks, otherwise the goal's penalty point. With no goal,
// or in a mode without such kicks, it is the origin.
Vector3 GameSystem::GetBallPoint() const {
  Goal* g = activeGoal;
  if (!g) return Vector3(0);
  if (Game::isFreeKicks()) {
    // Drawn in whole hundredths to get a fractional distance from an integer range: 2450 becomes
    // 24.5.
    float r = static_cast<float>(platform::Random::Range(static_cast<int>(kFreekickMinDistance * 100),
                                                         static_cast<int>(kFreekickMaxDistance * 100) + 1)) /
              100.0f;
    // The size of the angle is drawn first and its sign afterwards, so the ball never lies within
    // 2 degrees of the goal's axis on either side.
    int a = platform::Random::Range(kFreekickMinAngle, kFreekickMaxAngle + 1);
    if (!Utils::RandomTrue()) a = -a;
    Vector3 s = g->position + Geom::RotateDirection(g->direction, static_cast<float>(a)) * r;
    // A short, wide draw can land in the penalty area: 18 at 34 degrees is only about 14.9 out
    // along the axis. The push outwards makes that 16.9.
    if (g->penaltyArea.InArea(s)) s += g->direction * kFreekickOutOfArea;
    return VectorXZ::XZ(s);
  }
  if (isPenaltyModeActive() || Game::isPenalties()) return g->penaltyPoint;
  return Vector3(0);
}

// For free kicks the keeper's place depends on lastEvent->ballPoint, so the event must be stored
// first. Penalties put him at the goal's own position.
Vector3 GameSystem::GetGkPoint() const {
  Goal* g = activeGoal;
  if (!g) return Vector3(0);
  if (Game::isFreeKicks() && lastEvent) {
    Vector3 p = g->position + g->GetFarDirection(lastEvent->ballPoint) * kGkFarPost;
    return Geom::MovePoint(p, lastEvent->ballPoint, kGkOut);
  }
  if (isPenaltyModeActive() || Game::isPenalties()) return g->position;
  return Vector3(0);
}

// ---- attempt callbacks ----

void GameSystem::OnShootoutTimeout() {
  // In a penalty during play, running out of time changes nothing here: no status is set and no
  // attempt is recorded.
  if (isPenalty) return;
  if (UIShootout* ui = UIShootout::current) {
    ui->HideController();
    ui->HideFoots();
  }
  isTimeStarted = false;
  shootoutStatus = ShootoutStatus::Timeout;
  // Goes straight to the result, past CheckShootoutStatus, so no clip or replay is made. The
  // attempt still counts as taken and not scored.
  OnShootoutCompleted();
}

// Times a user who is ready but has not shot, counting from playerReadyTime and not from the
// set-up. Once OnShootoutCompleted has set isShootoutCompleted, the same attempt cannot time out
// again.
void GameSystem::CheckShootTime() {
  Player* shooter = shooterPlayer();
  GameEvent* e = lastEvent.get();
  if (!shooter || !shooter->isUserControl() || !e || !e->isPlayerReady || e->isShoting) return;
  if (isShootoutStarted || isShootoutCompleted || !isTimeStarted) return;
  if (Now() > e->playerReadyTime + kShootTime) OnShootoutTimeout();
}

void GameSystem::OnGkActionStarted() {
  if (UIShootout* ui = UIShootout::current) ui->HideGloves();
}

// Judges a kick under way. While the ball is inside the game area the kick goes on until its time
// is up or a status has been set elsewhere; once outside, it is a goal or out. A penalty struck at
// 10.0 and still in play ends just after 11.7.
void GameSystem::CheckShootoutStatus() {
  Ball* b = ball();
  Pitch* p = pitch();
  if (!b || !p) return;
  if (p->gameArea.InArea(b->position(), b->radius)) {
    if (Now() > shootoutStartTime + shootoutDuration) shootoutStatus = ShootoutStatus::Timeout;
    if (shootoutStatus == ShootoutStatus::None) return;
  } else {
    bool in = activeGoal && activeGoal->IsGoal(_activeBallPos, b->position());
    shootoutStatus = in ? ShootoutStatus::Goal : ShootoutStatus::Out;
  }
  if (Game::isShootoutGame()) {
    // The clip's length is measured up to now, so it is made at the moment the kick is decided.
    CreateShootoutPlayback();
    if (UIShootout* ui = UIShootout::current) {
      ui->HideGloves();
      ui->HideButtons();
    }
    ReplayMode mode = GameSettings::data ? GameSettings::data->replayMode : ReplayMode::None;
    bool goal = shootoutStatus == ShootoutStatus::Goal;
    // Shots replays every judged kick, Goals only the scored ones. The replay's delay of 2 is
    // shorter than the 2.8 before the next attempt.
    if (mode == ReplayMode::Shots || (mode == ReplayMode::Goals && goal)) {
      if (MenuPause* menu = MenuPause::current) menu->HidePlaybackBtn();
      Game::StartDelayed(*this, [this] { StartReplay(); }, kReplayDelay);
    }
  }
  OnShootoutCompleted();
}

void GameSystem::CreateShootoutPlayback() {
  Recorder* r = Game::recorder.get();
  if (!r || !lastEvent) return;
  PlaybackAction action = Game::isPenalties()   ? PlaybackAction::Penalty
                          : Game::isFreeKicks() ? PlaybackAction::Freekick
                                                : PlaybackAction::Attempt;
  // Out and timeout are not told apart in the clip: both are stored as None.
  PlaybackResult result = shootoutStatus == ShootoutStatus::Goal ? PlaybackResult::Goal : PlaybackResult::None;
  // The tail is the time since the kick plus 2, capped at 4.4. A penalty ending after 1.7 gets
  // 3.7; a free kick running its full 2.7 would get 4.7 and is cut to 4.4.
  r->AddShootoutPlayback(lastEvent->recorderTime, kClipLead, std::min(Now() - shootoutStartTime + kClipTail, kClipMaxTail),
                         action, result, shooterPlayer());
}

// Common end of an attempt, timed out or judged: reactions first, then the stored result, then the
// decision on the series. The result must be stored before the check, or this kick would be
// missing from the count of attempts.
void GameSystem::OnShootoutCompleted() {
  isShootoutCompleted = true;
  shootoutEndTime = Now();
  Player* shooter = shooterPlayer();
  bool goal = shootoutStatus == ShootoutStatus::Goal;
  if (goal && attackingTeam && activeGoal) {
    if (Game::isMatch()) OnShootoutGoal(*attackingTeam);
    else AfterGoal(*activeGoal, *attackingTeam, shooter);
    DropBall();
  } else {
    if (shooter) shooter->StartSadness();
    Ball* b = ball();
    Player* collided = shooter ? shooter->tracer.collidedPlayer : nullptr;
    // Experience is given for stopping a computer's shot: a save needs the keeper in the penalty
    // mode, a block needs a wall player in the free-kick mode.
    if (shooter && !shooter->isUserControl() && collided && b) {
      if (Game::isPenalties() && collided->isGoalkeeper()) AddXP(Points::Save);
      else if (Game::isFreeKicks() && collided->isWallPlayer()) AddXP(Points::Block);
    }
    // Officials react only to a ball that went out; a timeout brings no whistle here.
    if (shootoutStatus == ShootoutStatus::Out) {
      for (Referee* r : referees)
        if (r->isSide() && r->goal == activeGoal) r->OnShotOut();
      if (referee) referee->PlayWhistle(HandSignal::Whistle1, Whistle::Short);
    }
  }
  if (attackingTeam && attackingTeam->stats) {
    auto info = std::make_shared<ShootoutInfo>();
    // Numbered from 1: with two kicks already stored, this one gets 3.
    info->id = Attempts(attackingTeam) + 1;
    info->player = shooter;
    info->isGoal = goal;
    attackingTeam->stats->shootouts.push_back(info);
    if (UIBoard* board = UIBoard::current) board->UpdateShootouts(*attackingTeam);
  }
  for (MatchHud* hud : _huds) hud->UpdateScore();
  if (App::isKVZ()) CheckContinueStatus1();
  else CheckContinueStatus2();
}

// A kick of the shootout after a level match: the keeper's side is sad, the crowd cheers; the
// match's own score stays as extra time left it.
void GameSystem::OnShootoutGoal(Team& scorerTeam) {
  if (Team* conceding = scorerTeam.rivalTeam)
    for (Player* p : conceding->players)
      if (p->isActive()) p->StartSadness();
  if (CrowdSystem* crowd = Game::crowd.get()) crowd->PlayGoalSound(scorerTeam.isHomeTeam());
}

// Decides what follows a kick. a and b are the goals of team 1 and team 2, p and q their kicks
// taken. The function reads no game state, so it can be checked with plain numbers. tieLevel has
// no effect under catchUpRule, which compares the goals itself.
GameSystem::SeriesStep GameSystem::NextSeriesStep(int a, int b, int p, int q, int rounds, bool suddenDeath,
                                                  bool catchUpRule, bool tieLevel) {
  if (catchUpRule) {
    // Sudden death ends only after equal numbers of kicks: 5-4 after 6 and 6 ends it, 5-4 after 6
    // and 5 lets the other team answer.
    if (suddenDeath) return p == q && a != b ? SeriesStep::End : SeriesStep::Next;
    // Ends early when the trailing team cannot catch up. With 5 rounds and 3 kicks each, 3-0 ends
    // it as 3 > 5 - 3, while 2-0 goes on because 2 kicks are left.
    if ((a > b && a - b > rounds - q) || (b > a && b - a > rounds - p)) return SeriesStep::End;
    if (p == rounds && q == rounds) return a != b ? SeriesStep::End : SeriesStep::SuddenDeath;
    return SeriesStep::Next;
  }
  if (suddenDeath) return p == q && !tieLevel ? SeriesStep::End : SeriesStep::Next;
  // Without the catch-up rule all regular kicks are taken, even when the winner is already
  // certain.
  if (p == rounds && q == rounds) return tieLevel ? SeriesStep::SuddenDeath : SeriesStep::End;
  return SeriesStep::Next;
}

void GameSystem::CheckContinueStatus1() {
  int a = 0, b = 0;
  GetShootoutScore(a, b);
  ApplySeriesStep(NextSeriesStep(a, b, Attempts(team1), Attempts(team2), regularRounds(), isSerialModeActive, true, a == b));
}

// Attack-and-defend is decided on the match score, the other modes on the shootout score.
void GameSystem::CheckContinueStatus2() {
  int a = 0, b = 0;
  if (Game::isAttackAndDefend()) GetScore(a, b);
  else GetShootoutScore(a, b);
  // Only a friendly or a knockout's deciding match must end with a winner; a level series of any
  // other match ends level after its regular rounds.
  const MatchData* m = Game::match.get();
  // Having no match data counts as a game that needs a winner.
  bool mustDecide = !m || m->isFriendlyMatch || (!m->IsGroupMatch() && m->IsTournamentMatch() && m->IsLastMatch());
  // At 3-3 a friendly gives true and goes to sudden death; a group match gives false, which
  // NextSeriesStep treats as decided, so it ends level.
  bool level = a == b && mustDecide;
  ApplySeriesStep(NextSeriesStep(a, b, Attempts(team1), Attempts(team2), regularRounds(), isSerialModeActive, false, level));
}

// Carries out the decision. Ending returns at once so that no further attempt is scheduled; sudden
// death sets its flag and then schedules the next attempt like an ordinary step.
void GameSystem::ApplySeriesStep(SeriesStep step) {
  if (step == SeriesStep::End) {
    EndHalf(GameState::Fulltime, GameAction::Exit);
    return;
  }
  if (step == SeriesStep::SuddenDeath) isSerialModeActive = true;
  if (Game::isAttackAndDefend()) StartEventDelayed(kNextAttackDelay, &GameSystem::SelectNextAttackingTeam);
  else if (Game::isShootoutGame() || isPenalties) StartEventDelayed(kNextAttemptDelay, &GameSystem::SelectNextShooterTeam);
}

// ---- a penalty kick during a match ----

void GameSystem::StartPenalty() {
  if (!lastEvent) return;
  SwitchTo3D();
  GameEvent& e = *lastEvent;
  isPenalty = true;
  attackingTeam = e.useTeam;
  if (attackingTeam) attackingTeam->shooterPlayer = e.usePlayer;
  // The goal defended by the other team. If it is missing, the set-up stops below before anyone is
  // placed.
  activeGoal = e.otherTeam ? e.otherTeam->goal : nullptr;
  HideShotTarget();
  StartTime(kPenaltyReadyTime);
  PlayerReady(kPenaltyReadyTime);
  ResetShootoutKick();
  if (attackingTeam && attackingTeam->isUserControl())
    if (UITimer* timer = timer2.get()) timer->DoTime(kShootTime);
  if (!activeGoal) return;
  Vector3 s = GetBallPoint();
  Vector3 d = VectorXZ::Normalize(activeGoal->position - s);
  e.ballPoint = e.runPoint = e.reverseRunPoint = s;
  e.usePoint = s - d * kRunUpDistance;
  // The event is being reused, so flags from its earlier use are cleared; CheckShootTime reads
  // isPlayerReady and isShoting.
  e.isShoting = e.isShotStarting = e.isPlayerReady = false;
  e.isBallReady = true;
  if (e.usePlayer) e.TurnUsePoint(e.usePlayer->effectiveFoot);
  if (CameraController* cam = Game::cam.get()) cam->ShowShooterCam(false);
  if (Ball* b = ball()) b->ResetPosition(s);
  if (Player* taker = e.usePlayer) {
    taker->isGoExit = false;
    taker->ShowNameText(true);
    taker->object().SetActive(true);
    taker->ResetPosition(e.usePoint, s);
    taker->OnUseActionStarted();
  }
  if (Player* gk = activeGk()) {
    gk->isGoExit = false;
    gk->object().SetActive(true);
    gk->ResetPosition(activeGoal->position, s);
    if (gk->gkc) gk->gkc->StartReady();
  }
  SetupShootoutInput();
}

// Both delays run from this same moment, so the camera leaves 0.7 after the buttons return.
void GameSystem::EndPenalty() {
  Game::StartDelayed(*this, [this] { ExitPenaltyMode(); }, kExitPenaltyDelay);
  Game::StartDelayed(*this, [this] { ExitShooterCam(); }, kExitShooterCamDelay);
}

void GameSystem::ExitPenaltyMode() {
  isPenalty = false;
  if (MenuPause* menu = MenuPause::current) menu->SetInputUI(1);
  platform::Log::Info("System->ExitPenaltyMode()");
}

void GameSystem::ExitShooterCam() {
  // The shooter is looked up when the delay ends, not when the penalty did.
  if (Player* shooter = shooterPlayer()) shooter->ShowNameText(false);
  if (CameraController* cam = Game::cam.get()) cam->ExitShooterCam();
}
