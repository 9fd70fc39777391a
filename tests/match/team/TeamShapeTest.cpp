#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "data/GoalInfo.h"
#include "data/TeamInfo.h"
#include "data/TeamMatchStats.h"
#include "footballers/player/AIFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/team/PD.h"
#include "match/team/PositionManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {

// The home side attacks the goal at x = 52.5 (its own is at x = -52.5), the away side the other
// way; the scene's line data is replaced by known values.
class TeamShapeTest : public AIFixture {
 protected:
  void SetUp() override {
    AIFixture::SetUp();
    ASSERT_NE(PD::current, nullptr) << "the match scene has its line data";
    PD::current->positionsA = {Line(MainPos::DF, 0.6f, 20, 50, 0), Line(MainPos::MF, 0.7f, 35, 70, 10),
                               Line(MainPos::FW, 0.8f, 50, 85, 20)};
    PD::current->positionsD = {Line(MainPos::DF, 0.5f, 11, 40, 10), Line(MainPos::MF, 0.6f, 22, 55, 15),
                               Line(MainPos::FW, 0.6f, 34, 70, 30)};
    for (Team* t : Team::teams) {
      t->info = std::make_shared<TeamInfo>();
      t->info->offensivePos = Sliders(0);
      t->info->defensivePos = Sliders(0);
    }
  }
  static PositionData Line(MainPos pos, float rate, float least, float most, float start) {
    PositionData d;
    d.position = pos;
    d.moveRate = rate;
    d.minMoveDistance = least;
    d.maxMoveDistance = most;
    d.moveStartDistance = start;
    d.minCloserRate = d.maxCloserRate = 1;
    d.slidingRate = d.slidingWingRate = 0.3f;
    return d;
  }
  static List<PositioningData> Sliders(float backLine) {
    return {{"def", MainPos::DF, backLine, 0}, {"mid", MainPos::MF, 0, 0}, {"fwd", MainPos::FW, 0, 0}};
  }
  // No line goes beyond the rival's back line: out of the way at its goal line.
  void FarRivalLine() { away().pm->lineD->SetPosition(away().goal->position); }
  // The home side's back line distance from its goal line with the ball at x on a footballer
  // of the side that has it.
  float BackLine(float x, bool homeHasIt) {
    for (Team* t : Team::teams) t->players.clear();
    Place(home(), {-40, 0, 0}, {1, 0, 0}, FieldPos::CB);
    Place(away(), {40, 0, 0}, {-1, 0, 0}, FieldPos::CB);
    Player& owner = Place(homeHasIt ? home() : away(), {x, 0, 0}, homeHasIt ? Vector3(1, 0, 0) : Vector3(-1, 0, 0));
    GiveBall(owner);
    system().ContinueGame();
    FarRivalLine();
    // A new situation, not a slow ball near the last one: no held attack point.
    home().pm->attackPoints.fill(Vector3(1000, 0, 0));
    home().pm->DoUpdate();
    return home().pm->LineDistance(MainPos::DF);
  }
};

TEST_F(TeamShapeTest, LineDistancesFollowTheAttackWithinTheirBounds) {
  PositionData d = Line(MainPos::DF, 0.5f, 11, 40, 10);
  d.minCloserRate = 0.7f;
  d.maxCloserRate = 1.05f;
  struct Case {
    float attack, line, closer;
  } cases[] = {{0, 11, 0.7f}, {20, 15, 0.7f}, {52.5f, 31.25f, 0.7f}, {84, 40, 0.84f}, {105, 40, 1.05f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(d.GetMoveDistance(c.attack), c.line) << c.attack;
    EXPECT_FLOAT_EQ(d.GetCloserDistance(c.attack, 105), c.closer) << c.attack;
  }
}

// The back line stands higher when the side has the ball than when the rival has it at the same
// spot, climbs as the ball goes up the pitch, stays 2 m behind the ball when defending, never
// comes nearer its goal than its minimum, and each slider unit moves it 2 m further up.
TEST_F(TeamShapeTest, TheBackLineMovesUpInAttackAndDropsInDefenceBySliders) {
  struct Case {
    float ballX;
    bool homeHasIt;
    float slider;
  } cases[] = {{-40, true, 0}, {10, true, 0}, {10, true, 2},  {10, false, 0},
               {10, false, 1.5f}, {-35, false, 0}, {-50, false, 0}};
  float lastAttacking = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ballX << (c.homeHasIt ? " attacking" : " defending") << " slider " << c.slider);
    List<PositioningData>& sliders = c.homeHasIt ? home().info->offensivePos : home().info->defensivePos;
    sliders = Sliders(c.slider);
    float line = BackLine(c.ballX, c.homeHasIt);
    float d = home().goal->DistanceX(ball().position());
    float expected = c.homeHasIt ? std::clamp(d * 0.6f, 20.0f, 50.0f) + 2 * c.slider
                                 : std::max(std::min(std::clamp((d + 10) * 0.5f, 11.0f, 40.0f) + 2 * c.slider, d - 2), 11.0f);
    EXPECT_NEAR(line, expected, 0.01f) << d << " m from goal";
    if (!c.homeHasIt) {
      EXPECT_LE(line, std::max(d - 2, 11.0f) + 0.01f);
    }
    sliders = Sliders(0);
    if (c.homeHasIt && c.slider == 0) {
      EXPECT_GT(line, lastAttacking);
      lastAttacking = line;
      EXPECT_GT(line, BackLine(c.ballX, false)) << "the same spot, the rival on the ball";
    }
  }
}

// Every outfield player's target lies on his line, across the pitch by his slot.
TEST_F(TeamShapeTest, TargetsLieOnTheLinesAcrossByTheSlots) {
  Player& cb = Place(home(), {-40, 0, 0}, {1, 0, 0}, FieldPos::CB);
  Player& lm = Place(home(), {-10, 0, -20}, {1, 0, 0}, FieldPos::LM);
  Player& cf = Place(home(), {10, 0, 0}, {1, 0, 0}, FieldPos::CF);
  Player& owner = Place(away(), {0, 0, 0}, {-1, 0, 0});
  cb.tactics.point = {-40, 0, 4};
  lm.tactics.point = {-10, 0, home().directions().left.z * 25};
  cf.tactics.point = {10, 0, -3};
  GiveBall(owner);
  system().ContinueGame();
  PositionManager& pm = *home().pm;
  FarRivalLine();
  pm.DoUpdate();
  for (Player* p : {&cb, &lm, &cf}) {
    SCOPED_TRACE(ToString(p->tactics.fieldPos));
    EXPECT_NEAR(p->action.positioningPoint.x, pm.GetLine(p->tactics.mainPos)->position().x, 0.01f);
    EXPECT_EQ(p->action.positioningPoint.y, 0);
  }
  EXPECT_LT(pm.LineDistance(MainPos::DF), pm.LineDistance(MainPos::MF));
  EXPECT_LT(pm.LineDistance(MainPos::MF), pm.LineDistance(MainPos::FW));
  EXPECT_GT(std::fabs(lm.action.positioningPoint.z), 15) << "the wide man keeps his width";
  EXPECT_EQ(pm.GetWingSide(lm.action.positioningPoint), Side::Left);
}

// A side presses again no sooner than its difficulty allows: 0.5 s amateur, 0.4 s semi-pro,
// 0.3 s pro; in between a nearer team-mate waits.
TEST_F(TeamShapeTest, PressersAreRenewedNoSoonerThanTheDifficultyAllows) {
  struct Case {
    Difficulty difficulty;
    float period;
  } cases[] = {{Difficulty::Amateur, 0.5f}, {Difficulty::SemiPro, 0.4f}, {Difficulty::Professional, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    GameSettings::data->difficulty = c.difficulty;
    for (Team* t : Team::teams) t->players.clear();
    Player& attacker = Place(home(), {0, 0, 0}, {1, 0, 0});
    Player& first = Place(away(), {9, 0, 2}, {-1, 0, 0});
    Player& second = Place(away(), {25, 0, 12}, {-1, 0, 0});
    GiveBall(attacker);
    system().ContinueGame();
    away().pressPlayerSelectTime = -100;
    away().pm->DoUpdate();
    ASSERT_EQ(away().press1Player, &first);
    float chosen = away().pressPlayerSelectTime;
    second.SetPosition({4, 0, 0});
    float switched = -1;
    for (int i = 0; i < 60 && switched < 0; ++i) {
      Frames(1);
      away().pm->DoUpdate();
      if (away().press1Player == &second) switched = static_cast<float>(platform::Time::time());
    }
    ASSERT_GT(switched, 0) << "the nearer one takes over";
    EXPECT_GT(switched - chosen, c.period);
    EXPECT_LT(switched - chosen, c.period + 3 * kStep);
  }
}

// Near its goal the defending side puts a stopper on the way from the ball to the goal: the
// nearest to 65 % of that way who is neither the keeper nor the presser, unless a team-mate
// already stands in that corridor. He runs there.
TEST_F(TeamShapeTest, AStopperStandsBetweenTheBallAndTheGoal) {
  Player& attacker = Place(home(), {25, 0, 5}, {1, 0, 0});
  Player& presser = Place(away(), {24, 0, -3}, {-1, 0, 0});
  Player& stopper = Place(away(), {40, 0, 12}, {-1, 0, 0}, FieldPos::CB);
  Player& wide = Place(away(), {30, 0, -25}, {-1, 0, 0}, FieldPos::RB);
  Keeper(away(), {51, 0, 0});
  GiveBall(attacker);
  system().ContinueGame();
  away().pressPlayerSelectTime = away().stopperPlayerSelectTime = -100;
  away().pm->DoUpdate();
  ASSERT_EQ(away().press1Player, &presser);
  ASSERT_EQ(away().stopperPlayer, &stopper);
  EXPECT_EQ(stopper.action.action, PlayerAction::Stopper);
  EXPECT_NE(wide.action.action, PlayerAction::Stopper);
  Vector3 goal = VectorXZ::XZ(away().goal->position);
  Vector3 point = away().GetStopperPoint();
  Vector3 ballPoint = ball().positionXZ();
  EXPECT_NEAR(VectorXZ::Distance(goal, point), 0.65f * VectorXZ::Distance(goal, ballPoint), 0.6f);
  instead = [&] { stopper.DoUpdate(); };
  RunUntil([&] { return VectorXZ::Distance(stopper.position(), point) < 1.5f; }, 5);
  Vector3 toGoal = VectorXZ::Normalize(goal - ballPoint);
  Vector3 off = stopper.position() - ballPoint;
  float along = off.x * toGoal.x + off.z * toGoal.z;
  EXPECT_GT(along, 5) << "goal-side of the ball";
  EXPECT_LT(VectorXZ::Magnitude(off - toGoal * along), 1.5f) << "on the way to goal";
}

TEST_F(TeamShapeTest, NoStopperWhenTheCorridorIsGuardedOrTheBallFarOrTheSideAmateur) {
  struct Case {
    const char* name;
    Vector3 ball;
    bool guard;
    Difficulty difficulty;
  } cases[] = {
      {"a team-mate in the corridor", {25, 0, 5}, true, Difficulty::Professional},
      {"40 m or more from the goal line", {10, 0, 5}, false, Difficulty::Professional},
      {"an amateur side", {25, 0, 5}, false, Difficulty::Amateur},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings::data->difficulty = c.difficulty;
    for (Team* t : Team::teams) t->players.clear();
    Player& attacker = Place(home(), c.ball, {1, 0, 0});
    Place(away(), c.ball + Vector3(-1, 0, -8), {-1, 0, 0});
    Place(away(), c.guard ? Vector3(36, 0, 3) : Vector3(40, 0, 12), {-1, 0, 0}, FieldPos::CB);
    if (c.guard) Place(away(), c.ball + Vector3(3.5f, 0, -0.5f), {-1, 0, 0}, FieldPos::DM);
    GiveBall(attacker);
    system().ContinueGame();
    away().stopperPlayerSelectTime = -100;
    away().DefineStopperPlayer();
    EXPECT_EQ(away().stopperPlayer, nullptr);
  }
}

// Helpers: those whose targets lie near the attack, at most the limit, never two of one field
// position, never the keeper or the man on the ball.
TEST_F(TeamShapeTest, HelpersOfferThemselvesOnePerFieldPosition) {
  Player& owner = Place(home(), {0, 0, 0}, {1, 0, 0});
  Player& lm1 = Place(home(), {5, 0, 10}, {1, 0, 0}, FieldPos::LM);
  Player& lm2 = Place(home(), {6, 0, 11}, {1, 0, 0}, FieldPos::LM);
  Player& cm = Place(home(), {-12, 0, -8}, {1, 0, 0}, FieldPos::CM);
  Player& far = Place(home(), {-30, 0, 0}, {1, 0, 0}, FieldPos::CB);
  Player& keeper = Keeper(home(), {-50, 0, 0});
  for (Player* p : home().players) p->action.positioningPoint = p->position();
  GiveBall(owner);
  system().ContinueGame();
  home().helperPlayerSelectTime = -100;
  home().SelectHelperPlayers(3);
  std::vector<Player*> helpers = home().helperPlayers;
  EXPECT_EQ(helpers, (std::vector<Player*>{&lm1, &cm}));
  EXPECT_TRUE(std::find(helpers.begin(), helpers.end(), &lm2) == helpers.end()) << "a second left midfielder";
  EXPECT_TRUE(std::find(helpers.begin(), helpers.end(), &far) == helpers.end()) << "30 m off";
  EXPECT_TRUE(std::find(helpers.begin(), helpers.end(), &keeper) == helpers.end());
  lm1.SetPosition({40, 0, 30});
  home().SelectHelperPlayers(1);
  EXPECT_EQ(home().helperPlayers, helpers) << "renewed no sooner than half a second";
}

// Four defenders make five targets, one per gap from the left touchline to the right, the
// outer two on the wings; nearest the ball first; none beyond the offside line.
TEST_F(TeamShapeTest, EscapeTargetsLieInTheGapsOfTheBackLine) {
  Player& owner = Place(home(), {20, 0, 0}, {1, 0, 0});
  for (float z : {-15.0f, -5.0f, 5.0f, 15.0f}) {
    Player& d = Place(away(), {40, 0, z}, {-1, 0, 0}, FieldPos::CB);
    d.action.positioningPoint = d.position();
  }
  away().pm->lineD->SetPosition({40, 0, 0});
  home().OnTacticsChanged();
  GiveBall(owner);
  system().ContinueGame();
  std::vector<EscapePoint> targets = home().CreateEscapePoints();
  ASSERT_EQ(targets.size(), 5u);
  std::set<int> ids;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const EscapePoint& e = targets[i];
    ids.insert(e.id);
    EXPECT_EQ(e.side, e.id == 1 ? Side::Left : e.id == 5 ? Side::Right : Side::Center) << e.id;
    EXPECT_EQ(e.radius, e.isWing() ? 25 : 10);
    EXPECT_LE(e.passPoint.x, 40 - 0.3f + 1e-3f) << "onside";
    if (i > 0) {
      EXPECT_GE(VectorXZ::Distance(ball().position(), e.passPoint),
                VectorXZ::Distance(ball().position(), targets[i - 1].passPoint));
    }
  }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5}));
  auto byId = [&](int id) { return *std::find_if(targets.begin(), targets.end(), [&](auto& e) { return e.id == id; }); };
  EXPECT_EQ(home().pm->GetWingSide(byId(1).passPoint), Side::Left);
  EXPECT_NEAR(byId(3).passPoint.z, 0, 0.01f) << "between the two middle defenders";
  for (Team* t : Team::teams) t->players.clear();
  EXPECT_TRUE(home().CreateEscapePoints().empty()) << "no rival defender, no targets";
}

// The pause before a footballer renews his target lies between a fifth of T and T, with T the
// base (50 s, 100 s far off his slot) over slot rating × positioning / overall, never under 1,
// and at most 1.5 s: an overall of 0 or a slot rating of 0 leaves the longest pause.
TEST_F(TeamShapeTest, TheRepositioningPauseFollowsRatingsAndNeverDividesByZero) {
  struct Case {
    int ovr, slot, positioning;
    float t;
  } cases[] = {
      {80, 80, 99, 50.0f / 99},      // in his place, a good reader of play
      {70, 60, 99, 50.0f / (60.0f * 99 / 70)},
      {80, 60, 90, 100.0f / (60.0f * 90 / 80) > 1.5f ? 1.5f : 100.0f / (60.0f * 90 / 80)},
      {0, 60, 90, 1.5f},
      {70, 0, 90, 1.5f},
      {75, 75, 1, 1.5f},
  };
  Player& p = Place(home(), {-20, 0, 0}, {1, 0, 0}, FieldPos::CB);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ovr << " " << c.slot << " " << c.positioning);
    p._data->ovr = c.ovr;
    p._data->attributes->positioning = c.positioning;
    p.tactics.ovr = c.slot;
    float low = 1e9f, high = 0;
    for (int i = 0; i < 300; ++i) {
      p.UpdatePositioningTime();
      float wait = p.action.positioningTime - static_cast<float>(platform::Time::time());
      low = std::min(low, wait), high = std::max(high, wait);
    }
    EXPECT_GE(low, c.t / 5 - 0.011f);
    EXPECT_LE(high, c.t + 1e-4f);
    EXPECT_GT(high, c.t * 0.8f);
  }
}

}  // namespace

namespace {

// A slow ball keeps a role's attack point while it stays near it; a fast one is followed.
TEST_F(TeamShapeTest, ASlowBallKeepsTheHeldAttackPointOfARole) {
  struct Case {
    PlayerAction role;
    float speed, moved;
    bool held;
  } cases[] = {
      {PlayerAction::Positioning, 3, 2.5f, true},  {PlayerAction::Positioning, 3, 3.5f, false},
      {PlayerAction::Positioning, 4.5f, 1, false}, {PlayerAction::Press1, 2, 0.8f, true},
      {PlayerAction::Press1, 2, 1.5f, false},      {PlayerAction::Helper, 3.5f, 0.5f, false},
      {PlayerAction::GoalKeeping, 0.5f, 0.4f, true}, {PlayerAction::GoalKeeping, 1.5f, 0.4f, false},
  };
  system().ContinueGame();
  PositionManager& pm = *home().pm;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << ToString(c.role) << " at " << c.speed << " m/s, " << c.moved << " m");
    ball().ResetPosition({0, ball().radius, 0});
    ball().SetState(BallState::Free);
    pm.attackPoints.fill(Vector3(1000, 0, 0));
    Vector3 first = pm.GetAttackPoint(c.role);
    ball().ResetPosition({c.moved, ball().radius, 0});
    ball().SetState(BallState::Free);
    ball().SetBodyVelocity({c.speed, 0, 0});
    ball().shot->moveDirectionXZ = {1, 0, 0};
    ASSERT_NEAR(pm.GetAttackSpeed(), c.speed, 0.01f);
    Vector3 now = pm.GetAttackPoint(c.role);
    EXPECT_NEAR(now.x, c.held ? first.x : c.moved, 1e-3f);
  }
}

// The attack as a team sees it: the dribbler and his ball, its wing, zone and distance from the
// goal he attacks, and the way there.
TEST_F(TeamShapeTest, TheAttackTellsWhoWhereHowFarAndWhichWay) {
  Player& dribbler = Place(away(), {-30, 0, home().directions().left.z * 20}, {-1, 0, 0});
  GiveBall(dribbler);
  system().ContinueGame();
  AttackInfo a = home().pm->GetAttack();
  EXPECT_EQ(a.player, &dribbler);
  EXPECT_NEAR(a.point.x, ball().position().x, 1e-3f);
  EXPECT_EQ(a.side, Side::Left) << "on the home side's left";
  EXPECT_EQ(a.level, 2) << "the second zone from the home goal";
  EXPECT_NEAR(a.distance, home().goal->DistanceX(ball().position()), 1e-3f);
  EXPECT_LT(a.direction.x, -0.5f) << "towards the home goal";
  EXPECT_NEAR(glm::length(a.direction), 1, 1e-4f);
  EXPECT_NEAR(home().pm->DistanceToAttack(ball().positionXZ() + Vector3(3, 0, 4)), 5, 1e-3f);
  Player& mate = Place(home(), {-40, 0, 0}, {1, 0, 0});
  EXPECT_FLOAT_EQ(mate.GetPressDistance(1.5f, 7), 1.5f) << "pressed tight near his own goal";
  dribbler.SetPosition({40, 0, 0});
  GiveBall(dribbler);
  EXPECT_NEAR(mate.GetPressDistance(1.5f, 7), home().pm->GetAttackDistance() * 7 / 105, 1e-3f) << "looser far out";
  EXPECT_GT(mate.GetPressDistance(1.5f, 7), 5.5f);
}

// A standing attacker: the press point stays finite (no division by his speed of 0) and lies just
// goal-side of him, on his way to the goal he attacks.
TEST_F(TeamShapeTest, APresserOfAStandingAttackerAimsJustGoalSideOfHim) {
  Player& attacker = Place(home(), {20, 0, 0}, {1, 0, 0});
  Player& presser = Place(away(), {32, 0, 4}, {-1, 0, 0});
  GiveBall(attacker);
  system().ContinueGame();
  instead = [&] { presser.DoUpdate(); };
  Frames(30);
  ASSERT_EQ(presser.action.action, PlayerAction::Press1);
  ASSERT_TRUE(std::isfinite(presser.pressTarget.x) && std::isfinite(presser.pressTarget.z));
  Vector3 ballPoint = ball().positionXZ();
  float ahead = presser.pressTarget.x - ballPoint.x;
  EXPECT_GT(ahead, 0.5f) << "goal-side";
  EXPECT_LT(ahead, 4) << "close to him";
  EXPECT_LT(std::fabs(presser.pressTarget.z - ballPoint.z), 1) << "on his way to goal";
}

}  // namespace

namespace {

// From the second half a pro computer side that is not ahead plays its midfield and forward
// lines 3 m further up; a side ahead, a semi-pro one or the first half keeps them.
TEST_F(TeamShapeTest, AProSideNotAheadLateInTheMatchPushesItsMidfieldAndForwardsUp) {
  struct Case {
    const char* name;
    Difficulty difficulty;
    int minute, ownGoals, rivalGoals;
    float verValue;
  } cases[] = {
      {"pro, level in the second half", Difficulty::Professional, 50, 0, 0, 1.5f},
      {"pro, behind", Difficulty::Professional, 70, 0, 1, 1.5f},
      {"pro, ahead", Difficulty::Professional, 70, 1, 0, 0},
      {"pro, first half", Difficulty::Professional, 30, 0, 0, 0},
      {"semi-pro, behind", Difficulty::SemiPro, 70, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings::data->difficulty = c.difficulty;
    system().SetMinutes(c.minute);
    for (Team* t : Team::teams) t->stats = std::make_shared<TeamMatchStats>();
    for (int i = 0; i < c.ownGoals; ++i) away().stats->goals.push_back(std::make_shared<GoalInfo>());
    for (int i = 0; i < c.rivalGoals; ++i) home().stats->goals.push_back(std::make_shared<GoalInfo>());
    away().info->offensivePos = Sliders(0.5f);
    away().pm->UpdateAITactics();
    const List<PositioningData>& sliders = away().info->offensivePos;
    EXPECT_EQ(sliders[0].verValue, 0.5f) << "the back line keeps its slider";
    EXPECT_EQ(sliders[1].verValue, c.verValue);
    EXPECT_EQ(sliders[2].verValue, c.verValue);
  }
}

// With positioning off everybody's target is where he stands, but the roles are still given.
TEST_F(TeamShapeTest, WithPositioningOffTargetsAreWhereTheyStandButRolesStay) {
  Player& attacker = Place(home(), {10, 0, 0}, {1, 0, 0});
  Player& presser = Place(away(), {16, 0, 2}, {-1, 0, 0});
  Player& other = Place(away(), {30, 0, -12}, {-1, 0, 0}, FieldPos::CB);
  GiveBall(attacker);
  system().ContinueGame();
  away().positioningActive = false;
  away().pressPlayerSelectTime = -100;
  away().pm->DoUpdate();
  EXPECT_EQ(other.action.positioningPoint, other.position());
  EXPECT_EQ(presser.action.action, PlayerAction::Press1);
}

}  // namespace
