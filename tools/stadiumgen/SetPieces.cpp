#include "SetPieces.h"

#include <string>
#include <vector>

namespace stadiumgen {

namespace {
using platform::Json;

// One player's marker: named after the field position it is meant for; fields are the
// positions that may take it, best first.
struct Spot {
  const char* name;
  float x, z;
  std::vector<const char*> fields;
};

// One restart kind's layout. Metres; the side taking it defends the goal at x = -52.5 and
// attacks towards +x, its left at +z (a goal kick's defending layout, alone, has the side
// asking on that side while the other one takes the kick at x = +52.5). Every layout has the
// ten outfield spots a full side needs, the taker's among the attackers'.
struct Layout {
  const char* action;
  const char* sortType;
  float ballX, ballZ;
  Spot taker;
  float attackingKeeperX, attackingKeeperZ;
  std::vector<Spot> attacking;
  float defendingKeeperX, defendingKeeperZ;
  std::vector<Spot> defending;
};

// The kick-off: everybody in his own half, the side not kicking off out of the centre circle.
Layout Kickoff() {
  return {"Centre", "Tactical", 0, 0, {"taker", -1, 0, {"CF", "AM", "CM"}}, -50, 0,
          {{"CF", -1.5f, 7.5f, {"CF", "AM", "CM"}},
           {"LW", -6, 22, {"LW", "LM"}},
           {"RW", -6, -22, {"RW", "RM"}},
           {"CM", -12, 6, {"CM", "AM", "DM"}},
           {"CM", -12, -6, {"CM", "DM", "AM"}},
           {"LB", -27, 24, {"LB"}},
           {"CB", -32, 8, {"CB"}},
           {"CB", -32, -8, {"CB", "DM"}},
           {"RB", -27, -24, {"RB"}}},
          51, 0,
          {{"CF", 10.5f, -3, {"CF", "AM"}},
           {"AM", 10.5f, 3.5f, {"AM", "CF", "CM"}},
           {"LM", 12, -22, {"LM", "LW"}},
           {"RM", 12, 22, {"RM", "RW"}},
           {"CM", 16, -7, {"CM", "DM"}},
           {"DM", 16, 7, {"DM", "CM"}},
           {"LB", 28, -22, {"LB"}},
           {"CB", 32, -7, {"CB"}},
           {"CB", 32, 7, {"CB"}},
           {"RB", 28, 22, {"RB"}}}};
}

// The corner from the right of the goal at +x (the +z flag): the tall ones in the box, two
// back; the defenders on the posts and marking, a forward left up.
Layout Corner() {
  return {"Corner", "Position", 52, 33.5f, {"taker", 53, 35.2f, {"LM", "LW", "RM", "RW", "AM", "CM"}}, -38, 0,
          {{"CB", 45, 2, {"CB"}},
           {"CF", 46.5f, -2.5f, {"CF"}},
           {"CF", 44, 5.5f, {"CF", "AM"}},
           {"RW", 47.5f, -7, {"RW", "RM"}},
           {"AM", 41, -3, {"AM", "CM"}},
           {"CM", 36.5f, 8, {"CM", "DM"}},
           {"LB", 26, 22, {"LB"}},
           {"CB", 20, -4, {"CB", "DM"}},
           {"RB", 10, -20, {"RB"}}},
          51.8f, 1,
          {{"RB", 51.5f, 4.5f, {"RB", "RM"}},
           {"LB", 51.5f, -4.5f, {"LB", "LM"}},
           {"CB", 47.5f, 1, {"CB"}},
           {"CB", 46, -3, {"CB"}},
           {"DM", 45.5f, 5, {"DM", "CM"}},
           {"CM", 44.5f, -6.5f, {"CM"}},
           {"RM", 49, 9, {"RM", "RW"}},
           {"AM", 39, 1, {"AM", "CM"}},
           {"LM", 37, -10, {"LM", "LW"}},
           {"CF", 22, 2, {"CF"}}}};
}

// The penalty at the goal at +x: everybody else outside the box and its arc.
Layout Penalty() {
  return {"Penalty", "Position", 41.5f, 0, {"taker", 39.5f, 0, {"CF", "AM", "LW", "RW"}}, -40, 0,
          {{"CF", 33, 8, {"CF", "AM"}},
           {"AM", 33, -8, {"AM", "CM"}},
           {"LW", 34.5f, 14, {"LW", "LM"}},
           {"RW", 34.5f, -14, {"RW", "RM"}},
           {"CM", 31, 2, {"CM"}},
           {"CM", 28, 16, {"CM", "DM"}},
           {"DM", 26, -10, {"DM", "CM"}},
           {"CB", 15, -3, {"CB"}},
           {"RB", 2, -18, {"RB", "LB"}}},
          52.3f, 0,
          {{"RB", 34.5f, 15, {"RB", "RM"}},
           {"LB", 34.5f, -15, {"LB", "LM"}},
           {"CB", 32.5f, 5, {"CB"}},
           {"CB", 32.5f, -5, {"CB"}},
           {"DM", 33.5f, 10.5f, {"DM", "CM"}},
           {"CM", 33.5f, -10.5f, {"CM"}},
           {"RM", 29, 20, {"RM", "RW"}},
           {"LM", 29, -20, {"LM", "LW"}},
           {"AM", 27, 0, {"AM", "CM"}},
           {"CF", 12, 0, {"CF"}}}};
}

// The goal kick from the left of the goal at -x, taken by the keeper with a centre-back wide
// for the short one (the helper's spot comes first); the side asking without the ball presses
// the kick from the other end.
Layout GoalKick() {
  return {"Out", "Positioning", -47, 5, {"GK", -48.5f, 4, {"GK"}}, -48.5f, 4,
          {{"CB", -42, 16, {"CB", "LB"}},
           {"CB", -36, -8, {"CB", "DM"}},
           {"LB", -30, 26, {"LB", "LM"}},
           {"RB", -28, -26, {"RB", "RM"}},
           {"DM", -22, 0, {"DM", "CM"}},
           {"CM", -12, 10, {"CM", "AM"}},
           {"CM", -10, -10, {"CM", "DM"}},
           {"LW", 0, 24, {"LW", "LM"}},
           {"RW", 2, -24, {"RW", "RM"}},
           {"CF", 5, 0, {"CF", "AM"}}},
          -35, 0,
          {{"CF", 28, -6, {"CF"}},
           {"CF", 26, 6, {"CF", "AM"}},
           {"LW", 20, 24, {"LW", "LM"}},
           {"RW", 20, -24, {"RW", "RM"}},
           {"CM", 8, 8, {"CM", "AM"}},
           {"CM", 6, -8, {"CM", "DM"}},
           {"LB", -8, 22, {"LB"}},
           {"CB", -14, 6, {"CB"}},
           {"CB", -14, -6, {"CB", "DM"}},
           {"RB", -8, -22, {"RB"}}}};
}

// The central free kick about 20 m from the goal at +x. The wall is built afterwards from the
// defenders standing nearest its spots.
Layout FreekickCenter() {
  return {"FreekickCenter", "Position", 32.5f, 0, {"taker", 28.5f, 0, {"AM", "CM", "CF"}}, -35, 0,
          {{"CF", 44.5f, -3, {"CF"}},
           {"CF", 44.5f, 4, {"CF", "AM"}},
           {"AM", 43.5f, 9, {"AM", "CM"}},
           {"RW", 45, -9, {"RW", "RM"}},
           {"LW", 40, 13, {"LW", "LM"}},
           {"CM", 33.5f, -6, {"CM"}},
           {"CB", 30, 10, {"CB"}},
           {"DM", 22, -8, {"DM", "CM"}},
           {"CB", 8, 0, {"CB", "LB", "RB"}}},
          51.5f, 0,
          {{"CB", 46, -3, {"CB"}},
           {"CB", 46, 3, {"CB"}},
           {"RB", 45, 9, {"RB"}},
           {"LB", 45, -9, {"LB"}},
           {"DM", 41, -12, {"DM", "CM"}},
           {"CM", 41, 12, {"CM"}},
           {"CM", 40, -5, {"CM", "AM"}},
           {"RM", 40, 5, {"RM", "RW"}},
           {"LM", 38, -15, {"LM", "LW"}},
           {"CF", 20, 0, {"CF"}}}};
}

// The free kick out on the right of the goal at +x (the +z side), crossed in.
Layout FreekickWing() {
  return {"FreekickWing", "Position", 40, 27, {"taker", 37.5f, 29, {"LM", "LW", "AM", "CM"}}, -35, 0,
          {{"CB", 46, 3, {"CB"}},
           {"CF", 46.5f, -2, {"CF"}},
           {"CF", 44, 7, {"CF", "AM"}},
           {"RW", 47, -8, {"RW", "RM"}},
           {"AM", 42, -4, {"AM", "CM"}},
           {"CM", 34, 6, {"CM"}},
           {"LB", 30, 22, {"LB"}},
           {"DM", 22, 0, {"DM", "CM"}},
           {"CB", 8, -5, {"CB", "RB"}}},
          51.8f, 1.5f,
          {{"RB", 47.5f, 9, {"RB", "RM"}},
           {"CB", 47, 3, {"CB"}},
           {"CB", 46.5f, -2, {"CB"}},
           {"LB", 47, -8, {"LB"}},
           {"DM", 43, 5, {"DM", "CM"}},
           {"CM", 42, -4, {"CM"}},
           {"AM", 37, 12, {"AM", "CM"}},
           {"RM", 35, 20, {"RM", "RW"}},
           {"LM", 38, -12, {"LM", "LW"}},
           {"CF", 20, 5, {"CF"}}}};
}

Json At(Json o, float x, float z) {
  o["position"] = Json::array({x, 0.0f, z});
  return o;
}

Json Marker(const std::string& name, float x, float z, Json point) {
  point["type"] = "PlayerPoint";
  return At(Json{{"name", name}, {"components", Json::array({point})}}, x, z);
}

Json Fields(const std::vector<const char*>& fields) {
  Json list = Json::array();
  for (const char* f : fields) list.push_back(f);
  return list;
}

Json Group(const Layout& l) {
  Json children = Json::array();
  children.push_back(At(Json{{"name", "ball"}, {"components", Json::array({Json{{"type", "BallPoint"}}})}}, l.ballX,
                        l.ballZ));
  children.push_back(Marker(l.taker.name, l.taker.x, l.taker.z,
                            {{"isAttacking", true}, {"isBallOwner", true}, {"fields", Fields(l.taker.fields)}}));
  children.push_back(Marker("GK", l.attackingKeeperX, l.attackingKeeperZ, {{"isAttacking", true}, {"isGoalkeeper", true}}));
  for (const Spot& s : l.attacking)
    children.push_back(Marker(s.name, s.x, s.z, {{"isAttacking", true}, {"fields", Fields(s.fields)}}));
  children.push_back(Marker("GK", l.defendingKeeperX, l.defendingKeeperZ, {{"isGoalkeeper", true}}));
  for (const Spot& s : l.defending) children.push_back(Marker(s.name, s.x, s.z, {{"fields", Fields(s.fields)}}));
  return Json{{"name", l.action},
              {"components", Json::array({Json{{"type", "PointGroup"}, {"action", l.action}, {"sortType", l.sortType}}})},
              {"children", children}};
}

// The laying-out view's colours: back line, midfield and forwards.
Json Colors() {
  auto entry = [](const char* attacking, const char* defending, std::vector<const char*> fields) {
    return Json{{"attackingColor", attacking}, {"defendingColor", defending}, {"fields", Fields(fields)}};
  };
  return Json::array({entry("E04A3A", "3A6FE0", {"CB", "LB", "RB"}), entry("F08A3A", "3AB0E0", {"DM", "CM", "LM", "RM", "AM"}),
                      entry("F0C83A", "7A3AE0", {"LW", "RW", "CF"})});
}
}  // namespace

Json SetPieceSpots(const char* appType) {
  Json groups = Json::array();
  for (const Layout& l : {Kickoff(), Corner(), Penalty(), GoalKick(), FreekickCenter(), FreekickWing()})
    groups.push_back(Group(l));
  Json manager{{"type", "PointManager"},
               {"appType", appType},
               {"action", "Corner"},
               {"showAttack", true},
               {"showDefense", true},
               {"ballSize", 0.11f},
               {"playerSize", 0.4f},
               {"ballColor", "FFFFFF"},
               {"ballOwnerColor", "FFD800"},
               {"GoalkeeperColor", "1AE64D"},
               {"colors", Colors()}};
  return Json{{"name", std::string("SetPieces") + appType}, {"components", Json::array({manager})}, {"children", groups}};
}

}  // namespace stadiumgen
