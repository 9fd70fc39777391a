// GameSystem: the watch of the ball leaving the pitch and the stoppages it makes, with their
// restart spots, takers and timing. A kick-off, corner, penalty and goal kick take their ball
// spot and taker from the authored set-piece spots; a throw-in and a free kick are placed where
// the ball went out or the foul was. The set-up of the set pieces is GameSystemSetPieces.cpp.
#include <algorithm>
#include <cmath>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/TouchControl.h"
#include "footballers/input/EyeJoy.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/PointManager.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/UITimer.h"

using platform::Vector3;

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }

// Play just resumed from a throw-in may cross the line again this long without a new stoppage.
constexpr float kThrowInGrace = 1;
// Disc radii around a restart's spot: a throw-in's, and every other's.
constexpr float kThrowInSpotRadius = 7, kSpotRadius = 8;
// A free kick nearer than this to the goal line it attacks is a set piece with its set-up.
constexpr float kNearFreekickDistance = 35;
// Seconds from the stoppage to the set-up, and to the end of the wait of a plain restart.
constexpr float kSetupDelay = 3.5f, kRestartDelay = 1.5f;
// The assistant of a goal flags a free kick after a foul this near his goal line, where he
// stands level with the play.
constexpr float kFreekickFlagDistance = 20;
// A near miss: a shot at least this fast ending this near the goal makes the kicker sad.
constexpr float kNearMissSpeed = 14, kNearMissDistance = 6;
constexpr float kNearMissSadnessDelay = 0.1f;
// The drop ball: the owner knocks it this fast, flat, towards 1 m ahead of him.
constexpr float kDropBallSpeed = 5;
// Running players brought to a stop: their speed rate and the rest of their way.
constexpr float kStopMovingSpeed = 1, kStopMovingSpeedRate = 0.5f;
constexpr float kStopMovingMin = 0.5f, kStopMovingMax = 2, kStopMovingStop = 1;

// Without authored spots (damaged content) a restart is placed from the field geometry: the
// taker this far behind the ball, a corner ball this far inside the flag, a goal kick this far
// out and to the side of the goal's centre.
constexpr float kTakerDistance = 1.5f;
constexpr float kCornerInset = 0.5f;
constexpr float kGoalKickOut = 5.5f, kGoalKickSide = 5;
// A throw-in is taken this far from the corner along the touchline in a match; the thrower
// stands outside and the helper this far into the pitch from him.
constexpr float kThrowInEndMargin = 2, kThrowInHalfStep = 0.5f, kThrowInHelper = 7;
// In attack-and-defend a throw-in faces the point this far in front of the active goal.
constexpr float kAttackThrowInTarget = 20;
// A free kick is placed this far inside the field; its taker this far behind it. Near the own
// goal on both axes the keeper takes it; far from the rival goal forwards are spared.
constexpr float kFreekickInset = 4, kFreekickTakerDistance = 4;
constexpr float kKeeperFreekickDistance = 20, kForwardFreekickDistance = 25;
// The run-up is offset this far to the side of the kicking foot.
constexpr float kRunUpSide = 0.2f;

Side WingOfGoal(const Goal& goal, Vector3 point) {
  return glm::dot(point - goal.position, goal.directions.left) > 0 ? Side::Left : Side::Right;
}

// The nearest player of the team by sort who is not spared; when everybody is (a side short of
// players after sendings-off), any outfield player, and at last the keeper: a taker exists
// whenever the side has anybody on the pitch.
Player* NearestTaker(Team* team, SortType sort, Vector3 point, bool spareKeeper, bool spareForwards) {
  if (!team) return nullptr;
  std::vector<Player*> spared, keepers;
  for (Player* p : team->players) {
    if (p->isGoalkeeper()) keepers.push_back(p);
    if ((spareKeeper && p->isGoalkeeper()) || (spareForwards && p->isForward())) spared.push_back(p);
  }
  for (const std::vector<Player*>* exempt : {&spared, &keepers}) {
    std::vector<Player*> sorted = team->SortMyPlayers(sort, point, *exempt);
    if (!sorted.empty()) return sorted.front();
  }
  std::vector<Player*> sorted = team->SortMyPlayers(sort, point, {});
  return sorted.empty() ? nullptr : sorted.front();
}

// Logs once per match scene and kind of restart that its authored spots are missing.
void WarnMissingSpots(GameAction action, unsigned& warned) {
  static_assert(static_cast<int>(GameAction::Exit) < 32);
  unsigned bit = 1u << static_cast<int>(action);
  if (warned & bit) return;
  warned |= bit;
  platform::Log::Warning(std::string("No set-piece spots for ") + std::string(ToString(action)) +
                         ": the restart is placed from the pitch");
}
}  // namespace

// ---- the ball watch ----

Player* GameSystem::LastPlayer() const {
  Ball* b = ball();
  if (!b) return nullptr;
  if (b->isFree() && b->shot && b->shot->lastTouched) return b->shot->lastTouched;
  return b->owner();
}

void GameSystem::CheckAreaEvents() {
  Ball* b = ball();
  Pitch* p = pitch();
  if (!b || !p) return;
  if (IsAction(kThrowInGrace, GameAction::ThrowIn)) return;
  if (b->isHolding() && b->owner() && b->owner()->isGoalkeeper()) return;
  if (p->gameArea.InArea(b->position(), b->radius)) return;
  Player* last = LastPlayer();
  if (Game::isMatch() && CheckGoals()) return;
  if (CheckGoalLineOut(last)) return;
  Vector3 at = b->position();
  bool touchline = p->throw1Area.InArea(at) || p->throw2Area.InArea(at) || Game::isAttackAndDefend();
  // A ball out where no zone was drawn (over the bar, far beyond a line) still stops play:
  // beyond a goal line by the goal there, else over the touchline.
  if (!touchline && std::fabs(at.x - p->centrePoint.x) > p->halfLength) {
    Goal* nearest = nullptr;
    if (SideManager* sides = SideManager::current)
      for (Goal* g : sides->goals)
        if (g && (!nearest || g->DistanceX(at) < nearest->DistanceX(at))) nearest = g;
    if (nearest) {
      CreateOutEvent(*nearest, WingOfGoal(*nearest, at), last);
      return;
    }
  }
  Team* lastTeam = last ? last->team : nullptr;
  Team* thrower = lastTeam ? lastTeam->rivalTeam : nullptr;
  // Nobody touched it: the side defending that half throws in.
  if (!thrower)
    for (Team* t : {team1, team2})
      if (t && t->goal && (t->goal->position.x - p->centrePoint.x) * (at.x - p->centrePoint.x) >= 0) thrower = t;
  CreateEvent(GameState::None, GameAction::ThrowIn, Side::Center, thrower, thrower ? thrower->rivalTeam : nullptr,
              last, nullptr);
}

bool GameSystem::CheckGoals() {
  Ball* b = ball();
  for (Team* conceding : {team1, team2}) {
    Goal* g = conceding ? conceding->goal : nullptr;
    if (!g || !g->IsGoal(_activeBallPos, b->position())) continue;
    // Goals do not count in this scene: the ball stays out.
    if (!goalActive) return true;
    Team* scorerTeam = conceding->rivalTeam;
    if (!scorerTeam) return true;
    Player* scorer = GetScorerPlayer(*scorerTeam);
    AfterGoal(*g, *scorerTeam, scorer);
    CreateEvent(GameState::Goal, GameAction::Centre, Side::Center, conceding, scorerTeam, scorer, nullptr);
    return true;
  }
  return false;
}

bool GameSystem::CheckGoalLineOut(Player* lastPlayer) {
  Vector3 at = ball()->position();
  for (Team* t : {team1, team2}) {
    Goal* g = t ? t->goal : nullptr;
    if (!g) continue;
    bool left = g->outLArea.InArea(at);
    if (!left && !g->outRArea.InArea(at)) continue;
    CreateOutEvent(*g, left ? Side::Left : Side::Right, lastPlayer);
    return true;
  }
  return false;
}

// Over a goal line off a defender a corner for the attackers, off anyone else a goal kick.
void GameSystem::CreateOutEvent(Goal& goal, Side wing, Player* lastPlayer) {
  Team* defenders = goal.team;
  if (!defenders) return;
  if (lastPlayer && lastPlayer->team == defenders)
    CreateEvent(GameState::None, GameAction::Corner, wing, defenders->rivalTeam, defenders, lastPlayer, nullptr);
  else
    CreateEvent(GameState::None, GameAction::Out, wing, defenders, defenders->rivalTeam, lastPlayer, nullptr);
}

// ---- stoppages ----

void GameSystem::CreateEvent(GameState state, GameAction action, Side wing, Team* useTeam, Team* otherTeam,
                             Player* actionPlayer, Player* otherPlayer) {
  StopGame();
  isTimeStarted = false;
  isPositioning = true;
  if (TouchControl* touch = TouchControl::current) touch->Hide();
  if (UITimer* timer = timer1.get()) timer->ResetTime();
  InputManager::ShowButtons(useTeam && useTeam->isUserTeam());
  auto e = std::make_shared<GameEvent>();
  e->state = state;
  e->action = action;
  e->wing = wing;
  e->useTeam = useTeam;
  e->otherTeam = otherTeam;
  e->actionPlayer = actionPlayer;
  e->otherPlayer = otherPlayer;
  lastEvent = e;
  // The spots of the stoppage before do not hold for this one.
  for (Team* t : {team1, team2})
    if (t)
      for (Player* p : t->allPlayers) p->action.systemPoint = Vector3(0);
  DropBall();
  DefineUseInfo();
  if (Ball* b = ball()) {
    b->SetState(BallState::Free);
    b->SetOwner(e->usePlayer);
  }
  ChooseStoppageRoles(*e);
  SetSpotRadius(action == GameAction::ThrowIn ? kThrowInSpotRadius : kSpotRadius);
  if (action == GameAction::Corner) {
    if (useTeam && useTeam->stats) useTeam->stats->corners += 1;
    for (MatchHud* hud : _huds) hud->ShowCorner();
  }
  if (state != GameState::Kickoff && state != GameState::Goal && state != GameState::Foul)
    RefereeWhistle(Whistle::Short);
  if (action == GameAction::Corner || action == GameAction::Out) {
    if (CrowdSystem* crowd = Game::crowd.get()) crowd->CheckAndPlayReactionSound(kNearMissDistance);
    Ball* b = ball();
    const ShotInfo* shot = b ? b->shot.get() : nullptr;
    Player* kicker = shot ? shot->owner : nullptr;
    if (kicker && shot->shotType == ShotType::Goal && shot->shotSpeed > kNearMissSpeed) {
      Goal* target = kicker->rivalGoal();
      bool nearGoal = target && target->Distance(b->position()) < kNearMissDistance;
      bool offKeeper = shot->lastTouched && shot->lastTouched->isGoalkeeper();
      if (nearGoal || offKeeper) kicker->PersonalSadness(kNearMissSadnessDelay);
    }
  }
  // A card being shown holds the restart until the referee is done.
  if (refereeAction) {
    StartRoutine(WaitForRefereeAction());
    return;
  }
  bool nearFreekick = action == GameAction::Freekick && e->attackDistance() < kNearFreekickDistance;
  if (state == GameState::Kickoff)
    DoSetupPoints();
  else if (action == GameAction::Centre || action == GameAction::Corner || action == GameAction::Penalty || nearFreekick)
    StartEventDelayed(kSetupDelay, &GameSystem::DoSetupPoints);
  else
    StartTime(kRestartDelay);
}

// The taking side's helper goes to the short option of a throw-in or goal kick; the other side's
// first presser is chosen for the restart's spot.
void GameSystem::ChooseStoppageRoles(GameEvent& e) {
  if (Team* use = e.useTeam) {
    use->helperPlayers.clear();
    bool helped = e.action == GameAction::ThrowIn || e.action == GameAction::Out;
    std::vector<Player*> exempts{e.usePlayer};
    if (use->goalkeeper) exempts.push_back(use->goalkeeper);
    if (helped && !IsZero(e.helperPoint))
      if (Player* helper = use->GetNearMyPlayer(e.helperPoint, exempts)) use->helperPlayers.push_back(helper);
  }
  Team* other = e.otherTeam;
  if (other && other->isComputerControl() && other->pressActive)
    other->DefinePressPlayers(other->goalkeeper ? std::vector<Player*>{other->goalkeeper} : std::vector<Player*>{});
}

void GameSystem::DefineUseInfo() {
  GameEvent& e = *lastEvent;
  switch (e.action) {
    case GameAction::Centre:
    case GameAction::Corner:
    case GameAction::Penalty:
    case GameAction::Out: DefineSpotInfo(e); break;
    case GameAction::ThrowIn: DefineThrowIn(e); break;
    case GameAction::Offside:
    case GameAction::Freekick: DefineFreekick(e); break;
    default: break;
  }
  e.ballPoint.y = 0;
  e.usePoint.y = 0;
  bool turned = e.action == GameAction::Corner || e.action == GameAction::Penalty || e.action == GameAction::Out ||
                e.action == GameAction::Offside || e.action == GameAction::Freekick;
  if (turned) {
    TurnForTakerFoot(e);
  } else {
    e.runPoint = e.ballPoint;
    e.reverseRunPoint = e.ballPoint;
  }
  if (e.usePlayer) e.usePlayer->OnUseActionStarted();
}

// The ball spot and the taker's spot of the authored set-piece spots, the taker found for it;
// a goal kick's helper on its first spot of the taking side.
void GameSystem::DefineSpotInfo(GameEvent& e) {
  Team* use = e.useTeam;
  if (!use) return;
  PlayerPointData taker = PointManager::GetBallOwnerPoint(use->side, e.wing, e.action);
  if (PointManager::HasBallPoint(e.action) && taker.action != GameAction::None) {
    e.ballPoint = PointManager::GetBallPoint(use->side, e.wing, e.action).position;
    e.usePoint = taker.position;
    e.usePlayer = FindPlayer(*use, taker, {});
    if (e.action == GameAction::Out) {
      std::vector<PlayerPointData> spots = PointManager::GetPlayersPoint(use->side, e.wing, GameAction::Out, true);
      if (!spots.empty()) e.helperPoint = spots.front().position;
    }
    return;
  }
  WarnMissingSpots(e.action, _missingSpotsLogged);
  Pitch* p = pitch();
  Goal* g = e.action == GameAction::Out ? use->goal : (e.otherTeam ? e.otherTeam->goal : nullptr);
  Vector3 side = g ? (e.wing == Side::Left ? g->directions.left : g->directions.right) : Vector3(0);
  if (e.action == GameAction::Centre || !g) e.ballPoint = p ? p->centrePoint : Vector3(0);
  else if (e.action == GameAction::Corner)
    e.ballPoint = g->position + g->direction * kCornerInset + side * ((p ? p->halfWidth : 34) - kCornerInset);
  else if (e.action == GameAction::Penalty) e.ballPoint = g->penaltyPoint;
  else e.ballPoint = g->position + g->direction * kGoalKickOut + side * kGoalKickSide;
  e.ballPoint.y = 0;
  e.usePoint = e.ballPoint - e.goalDirection() * kTakerDistance;
  bool keeperKick = e.action == GameAction::Out && use->goalkeeper;
  e.usePlayer = keeperKick ? use->goalkeeper : NearestTaker(use, SortType::Positioning, e.ballPoint, true, false);
}

Referee* GameSystem::GetSideReferee() const {
  const GameEvent* e = lastEvent.get();
  if (!e) return nullptr;
  auto goalReferee = [](const Team* t) { return t && t->goal ? t->goal->referee : nullptr; };
  switch (e->action) {
    case GameAction::Corner:
    case GameAction::Penalty: return goalReferee(e->otherTeam);
    case GameAction::Out:
    case GameAction::Offside: return goalReferee(e->useTeam);
    case GameAction::ThrowIn: {
      if (Game::isAttackAndDefend()) return activeGoal ? activeGoal->referee : nullptr;
      Pitch* p = pitch();
      SideManager* sides = SideManager::current;
      if (!sides) return nullptr;
      Goal* g = sides->GetGoal(p && p->throw1Area.InArea(e->ballPosition) ? 1 : 2);
      return g ? g->referee : nullptr;
    }
    case GameAction::Freekick:
      if (e->state != GameState::Foul) return nullptr;
      for (Team* t : {team1, team2})
        if (Goal* g = t ? t->goal : nullptr; g && g->referee && g->DistanceX(e->ballPoint) < kFreekickFlagDistance)
          return g->referee;
      return nullptr;
    case GameAction::Centre: return e->state == GameState::Goal ? goalReferee(e->useTeam) : nullptr;
    default: return nullptr;
  }
}

void GameSystem::DefineThrowIn(GameEvent& e) {
  Pitch* p = pitch();
  Ball* b = ball();
  if (!p || !b) return;
  float endMargin = Game::isMatch() ? kThrowInEndMargin : 0;
  Vector3 at = p->gameArea.Clamp(b->positionXZ(), -endMargin, 0);
  at.y = 0;
  Vector3 out{0, 0, at.z < 0 ? -1.0f : 1.0f};
  if (Game::isAttackAndDefend() && activeGoal)
    out = VectorXZ::Normalize(at - (activeGoal->position + activeGoal->direction * kAttackThrowInTarget));
  e.ballPoint = at - out * kThrowInHalfStep;
  e.usePoint = at + out * kThrowInHalfStep;
  e.helperPoint = e.usePoint - out * kThrowInHelper;
  e.usePlayer = NearestTaker(e.useTeam, SortType::Positioning, e.ballPoint, true, !Game::isAttackAndDefend());
}

void GameSystem::DefineFreekick(GameEvent& e) {
  Pitch* p = pitch();
  Player* spot = e.state == GameState::Foul && e.otherPlayer ? e.otherPlayer : e.actionPlayer;
  Vector3 at = spot ? spot->actionPoint : (ball() ? ball()->positionXZ() : Vector3(0));
  if (p) at = p->gameArea.Clamp(at, -kFreekickInset);
  at.y = 0;
  e.ballPoint = at;
  e.usePoint = at - e.goalDirection() * kFreekickTakerDistance;
  Team* use = e.useTeam;
  Goal* own = use ? use->goal : nullptr;
  if (own && own->DistanceX(at) < kKeeperFreekickDistance && own->DistanceZ(at) < kKeeperFreekickDistance &&
      use->goalkeeper) {
    e.usePlayer = use->goalkeeper;
    return;
  }
  Goal* rival = use ? use->rivalGoal() : nullptr;
  bool spareForwards = rival && rival->Distance(at) > kForwardFreekickDistance;
  e.usePlayer = NearestTaker(use, SortType::Positioning, at, true, spareForwards);
}

// An angled run-up matching the taker's stronger foot, kicking from beside the ball.
void GameSystem::TurnForTakerFoot(GameEvent& e) {
  Foot foot = e.usePlayer ? e.usePlayer->effectiveFoot : Foot::Right;
  e.TurnUsePoint(foot);
  Vector3 along = VectorXZ::Normalize(e.ballPoint - e.usePoint);
  Vector3 s = Geom::RotateDirection(along, foot == Foot::Left ? 90.0f : -90.0f) * kRunUpSide;
  e.usePoint += s;
  e.runPoint = e.ballPoint + s;
  e.reverseRunPoint = e.ballPoint - s;
}

// ---- timing ----

void GameSystem::StartTime() {
  isTimeStarted = true;
  if (!isGameStop() || !lastEvent) return;
  GameEvent& e = *lastEvent;
  bool longWhistle = e.action == GameAction::Centre || e.action == GameAction::Corner ||
                     e.action == GameAction::Penalty ||
                     (e.action == GameAction::Freekick && e.attackDistance() < kNearFreekickDistance);
  if (longWhistle) RefereeWhistle(Whistle::Long);
  ResumeWithoutTaker();
}

void GameSystem::StartTime(float time) { StartEventDelayed(time, static_cast<void (GameSystem::*)()>(&GameSystem::StartTime)); }

// A restart nobody is left to take resumes by itself, from its spot.
void GameSystem::ResumeWithoutTaker() {
  GameEvent& e = *lastEvent;
  if (e.action == GameAction::Exit || (e.usePlayer && e.usePlayer->isActive())) return;
  if (Ball* b = ball()) {
    b->ResetPosition(e.ballPoint);
    b->SetState(BallState::Free);
  }
  ContinueGame();
}

void GameSystem::PlayerReady() {
  if (!lastEvent) return;
  lastEvent->isBallReady = true;
  lastEvent->isPlayerReady = true;
  lastEvent->playerReadyTime = Now();
}

void GameSystem::PlayerReady(float time) {
  if (Game::isPenalties() || Game::isFreeKicks()) StartEventDelayed(time, &GameSystem::ShooterReady);
  else StartEventDelayed(time, static_cast<void (GameSystem::*)()>(&GameSystem::PlayerReady));
}

bool GameSystem::IsPlayerWaitDone(float waitTime) const {
  return lastEvent && Now() > lastEvent->playerReadyTime + waitTime;
}

// ---- ending running play ----

void GameSystem::DropBall() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  if (!owner || !(b->isHolding() || b->isDribbling())) return;
  if (owner->bc && owner->bc->isStatic) return;
  b->StartHit(owner, kDropBallSpeed, 0, b->position() + owner->direction());
}

void GameSystem::StopPlayersMoving(Team& team) {
  for (Player* p : team.players) {
    CharacterMotor* m = p->motor;
    if (!m) continue;
    if (m->moveSpeed() > kStopMovingSpeed && !(p->isGoalkeeper() && p->isGkActioning())) {
      m->SetSpeedRate(kStopMovingSpeedRate);
      float rest = std::clamp(m->remainingDistance(), kStopMovingMin, kStopMovingMax);
      m->Go(p->position() + p->direction() * rest, kStopMovingStop);
    } else {
      m->Stop();
    }
  }
}
