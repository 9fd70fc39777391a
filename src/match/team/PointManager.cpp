/*
 * Reads the restart markers of a scene into two static record lists and answers queries for spots
 * from them. OnCreate either has the manager of another edition destroyed or runs CollectPoints,
 * which fills the lists and then has the marker groups destroyed. The static queries pick records
 * by action and role and pass copies through Convert, so the lists keep the authored layout. A
 * query made before the lists are filled finds nothing and gives a default record or an empty
 * list. IsShown and GetColor serve the laying-out view from the manager's own fields.
 */
#include "match/team/PointManager.h"

#include <algorithm>

#include "app/App.h"
#include "data/players/PlayerPos.h"
#include "foundation/geometry/Geom.h"
#include "match/Game.h"
#include "match/field/Pitch.h"
#include "match/team/BallPoint.h"
#include "match/team/PlayerPoint.h"
#include "match/team/PointGroup.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Json.h"

using platform::Vector3;

std::vector<BallPointData> PointManager::ballPoints;
std::vector<PlayerPointData> PointManager::playerPoints;

namespace {
// Markers of no listed colour group are drawn grey.
constexpr platform::Color kUngroupedColor{0.5f, 0.5f, 0.5f, 1};

// Swapping twice gives the starting position again. Any position without a left or right twin
// comes back unchanged.
FieldPos MirrorField(FieldPos f) {
  switch (f) {
    case FieldPos::LB: return FieldPos::RB;
    case FieldPos::RB: return FieldPos::LB;
    case FieldPos::LM: return FieldPos::RM;
    case FieldPos::RM: return FieldPos::LM;
    case FieldPos::LW: return FieldPos::RW;
    case FieldPos::RW: return FieldPos::LW;
    default: return f;
  }
}

// The taking side is on side 2: the asker is there and takes it, or is on side 1 and does not.
bool TakerOnSide2(int side, bool isAttacking) { return (side == 2) == isAttacking; }

// Changes position and fields in place, first the turn, then the mirror. With the pitch's centre
// at the origin, a corner spot at x 50, z 30 asked for by a taker on side 2 at the left wing turns
// to -50, -30 and is mirrored to -50, 30. The half turn leaves left and right as the players see
// them, so only the mirror renames fields.
void Convert(int side, Side wing, GameAction action, bool isAttacking, Vector3& position,
             std::vector<FieldPos>& fields) {
  bool turn = false, mirror = false;
  switch (action) {
    case GameAction::Centre:
    case GameAction::Penalty:
    // A defender on side 1 also gets a turned record: (1 == 2) == false is true, as the taker is
    // then on side 2.
    case GameAction::FreekickCenter: turn = TakerOnSide2(side, isAttacking); break;
    case GameAction::Corner:
    case GameAction::FreekickWing:
      turn = TakerOnSide2(side, isAttacking);
      mirror = wing == Side::Left;
      break;
    // Here isAttacking has no say, and the wing that needs mirroring is the opposite of a
    // corner's.
    case GameAction::Out:
      turn = side == 2;
      mirror = wing == Side::Right;
      break;
    // Other actions, such as ThrowIn, keep the authored position and fields.
    default: break;
  }
  if (turn) {
    Pitch* pitch = Game::pitch.get();
    position = Geom::RotatePoint(position, pitch ? pitch->centrePoint : Vector3(0), 180);
  }
  if (mirror) {
    // Negating z mirrors across the line z = 0, so the long axis has to lie there.
    position.z = -position.z;
    std::vector<FieldPos> mirrored;
    mirrored.reserve(fields.size());
    for (FieldPos f : fields) mirrored.push_back(MirrorField(f));
    fields = std::move(mirrored);
  }
}

// d is a copy, so the stored record is left alone. The record's own action and isAttacking decide
// the conversion.
PlayerPointData Converted(PlayerPointData d, int side, Side wing) {
  Convert(side, wing, d.action, d.isAttacking, d.position, d.fields);
  return d;
}

// The earliest match in list order wins. Callers take an action of None in the result as "no
// match".
template <class F>
PlayerPointData FirstPlayerPoint(F&& match) {
  for (const PlayerPointData& d : PointManager::playerPoints)
    if (match(d)) return d;
  return {};
}
}  // namespace

void PointManager::Initialize() {
  ballPoints = {};
  playerPoints = {};
}

// Converts as the attacking side, so side has to be the taker's. A ball has no field positions,
// hence the empty list.
BallPointData PointManager::GetBallPoint(int side, Side wing, GameAction action) {
  for (BallPointData d : ballPoints) {
    if (d.action != action) continue;
    std::vector<FieldPos> none;
    Convert(side, wing, action, true, d.position, none);
    return d;
  }
  return {};
}

// Lets a caller tell a missing spot from a real one at zero, which GetBallPoint's result alone may
// not show.
bool PointManager::HasBallPoint(GameAction action) {
  return std::any_of(ballPoints.begin(), ballPoints.end(), [&](const BallPointData& d) { return d.action == action; });
}

PlayerPointData PointManager::GetBallOwnerPoint(int side, Side wing, GameAction action) {
  PlayerPointData d = FirstPlayerPoint(
      [&](const PlayerPointData& p) { return p.action == action && p.isAttacking && p.isBallOwner; });
  if (d.action == GameAction::None) return d;
  return Converted(std::move(d), side, wing);
}

PlayerPointData PointManager::GetGoalkeeperPoint(int side, Side wing, GameAction action, bool isAttacking) {
  PlayerPointData d = FirstPlayerPoint([&](const PlayerPointData& p) {
    return p.action == action && p.isAttacking == isAttacking && p.isGoalkeeper;
  });
  if (d.action == GameAction::None) return d;
  return Converted(std::move(d), side, wing);
}

// Leaves out each marker flagged as taker or goalkeeper, even a second one that the queries for
// those roles would pass over.
std::vector<PlayerPointData> PointManager::GetPlayersPoint(int side, Side wing, GameAction action, bool isAttacking) {
  std::vector<PlayerPointData> out;
  for (const PlayerPointData& p : playerPoints)
    if (p.action == action && p.isAttacking == isAttacking && !p.isBallOwner && !p.isGoalkeeper)
      out.push_back(Converted(p, side, wing));
  return out;
}

void PointManager::ConvertData(int side, Side wing, GameAction action, bool isAttacking, Vector3& position,
                               std::vector<FieldPos>& fields) {
  Convert(side, wing, action, isAttacking, position, fields);
}

bool PointManager::IsShown(const PlayerPointData& point) const {
  return point.action == action && (point.isAttacking ? showAttack : showDefense);
}

// The order of the tests matters: a goalkeeper who takes the restart gets the taker's colour. For
// the others only the first field position counts, and the first colour group listing it wins.
platform::Color PointManager::GetColor(const PlayerPointData& point) const {
  if (point.isBallOwner) return ballOwnerColor;
  if (point.isGoalkeeper) return GoalkeeperColor;
  if (point.fields.empty()) return kUngroupedColor;
  FieldPos first = point.fields.front();
  for (const PointColor& c : colors)
    if (std::find(c.fields.begin(), c.fields.end(), first) != c.fields.end())
      return point.isAttacking ? c.attackingColor : c.defendingColor;
  return kUngroupedColor;
}

void PointManager::Read(const platform::ContentReader& r) {
  r.GetEnum("appType", appType, {"KVZ", "QDN"});
  r.GetEnum("action", action,
            {"None", "Centre", "Corner", "Penalty", "Out", "ThrowIn", "Offside", "Freekick", "FreekickCenter",
             "FreekickWing", "Exit"});
  r.Get("showAttack", showAttack);
  r.Get("showDefense", showDefense);
  r.Get("ballSize", ballSize);
  r.Get("playerSize", playerSize);
  r.Get("ballColor", ballColor);
  r.Get("ballOwnerColor", ballOwnerColor);
  r.Get("GoalkeeperColor", GoalkeeperColor);
  // A list replaces the colours as a whole; a null result keeps those already held.
  if (const platform::Json* list = r.List("colors")) {
    colors.clear();
    for (const platform::Json& entry : *list) {
      platform::ContentReader e = r.Entry(entry);
      PointColor c;
      e.Get("attackingColor", c.attackingColor);
      e.Get("defendingColor", c.defendingColor);
      std::vector<std::string> names;
      e.Get("fields", names);
      // Names that give None are dropped. A group left without fields is still stored but matches
      // no marker.
      for (const std::string& n : names)
        if (FieldPos f = PlayerPos::StrToFieldPos(n); f != FieldPos::None) c.fields.push_back(f);
      colors.push_back(std::move(c));
    }
  }
}

void PointManager::OnCreate() {
  platform::Engine* engine = platform::Engine::current;
  // Has to return before CollectPoints, which would overwrite the shared lists with the other
  // edition's spots.
  if (!App::Is(appType)) {
    if (engine) engine->Destroy(object());
    return;
  }
  CollectPoints();
}

void PointManager::CollectPoints() {
  // The lists start afresh, so a second run does not add the same spots twice.
  ballPoints = {};
  playerPoints = {};
  std::vector<PointGroup*> groups;
  object().GetComponentsInChildren<PointGroup>(groups, true);
  platform::Engine* engine = platform::Engine::current;
  for (PointGroup* g : groups) {
    // A group below a nested manager belongs to that one and is left for it.
    if (g->FindManager() != this) continue;
    if (auto* ball = g->object().GetComponentInChildren<BallPoint>(true)) ballPoints.push_back(ball->GetData());
    std::vector<PlayerPoint*> points;
    g->object().GetComponentsInChildren<PlayerPoint>(points, true);
    for (PlayerPoint* p : points) playerPoints.push_back(p->GetData());
    // Comes last because the markers sit on or below this object; their data must be in the lists
    // first.
    if (engine) engine->Destroy(g->object());
  }
}
