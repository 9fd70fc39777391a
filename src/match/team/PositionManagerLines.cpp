// The per-frame shape: the three lines moved with the attack, every outfield player's target
// point on his line, and the roles of the frame.
#include <algorithm>
#include <cmath>

#include "data/GameSettings.h"
#include "data/TeamInfo.h"
#include "data/players/PlayerPos.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PD.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
// The computer's tactics are looked at again after this long (s); a side chasing the match from
// the second half moves its midfield and forward by this slider value.
constexpr float kAiTacticsPeriod = 1;
constexpr float kChasingVerValue = 1.5f;
// Each slider unit moves a line this far (m) from the own goal.
constexpr float kVerUnit = 2;
// A corner draws the shape to this far (m) in front of the attacked goal, for this long (s)
// after the kick; a free kick or offside moves the lines for this long (s) after it.
constexpr float kCornerFront = 10, kCornerHold = 1.5f, kSetPieceHold = 1.2f;
// No line comes nearer than this (m) to the rival's defence line; an attacking side with a
// central attack deep in the rival half goes up to the tighter gap.
constexpr float kRivalLineGap = 2.5f, kRivalLineGapTight = 0.8f;
// Lines push up (m) when the keeper holds or at a goal kick, at a set piece in a match and in
// attack-and-defend; they drop (m) by the same amounts when defending.
constexpr float kKeeperPush = 5, kSetPiecePush = 10, kDrillSetPiecePush = 5, kDrillPush = 5;
// A defending back line stays this far (m) behind the attack point.
constexpr float kBackLineBehind = 2;
// Spread: three of one central position spread wider, a wide player beside a single central one
// narrower; forwards deep in the rival half and defenders in the own area close in.
constexpr int kCrowdedCentre = 3;
constexpr float kCrowdedSpread = 1.4f, kLoneCentreSpread = 0.7f;
constexpr int kFinalZone = 5, kMidZone = 4;
constexpr float kFinalSlide = 0.4f, kFinalSpread = 0.8f;
constexpr float kOwnAreaCentreSlide = 0.25f, kOwnAreaCentreSpread = 0.75f;
constexpr float kOwnAreaSlide = 0.5f, kOwnAreaSpread = 0.9f;
// The horizontal slider weighs this much, less on the ball's own wing.
constexpr float kHorWeight = 0.1f, kHorWeightOnWing = 0.01f;
// Wingers drop back (m), more on the far side; full backs and wide midfielders of an attacking
// side step up (m), less at a goal kick, doubled on the ball's wing.
constexpr float kWingerDrop = 1, kWingerFarDrop = 2;
constexpr float kFullBackStep = 8, kWideMidStep = 4, kGoalKickStep = 3;
// Target points stay this far (m) inside the playing area and this far behind the offside line.
constexpr float kTargetInset = 1, kOffsideGap = 0.3f;
// The user's pressing key is read no sooner than this (s) after a rotation reset; his presser
// keeps pressing a free ball this near (m).
constexpr float kSelectKeyWait = 0.5f, kUserPressReach = 10;
// Helpers in open play and at a goal kick or throw-in.
constexpr int kOpenPlayHelpers = 3, kRestartHelpers = 1;

float Now() { return static_cast<float>(platform::Time::time()); }
bool IsCentral(FieldPos f) {
  return f == FieldPos::CB || f == FieldPos::DM || f == FieldPos::CM || f == FieldPos::AM || f == FieldPos::CF;
}
bool IsFullBackOrWideMid(FieldPos f) {
  return f == FieldPos::LB || f == FieldPos::RB || f == FieldPos::LM || f == FieldPos::RM;
}
}  // namespace

void PositionManager::DoUpdate() {
  if (!team) return;
  GameSystem* s = team->system();
  if (s && Game::isMatch() && team->isComputerTeam() && Now() > aiUpdateTime + kAiTacticsPeriod) UpdateAITactics();
  Frame f = ReadFrame();
  PlaceLines(f);
  for (Player* p : team->players) {
    p->action.action = PlayerAction::Positioning;
    if (p->gkc) p->action.positioningPoint = p->gkc->GetPositioningPoint();
    else if (!team->positioningActive) p->action.positioningPoint = p->position();
    else p->action.positioningPoint = TargetPoint(*p, f);
  }
  AssignRoles(f);
}

PositionManager::Frame PositionManager::ReadFrame() {
  Frame f;
  GameSystem* s = team->system();
  Ball* b = team->ball();
  Goal* own = team->goal;
  f.attacking = team->isAttacking();
  if (s) {
    f.goalKick = s->IsAction(GameAction::Out);
    f.throwIn = s->IsAction(GameAction::ThrowIn);
    f.corner = s->IsAction(kCornerHold, GameAction::Corner);
    f.setPiece = s->IsAction(kSetPieceHold, GameAction::Offside, GameAction::Freekick);
  }
  Player* attacker = attackPlayer();
  f.keeperHolds = attacker && attacker->isGoalkeeper() && (attacker->isHolding() || attacker->isHandShoting());
  f.point = GetAttackPoint(PlayerAction::Positioning);
  f.wing = GetWingSide(f.point, wingSize);
  Goal* attacked = attacker && attacker->team ? attacker->team->rivalGoal() : nullptr;
  if (f.corner && attacked) {
    f.point = attacked->position + attacked->directions.forward * kCornerFront;
    f.point.y = 0;
    f.wing = Side::Center;
  } else if (f.setPiece && s->lastEvent && s->lastEvent->isBallReady) {
    f.point = VectorXZ::XZ(s->lastEvent->ballPoint);
  } else if (s && s->isGameContinue() && !f.attacking && b && b->isFree() && attacker && own) {
    int level = GetAreaLevel(attacker->position());
    if (level <= 1) {
      f.point.z = attacker->position().z;
      if (own->DistanceX(attacker->position()) < own->DistanceX(f.point)) f.point.x = attacker->position().x;
    }
  }
  f.level = GetAreaLevel(f.point);
  f.distance = own ? own->DistanceX(f.point) : 0;
  f.centreBacks = team->GetPlayerCount(FieldPos::CB);
  f.centralMids = team->GetPlayerCount(FieldPos::DM, FieldPos::CM, FieldPos::AM);
  f.centreForwards = team->GetPlayerCount(FieldPos::CF);
  f.ownArea = !f.attacking && team->area && team->area->def.InArea(f.point);
  return f;
}

// ---- lines ----

void PositionManager::PlaceLines(const Frame& f) {
  GameSystem* s = team->system();
  Goal* own = team->goal;
  PD* pd = PD::current;
  if (!own || !pd) return;
  float cap = team->pitch() ? team->pitch()->length : 105;
  PositionManager* rivalPm = team->rivalTeam ? team->rivalTeam->pm : nullptr;
  if (rivalPm && rivalPm->lineD) {
    bool tight = f.attacking && f.level > kMidZone && f.wing == Side::Center;
    cap = own->DistanceX(rivalPm->lineD->position()) - (tight ? kRivalLineGapTight : kRivalLineGap);
  }
  bool drill = Game::isAttackAndDefend();
  if (f.attacking) {
    UpdateOffsideArea();
    for (const PositionData& line : pd->positionsA) {
      float base = line.GetMoveDistance(f.distance);
      float offset = base;
      if (f.keeperHolds || f.goalKick) offset = base + kKeeperPush;
      else if (f.setPiece && Game::isMatch()) offset = base + kSetPiecePush;
      else if (f.setPiece && drill) offset = base + kDrillSetPiecePush;
      else if (drill && s && s->defendingTeam() == team) offset = base - kDrillPush;
      float ver = GetTacticalPos(true, line.position).verValue;
      PlaceLine(line.position, std::min(cap, kVerUnit * ver + offset));
    }
    return;
  }
  for (const PositionData& line : pd->positionsD) {
    float base = line.GetMoveDistance(f.distance);
    if ((f.keeperHolds || f.setPiece || f.goalKick) && Game::isMatch()) base -= kSetPiecePush;
    else if (drill && s && s->attackingTeam == team) base += kSetPiecePush;
    float ver = GetTacticalPos(false, line.position).verValue;
    float distance = std::min(cap, kVerUnit * ver + base);
    if (line.position == MainPos::DF)
      distance = std::max(std::min(distance, f.distance - kBackLineBehind), line.minMoveDistance);
    PlaceLine(line.position, distance);
  }
}

void PositionManager::PlaceLine(MainPos pos, float distance) {
  platform::Transform* line = GetLine(pos);
  if (line && team->goal) line->SetPosition(team->goal->position + team->goal->directions.forward * distance);
}

platform::Transform* PositionManager::GetLine(MainPos pos) const {
  switch (pos) {
    case MainPos::DF: return lineD;
    case MainPos::MF: return lineM;
    case MainPos::FW: return lineF;
    default: return nullptr;
  }
}

float PositionManager::LineDistance(MainPos pos) const {
  platform::Transform* line = GetLine(pos);
  return line && team && team->goal ? team->goal->DistanceX(line->position()) : 0;
}

float PositionManager::GetLinePos(FieldPos pos) const {
  auto x = [&](MainPos m) {
    platform::Transform* line = GetLine(m);
    return line ? line->position().x : 0.0f;
  };
  if (pos == FieldPos::AM) return (x(MainPos::MF) + x(MainPos::FW)) * 0.5f;
  if (pos == FieldPos::DM) return (x(MainPos::DF) + x(MainPos::MF)) * 0.5f;
  return x(PlayerPos::GetMainPos(pos));
}

const PositionData* PositionManager::GetData(bool isAttacking, MainPos pos) const {
  if (!PD::current) return nullptr;
  const std::vector<PositionData>& list = isAttacking ? PD::current->positionsA : PD::current->positionsD;
  auto it = std::find_if(list.begin(), list.end(), [&](const PositionData& d) { return d.position == pos; });
  return it == list.end() ? nullptr : &*it;
}

PositioningData PositionManager::GetTacticalPos(bool isAttacking, MainPos pos) const {
  if (!team || !team->info) return {};
  const List<PositioningData>& list = isAttacking ? team->info->offensivePos : team->info->defensivePos;
  auto it = std::find_if(list.begin(), list.end(), [&](const PositioningData& d) { return d.position == pos; });
  return it == list.end() ? PositioningData{} : *it;
}

void PositionManager::UpdateAITactics() {
  aiUpdateTime = Now();
  GameSystem* s = team->system();
  bool pushing = team->isUserTeam() || Game::difficulty() == Difficulty::Professional;
  bool notAhead = !(team->stats && team->rivalTeam && team->rivalTeam->stats &&
                    team->stats->score() > team->rivalTeam->stats->score());
  float value = pushing && s && s->minute() >= 46 && notAhead ? kChasingVerValue : 0;
  if (!team->info) return;
  List<PositioningData>& list = team->info->offensivePos;
  for (std::size_t i = 1; i <= 2 && i < list.size(); ++i) list[i].verValue = value;
}

// ---- target points ----

Vector3 PositionManager::TargetPoint(const Player& p, const Frame& f) const {
  FieldPos pos = p.tactics.fieldPos;
  MainPos main = p.tactics.mainPos;
  const PositionData* line = GetData(f.attacking, main);
  if (!line || !team->goal) return p.tactics.point;
  Pitch* pitch = team->pitch();
  Side side = p.fieldSide();
  bool onWing = f.wing != Side::Center && f.wing == side;
  float slide = onWing ? line->slidingWingRate : line->slidingRate;
  float spread = line->GetCloserDistance(f.distance, pitch ? pitch->length : 105);
  float hor = GetTacticalPos(f.attacking, main).horValue;
  if (IsCentral(pos) && team->GetPlayerCount(pos) >= kCrowdedCentre) {
    spread *= kCrowdedSpread;
  } else if (p.isWinger() && ((main == MainPos::DF && f.centreBacks <= 1) || (main == MainPos::MF && f.centralMids <= 1) ||
                              (main == MainPos::FW && f.centreForwards <= 1))) {
    spread *= kLoneCentreSpread;
  }
  if (f.attacking && f.level >= kFinalZone && main == MainPos::FW) {
    slide *= kFinalSlide;
    spread *= kFinalSpread;
  } else if (f.ownArea && main == MainPos::DF) {
    bool centre = f.wing == Side::Center;
    slide *= centre ? kOwnAreaCentreSlide : kOwnAreaSlide;
    spread *= centre ? kOwnAreaCentreSpread : kOwnAreaSpread;
  }
  float wingWeight = f.wing != Side::Center && f.wing == side ? kHorWeightOnWing : kHorWeight;
  Vector3 target{GetLinePos(pos), 0, f.point.z * slide + p.tactics.point.z * spread * (1 + hor * wingWeight)};
  GoalDirections d = team->directions();
  if ((pos == FieldPos::LW || pos == FieldPos::RW) && f.level <= kMidZone) {
    bool farSide = f.wing != Side::Center && f.wing != side;
    target += d.back * (farSide ? kWingerFarDrop : kWingerDrop);
  } else if (f.attacking && IsFullBackOrWideMid(pos)) {
    bool fullBack = pos == FieldPos::LB || pos == FieldPos::RB;
    float step = f.goalKick ? kGoalKickStep : fullBack ? kFullBackStep : kWideMidStep;
    target += d.forward * (onWing ? 2 * step : step);
  }
  if (pitch) target = pitch->gameArea.Clamp(target, -kTargetInset);
  if (f.attacking) target = ClampOffsidePoint(target, kOffsideGap);
  return target;
}

// ---- roles ----

void PositionManager::AssignRoles(const Frame& f) {
  GameSystem* s = team->system();
  Ball* b = team->ball();
  if (!s || !b) return;
  bool userDefends = team->isUserControl() && !f.attacking;
  if (userDefends && Now() > team->pressResetTime + kSelectKeyWait && InputManager::GetKeyDown(Key::Select))
    team->SelectNextPressPlayer(false);
  if (s->isGameContinue()) {
    Player* p1 = team->press1Player;
    if (userDefends && b->isFree() && !b->isGoalShot() && p1 && p1->DistanceToBallXZ() < kUserPressReach)
      p1->action.action = PlayerAction::Press1;
    if ((b->isFree() || b->isPotentialFree()) && (f.attacking || !b->isSkill())) team->SelectBallPlayers();
    if (b->isDribblingOrSkill()) {
      if (f.attacking) {
        team->SelectHelperPlayers(kOpenPlayHelpers);
        for (Player* h : team->helperPlayers)
          if (!h->isBallPlayer()) h->action.action = PlayerAction::Helper;
        team->SelectEscapePlayers();
        for (Player* r : team->escapePlayers)
          if (!r->isBallPlayer()) r->action.action = PlayerAction::Escape;
      } else {
        AssignPressers(*b);
        team->SelectStopperPlayer();
        if (Player* st = team->stopperPlayer) st->action.action = PlayerAction::Stopper;
      }
    }
  } else if (f.attacking && (f.goalKick || f.throwIn)) {
    team->SelectHelperPlayers(kRestartHelpers);
    for (Player* h : team->helperPlayers) h->action.action = PlayerAction::Helper;
  } else if (!f.attacking && s->IsAction(GameAction::Corner, GameAction::ThrowIn, GameAction::Offside, GameAction::Freekick)) {
    if (team->isComputerControl()) team->SelectPressPlayers();
    if (Player* p1 = team->press1Player) p1->action.action = PlayerAction::Press1;
  }
  team->ballPlayer = team->GetBallPlayer();
}

// The defending side goes at the rival on the ball: the first presser always, the second only
// once near enough to the ball.
void PositionManager::AssignPressers(const Ball& b) {
  if (team->isComputerControl()) team->SelectPressPlayers();
  if (Player* p = team->press1Player) p->action.action = PlayerAction::Press1;
  Player* p2 = team->press2Player;
  float reach = team->isUserTeam() || team->isPro() ? kSecondPressReachPro : kSecondPressReach;
  if (p2 && p2 != team->press1Player && platform::Vectors::Distance(p2->position(), b.position()) < reach)
    p2->action.action = PlayerAction::Press2;
}
