/*
 * Finds a team-mate the ball can be played to and turns the choice into a kick request. The
 * computer's searches filter players by distance, view, zone or nearby rivals; several then hand
 * the candidate to GetPlayerPassData, which tries ground kicks before lobs, while the others build
 * the request themselves with tests of their own. Some collect every workable pass and draw one at
 * random, others take the first. The offside test draws too, so the same positions can give
 * different answers.
 */
#include <algorithm>

#include "footballers/player/PassData.h"
#include "footballers/player/Player.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Log.h"

using platform::Vector3;

namespace {

// Nobody is passed to from closer than this.
constexpr float kMinPassDistance = 4;
// A through pass must lead further than this; beyond the lob distance a blocked ground pass
// may be lofted.
constexpr float kMinThroughDistance = 3, kLobDistance = 15;
// Offside judged this far further back half the time.
constexpr float kOffsideTolerance = 0.6f;
// The bands in which team-mates are looked for: behind him by his band, and ahead.
constexpr float kOwnHalfBackBand = 30, kMiddleBackBand = 15, kAttackBackBand = 10, kFrontBand = 100;
constexpr float kAttackPassBackBand = 5;
// The free space a receiver needs around him, by his band of the pitch.
constexpr float kKeeperFreeRadius = 10;
constexpr float kFreeRadius1 = 8, kFreeRadius2 = 6, kFreeRadius3 = 4;
constexpr int kAttackDefendMinLevel = 3;
// Views of the receivers.
constexpr float kGoalPassView = 105, kCrossAView = 120, kCrossBView = 100, kLongPassView = 90;
constexpr float kCrossBLaneWidth = 0.4f;
constexpr float kLongPassMinDistance = 15;
constexpr float kFreekickLead = 3;
// Escape passes: from far enough out, with a blocker ahead when nearer, into a gap in view.
constexpr float kEscapeMinGoalDistance = 18, kEscapeBlockedDistance = 25, kEscapeShortDistance = 22;
constexpr float kEscapeShortPass = 13, kEscapeLongPass = 26;
constexpr float kEscapeAheadStart = 1, kEscapeAheadLength = 5, kEscapeAheadWidth1 = 2, kEscapeAheadWidth2 = 4;
constexpr float kEscapeMinRunnerDistance = 2, kEscapeView = 90;
constexpr float kEscapeArrivedDistance = 1, kEscapeMoveOn = 1.5f;
constexpr float kEscapeLaneWidth1 = 1, kEscapeLaneRate = 2.0f / 10, kEscapeLaneMin = 2, kEscapeLaneMax = 4;
// The user's crosses: how far ahead of him the depth of the cross is read, the depths it is
// kept within, beyond which it scatters, and its shortest length.
constexpr float kCrossAheadInBox = 2.5f, kCrossAhead = 4;
constexpr float kCrossMinDepth = 6, kCrossMaxDepth = 15, kCrossScatterDepth = 8;
constexpr float kMinCrossLength = 18;

template <class T>
T RandomOf(const std::vector<T>& list) {
  return list.empty() ? T{} : Utils::RandomItem(list);
}

}  // namespace

bool PlayerAI::IsOffside(const Player& p) const {
  PositionManager* m = pm();
  if (!m) return false;
  Vector3 at = p.position();
  // Drawn anew at each call, so a receiver near the line can be judged differently twice: ask once
  // per decision.
  if (Utils::RandomTrue()) at += directions().back * kOffsideTolerance;
  return m->InOffsideArea(at);
}

std::vector<Player*> PlayerAI::GetPassPlayers(Vector3 scanDirection, float scanAngle, float minDistance,
                                              float maxDistance, float backDistance, float frontDistance,
                                              const Player* exempt) const {
  std::vector<Player*> list;
  Team* t = team();
  if (!t) return list;
  Pitch* field = pitch();
  float width = field ? field->width : 68;
  // Only his x is kept, so the bands span the full width about z = 0, whichever side he is on.
  // With backDistance 15, a team-mate 20 m further back is dropped even when maxDistance would
  // allow him.
  Vector3 origin(_player->position().x, 0, 0);
  GoalDirections dirs = directions();
  Area back = Area().Create(origin, origin + dirs.back * backDistance, width);
  Area front = Area().Create(origin, origin + dirs.forward * frontDistance, width);
  for (Player* p : t->players) {
    if (p == _player || p == exempt) continue;
    float d = _player->Distance(*p);
    if (d <= minDistance || d >= maxDistance) continue;
    if (!IsShotPointValid(scanDirection, p->position(), scanAngle)) continue;
    if (back.InArea(p->position()) || front.InArea(p->position())) list.push_back(p);
  }
  return list;
}

// Works down from the preferred kick: ground through ball, ground pass to feet, lofted through
// ball, lob to feet. Each try is its own PassData, and the first available one is returned. A
// receiver nearer than 4 m or judged offside gets null before any try.
PlayerAI::Kick PlayerAI::GetPlayerPassData(Player* p, PassType type, int level) {
  if (!p || !_player || p == _player) return nullptr;
  float distance = _player->Distance(*p);
  if (distance < kMinPassDistance || IsOffside(*p)) return nullptr;
  Vector3 forward = directions().forward;
  AreaData* zones = area();
  bool a = zones && p->InArea(zones->thrPass);
  Kick kept;
  if (a) {
    PassData through(*_player, *p, type, false, forward, level);
    if (through.data->shotDistance() > kMinThroughDistance && through.IsAvailable()) kept = through.data;
  }
  if (!kept) {
    PassData direct(*_player, *p, type, false, Vector3(0), level);
    if (direct.IsAvailable()) kept = direct.data;
  }
  // kept may still be null, and for a goalkeeper or a receiver within 15 m that null is the
  // answer: a blocked pass over 12 m gives nothing, one over 20 m goes on to the lobs.
  if (p->isGoalkeeper() || distance <= kLobDistance || kept) return kept;
  if (a) {
    PassData lobThrough(*_player, *p, type, true, forward, level);
    if (lobThrough.data->shotDistance() > kLobDistance && lobThrough.IsAvailable()) return lobThrough.data;
  }
  PassData lob(*_player, *p, type, true, Vector3(0), level);
  return lob.IsAvailable() ? lob.data : nullptr;
}

PlayerAI::Kick PlayerAI::GetPassData(Vector3 scanDirection, float scanAngle, float minDistance, float maxDistance,
                                     bool exemptLastOwner) {
  Team* t = team();
  if (!t) return nullptr;
  int level = _player->GetAreaLevel();
  float back = level <= 2 ? kOwnHalfBackBand : level <= 4 ? kMiddleBackBand : kAttackBackBand;
  Ball* b = ball();
  const Player* exempt = exemptLastOwner && b && b->shot ? b->shot->owner : nullptr;
  std::vector<Kick> passes;
  for (Player* p : GetPassPlayers(scanDirection, scanAngle, minDistance, maxDistance, back, kFrontBand, exempt)) {
    int i = p->GetAreaLevel();
    if (Game::isAttackAndDefend() && i < kAttackDefendMinLevel) i = kAttackDefendMinLevel;
    // The goalkeeper cases come first and override the band. A receiver at level 2 needs 6 m clear
    // from an outfield passer but 10 m from the goalkeeper; in attack-and-defend he counts as
    // level 3 and needs 4 m from either.
    float radius = (i <= 2 && _player->isGoalkeeper()) || p->isGoalkeeper() ? kKeeperFreeRadius
                   : i == 1                                                ? kFreeRadius1
                   : i == 2                                                ? kFreeRadius2
                   : i == 3                                                ? kFreeRadius3
                                                                           : 0;
    if (t->ScanRivalPlayers(p->position(), radius, nullptr, nullptr)) continue;
    if (Kick k = GetPlayerPassData(p, PassType::Normal, 0)) passes.push_back(k);
  }
  return RandomOf(passes);
}

// Unlike GetPassData it asks for no free space around the receiver and leaves out the last kicker
// every time, so a marked team-mate stays a candidate if GetPlayerPassData finds a way to him.
PlayerAI::Kick PlayerAI::GetAttackPasData(Vector3 scanDirection, float scanAngle, float minDistance,
                                          float maxDistance) {
  if (!team()) return nullptr;
  Ball* b = ball();
  const Player* lastKicker = b && b->shot ? b->shot->owner : nullptr;
  std::vector<Kick> passes;
  for (Player* p :
       GetPassPlayers(scanDirection, scanAngle, minDistance, maxDistance, kAttackPassBackBand, kFrontBand, lastKicker))
    if (Kick k = GetPlayerPassData(p, PassType::Normal, 0)) passes.push_back(k);
  return RandomOf(passes);
}

PlayerAI::Kick PlayerAI::GetGoalPassData(int level) {
  Team* t = team();
  Goal* g = rivalGoal();
  AreaData* zones = area();
  if (!t || !g || !zones) return nullptr;
  for (Player* p : t->SortMyPlayers(SortType::Position, g->position, {_player})) {
    if (!_player->PointInView(p->position(), kGoalPassView) || !p->InArea(zones->target)) continue;
    if (Kick k = GetPlayerPassData(p, PassType::Goal, level)) return k;
  }
  return nullptr;
}

PlayerAI::Kick PlayerAI::GetCrossAPassData() {
  Team* t = team();
  AreaData* zones = area();
  if (!t || !zones) return nullptr;
  std::vector<Kick> passes;
  for (Player* p : t->players) {
    if (p == _player || !_player->PointInView(p->position(), kCrossAView) || !p->InArea(zones->target)) continue;
    if (Kick k = GetPlayerPassData(p, PassType::Cross, 0)) passes.push_back(k);
  }
  return RandomOf(passes);
}

// Bypasses GetPlayerPassData: the kick stays on the ground and goes to the first team-mate in the
// sorted order whose 0.4 m wide lane from the kicking point is clear. That lane replaces the other
// method's offside, distance and availability tests.
PlayerAI::Kick PlayerAI::GetCrossBPassData() {
  Team* t = team();
  Goal* g = rivalGoal();
  AreaData* zones = area();
  if (!t || !g || !zones) return nullptr;
  Vector3 kick = _player->shotPoint();
  for (Player* p : t->SortMyPlayers(SortType::Position, g->position, {_player})) {
    if (!_player->PointInView(p->position(), kCrossBView) || !p->InArea(zones->target)) continue;
    if (RivalIn(Area().Create(kick, p->position(), kCrossBLaneWidth))) continue;
    platform::Log::Info("GetCrossBPassData()");
    return KickData::CreatePassData(_player, false, PassType::Normal, p, Vector3(0), 0);
  }
  return nullptr;
}

PlayerAI::Kick PlayerAI::GetLongPassData(int probability) {
  Team* t = team();
  AreaData* zones = area();
  if (!t || !zones || !Utils::RandomPercent(static_cast<float>(probability))) return nullptr;
  Vector3 forward = directions().forward;
  std::vector<Kick> passes;
  for (Player* p : t->players) {
    if (p == _player || _player->Distance(*p) <= kLongPassMinDistance || IsOffside(*p)) continue;
    if (!_player->PointInView(p->position(), kLongPassView) || !p->InArea(zones->longPass)) continue;
    PassData pass(*_player, *p, PassType::Cross, true, forward, 0);
    if (pass.IsAvailable()) passes.push_back(pass.data);
  }
  return RandomOf(passes);
}

PlayerAI::Kick PlayerAI::GetFreekickPassData() {
  Team* t = team();
  Goal* g = rivalGoal();
  Player* p = t && g ? t->GetNearMyPlayer(g->position, {_player}) : nullptr;
  if (!p) return nullptr;
  return KickData::CreatePassData(_player, true, PassType::Normal, p, directions().forward, kFreekickLead);
}

PlayerAI::Kick PlayerAI::GetEscapePassData() {
  Team* t = team();
  Goal* g = rivalGoal();
  AreaData* zones = area();
  if (!t || !g || !zones) return nullptr;
  Vector3 at = _player->position();
  // The distance to goal sets the terms. At 15 m there is no escape pass; at 20 m he needs a rival
  // other than the goalkeeper just ahead and may pass under 13 m; at 23 m he needs the rival but
  // may pass under 26 m; at 30 m no rival is required.
  float D = g->DistanceX(at);
  if (D < kEscapeMinGoalDistance || _player->InArea(zones->trick)) return nullptr;
  if (D < kEscapeBlockedDistance) {
    Vector3 ad = _player->GetAttackDirection();
    Vector3 from = at + ad * kEscapeAheadStart;
    Area ahead = Area().Create(from, from + ad * kEscapeAheadLength, kEscapeAheadWidth1, kEscapeAheadWidth2);
    if (t->GetRivalPlayerCount(ahead, rivalGoalkeeper()) == 0) return nullptr;
  }
  float longest = D < kEscapeShortDistance ? kEscapeShortPass : kEscapeLongPass;
  Vector3 kick = _player->shotPoint();
  for (Player* p : t->escapePlayers) {
    if (!p || p == _player || !p->isEscapingPlayer() || IsOffside(*p)) continue;
    Vector3 P = p->action.escape.passPoint;
    float runnerToP = p->Distance(P), passerToP = _player->Distance(P);
    if (_player->Distance(*p) <= kEscapeMinRunnerDistance || runnerToP >= p->action.escape.activeDistance) continue;
    if (runnerToP >= passerToP || passerToP >= longest || !_player->PointInView(P, kEscapeView)) continue;
    // A runner already at the point would get the ball at his feet, so it is moved 1.5 m on. The
    // order matters: the tests above use the original point, the lane below has to reach the moved
    // one. P is a copy, so the runner's own point stays put.
    if (runnerToP < kEscapeArrivedDistance) P += directions().forward * kEscapeMoveOn;
    Vector3 u = platform::Vectors::Normalized(P - kick);
    // The far end widens by 0.2 m per metre, kept within 2 to 4 m: 8 m gives 2, 15 m gives 3, 30 m
    // gives 4. The lane runs 1 m past P, so a rival just behind it blocks the pass.
    float endWidth =
        std::clamp(platform::Vectors::Distance(kick, P) * kEscapeLaneRate, kEscapeLaneMin, kEscapeLaneMax);
    Area lane = Area().Create(kick, P + u, kEscapeLaneWidth1, endWidth);
    ShowGizmos({lane});
    if (!RivalIn(lane)) return KickData::CreatePassData(_player, false, PassType::Escape, p, P);
  }
  return nullptr;
}

// Receivers are measured from the aimed point, not from the kicker. Neither offside nor rivals are
// tested, and with nobody within scanRadius and in view, or no team, the ball goes to the point
// itself, so the user still gets a kick.
PlayerAI::Kick PlayerAI::GetUserPassData(bool isLob, float shotStrength, Vector3 shotDirection, float scanAngle,
                                         float scanRadius, float minDistance, float maxDistance) {
  Vector3 S = GetShotPoint(shotDirection, shotStrength, minDistance, maxDistance);
  if (Team* t = team())
    for (Player* p : t->SortMyPlayers(SortType::Position, S, {_player}))
      if (platform::Vectors::Distance(p->position(), S) < scanRadius &&
          IsShotPointValid(shotDirection, p->position(), scanAngle))
        return KickData::CreatePassData(_player, isLob, PassType::Normal, p, Vector3(0), 0);
  return KickData::CreateShotData(_player, isLob, ShotType::Normal, S);
}

PlayerAI::Kick PlayerAI::GetUserCrossPassData(bool isLob) {
  Goal* g = rivalGoal();
  Team* t = team();
  if (!g || !t) return nullptr;
  Vector3 at = _player->position();
  float k = _player->InArea(g->penaltyArea) ? kCrossAheadInBox : kCrossAhead;
  // Depth is read a little ahead of him and kept between 6 and 15 m. In the box at 12 m it is 12 -
  // 2.5 = 9.5, and at 7 m the 4.5 becomes 6; outside the box at 30 m, 26 becomes 15.
  float c = std::clamp(g->DistanceX(at + directions().forward * k), kCrossMinDepth, kCrossMaxDepth);
  Vector3 T = g->position + g->direction * c;
  // The shift is scaled by half of k, 1.25 in the box and 2 outside. A cross at 8 m or less skips
  // it and stays straight in front of the goal's centre.
  if (c > kCrossScatterDepth) T += VectorXZ::RandomDirection() * (k * 0.5f);
  Vector3 kick = _player->shotPoint();
  if (platform::Vectors::Distance(kick, T) < kMinCrossLength) {
    T = Geom::MovePoint(kick, T, kMinCrossLength);
    platform::Log::Info("ShortCrossPass() < 18");
  }
  // Picked last, since the scatter and the stretching to 18 m both move the point he has to be
  // nearest to.
  Player* receiver = t->GetNearMyPlayer(T, {_player});
  return KickData::CreatePassData(_player, isLob, PassType::Cross, receiver, T);
}
