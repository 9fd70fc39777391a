/*
 * Checks a footballer's basic behaviour on a real pitch: how he stands and faces, how he sees the
 * ball, how he presses, his tactical zone, body contacts and where he meets a moving ball. Make
 * creates the players, while PlaceBall or a hit sets the ball. Many tests walk a table of cases
 * whose expected numbers spell out the rule. Teams, pitch and settings are static state shared by
 * all of them, so a test that puts its own players into a team takes them out again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/players/PlayerAttributes.h"
#include "footballers/CharacterMotor.h"
#include "footballers/body/BodyFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "data/GameSettings.h"
#include "foundation/geometry/Geom.h"
#include "match/field/AreaData.h"
#include "match/team/PositionManager.h"

using namespace platform;

namespace {

class BasePlayerTest : public BodyFixture {
 protected:
  // Creates the attributes along with the record, because the condition is stored there and not in
  // the record itself.
  static Ref<PlayerData> Record(Foot foot, int condition, const std::string& name = "Ben Ardley") {
    auto d = std::make_shared<PlayerData>();
    d->name2 = name;
    d->foot = foot;
    d->attributes = std::make_shared<PlayerAttributes>();
    d->attributes->condition = condition;
    return d;
  }
  // The raw point stays at the origin unless a case gives one, so tests that care only about the
  // position name can leave it out.
  static PlayerTactics Slot(MainPos main, FieldPos field, Vector3 rawPoint = Vector3(0)) {
    PlayerTactics t;
    t.mainPos = main;
    t.fieldPos = field;
    t.rawPoint = rawPoint;
    return t;
  }
  static void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float eps = 1e-4f) {
    EXPECT_LT(glm::length(a - b), eps) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
  }
};

TEST_F(BasePlayerTest, HeStandsOnTheGroundAndFacesAlongIt) {
  Player& p = Make({0, 0, 0});
  // The height is dropped: a y of 2 becomes 0.
  p.SetPosition({3, 2, 4});
  EXPECT_EQ(p.transform().position(), Vector3(3, 0, 4));
  // This moves the transform directly, past SetPosition, so the root really is 0.4 above the
  // ground while position() still reports the ground point.
  p.transform().SetPosition({3, 0.4f, 4});
  EXPECT_EQ(p.position(), Vector3(3, 0, 4)) << "an animation lifting the root changes nothing";
  p.SetDirection({0, 5, -2});
  ExpectNear(p.direction(), {0, 0, -1}, "direction");
  // A purely vertical direction has no part along the ground to turn to, so the last facing must
  // survive.
  p.SetDirection(Vector3(0, 3, 0));
  ExpectNear(p.direction(), {0, 0, -1}, "a vertical direction leaves the facing");
  // The second point is a place to look at, not a direction: from (-6, 0, 2) towards (-6, 0, 12)
  // he faces along +z. The motor keeps that point as well.
  p.ResetPosition({-6, 1, 2}, {-6, 0, 12});
  EXPECT_EQ(p.position(), Vector3(-6, 0, 2));
  ExpectNear(p.direction(), {0, 0, 1}, "looks at the look point");
  EXPECT_EQ(p.motor->lookPoint(), Vector3(-6, 0, 12));
  // The back point lies 0.3 behind him: facing +z from z 2, that is z 1.7.
  ExpectNear(p.backPoint(), {-6, 0, 1.7f}, "back point");
}

TEST_F(BasePlayerTest, TheBallAsHeSeesIt) {
  Player& p = Make({0, 0, 0});
  p.SetDirection({1, 0, 0});
  // The shot point is the ball's place on the ground, held to at most 1 from the player. A ball at
  // (0.5, 0.5) is about 0.71 away and stays where it is, while one 5 away is pulled in to 1.
  struct Case {
    Vector3 ball;
    Vector3 ballDirection;
    Vector3 shotPoint;
    bool inView60;
  } cases[] = {
      {{0, 0.11f, 0}, {1, 0, 0}, {0, 0, 0}, true},  // at his feet: his own facing
      {{0.5f, 0.11f, 0.5f}, glm::normalize(Vector3(1, 0, 1)), {0.5f, 0, 0.5f}, true},
      {{0, 0.11f, 5}, {0, 0, 1}, {0, 0, 1}, false},
      {{-4, 2, 0}, {-1, 0, 0}, {-1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    PlaceBall(c.ball);
    std::string what = "ball at " + std::to_string(c.ball.x) + ", " + std::to_string(c.ball.z);
    ExpectNear(p.ballDirection(), c.ballDirection, what);
    ExpectNear(p.shotPoint(), c.shotPoint, what);
    // The angle counts to each side of his facing: along +x, the ball at (0.5, 0.5) is 45 degrees
    // off and inside 60, while the one on the z axis is 90 degrees off and outside.
    EXPECT_EQ(p.BallInViewArea(60), c.inView60) << what;
  }
  PlaceBall({3, 1.5f, 0});
  // The first limit is the distance along the ground and the second the height. The ball is 3 away
  // and 1.5 high, so each failing case below breaks just one of them.
  EXPECT_TRUE(p.BallInArea(4, 2));
  EXPECT_FALSE(p.BallInArea(4, 1.4f));
  EXPECT_FALSE(p.BallInArea(2.9f, 2));
  EXPECT_TRUE(p.BallInViewArea(30, 4));
  EXPECT_FALSE(p.BallInViewArea(30, 2.9f));
}

// He covers a share of the distance given by his position, but never comes closer than the
// minimum. A centre back 2.5 away would move 0.3 of it, 0.75, but only 0.5 is left before the
// minimum of 2. The keeper does not follow at all.
TEST_F(BasePlayerTest, AFollowPointKeepsHisDistanceToTheTarget) {
  Player& p = Make({0, 0, 0});
  struct Case {
    MainPos main;
    FieldPos field;
    float distance;
    float minDistance;
    float moved;
  } cases[] = {
      {MainPos::MF, FieldPos::CM, 0.5f, 1, 0},      // already closer than the minimum
      {MainPos::FW, FieldPos::CF, 10, 2, 1},        // k 0.1
      {MainPos::DF, FieldPos::CB, 2.5f, 2, 0.5f},   // 0.75 would bring him inside the minimum
      {MainPos::DF, FieldPos::CB, 10, 2, 3},        // k 0.3
      {MainPos::MF, FieldPos::CM, 10, 2, 5},        // k 0.5
      {MainPos::MF, FieldPos::LM, 10, 2, 6},        // a winger: k 0.6
      {MainPos::GK, FieldPos::GK, 10, 2, 0},
  };
  // A start away from the origin shows that the result is a point on the pitch and not an offset
  // from the start.
  Vector3 start{4, 0, -3};
  for (const Case& c : cases) {
    p.SetTactics(Slot(c.main, c.field), false);
    Vector3 target = start + Vector3(0, 0, c.distance);
    Vector3 point = p.GetFollowPoint(start, target, c.minDistance);
    ExpectNear(point, start + Vector3(0, 0, c.moved), std::string(ToString(c.field)) + " " + std::to_string(c.distance));
  }
}

TEST_F(BasePlayerTest, PressTimeFollowsDifficultyAndTheFirstPresser) {
  Player& presser = Make({0, 0, 0}, false, Team::computerTeam);
  Player& p = Make({10, 0, 0}, false, Team::computerTeam);
  // The target is 5 away from the presser, so he counts as still on his way. The last check moves
  // it to 1.5, which counts as arrived.
  presser.pressTarget = {0, 0, 5};
  // The player stands at x 10, so the ball at x 12 is 2 away and the one at x 20 is 10 away. The
  // long time of 2 needs a first presser on his way and a near ball, while the amateur level gives
  // 0.5 under the same conditions.
  struct Case {
    Difficulty difficulty;
    bool firstPresser;
    Vector3 ball;
    float time;
  } cases[] = {
      {Difficulty::Amateur, true, {12, 0.11f, 0}, 0.5f},
      {Difficulty::Professional, true, {12, 0.11f, 0}, 2},
      {Difficulty::Professional, true, {20, 0.11f, 0}, 1},   // he is far from the ball
      {Difficulty::Professional, false, {12, 0.11f, 0}, 1},  // nobody presses first
      {Difficulty::SemiPro, true, {12, 0.11f, 0}, 2},
  };
  for (const Case& c : cases) {
    GameSettings::data->difficulty = c.difficulty;
    Team::computerTeam->press1Player = c.firstPresser ? &presser : nullptr;
    PlaceBall(c.ball);
    EXPECT_FLOAT_EQ(p.GetPressTime(), c.time) << ToString(c.difficulty) << " " << c.firstPresser << " " << c.ball.x;
  }
  presser.pressTarget = {0, 0, 1.5f};
  Team::computerTeam->press1Player = &presser;
  ball().ResetPosition({12, 0.11f, 0});
  EXPECT_FLOAT_EQ(p.GetPressTime(), 1) << "the first presser is at his target";
  // The team is shared static state, so it must not keep a pointer to a player made for this test.
  Team::computerTeam->press1Player = nullptr;
}

TEST_F(BasePlayerTest, PressSpeedByTheRivalsZoneFacingAndDifficulty) {
  Team& team = *Team::computerTeam;
  ASSERT_NE(team.goal, nullptr);
  ASSERT_NE(team.pm, nullptr);
  // The zone of a point can be looked up only once the areas exist, and they are defined here just
  // when the team has none yet.
  if (team.pm->areas.empty()) team.pm->DefineAreas();
  Player& p = Make({0, 0, 0}, false, &team);
  Player& rival = Make({0, 0, 0}, false, team.rivalTeam);
  // Positions and facings are built from the goal's own directions, so the cases hold whichever
  // end the team defends.
  GoalDirections d = team.goal->directions;
  Vector3 ownHalf = team.goal->position + d.forward * 30.0f;   // zone 2 of 6
  Vector3 theirHalf = team.goal->position + d.forward * 80.0f;  // zone 5
  // The rate is highest, 0.95, when the rival is in the team's own half and heads for its goal.
  // About 27 degrees off still counts as heading there, 90 does not. Lower levels take something
  // off: facing away in the far half gives 0.8 for Professional, 0.75 for SemiPro and 0.7 for
  // Amateur.
  struct Case {
    Vector3 at;
    Vector3 facing;
    Difficulty difficulty;
    float rate;
  } cases[] = {
      {ownHalf, d.back, Difficulty::Professional, 0.95f},
      {ownHalf, d.back, Difficulty::Amateur, 0.85f},
      {ownHalf, d.left, Difficulty::Professional, 0.85f},  // 90 degrees off: not at the goal
      {ownHalf, glm::normalize(d.back * 2.0f + d.left), Difficulty::Professional, 0.95f},
      {theirHalf, d.back, Difficulty::Professional, 0.85f},
      {theirHalf, d.forward, Difficulty::Professional, 0.8f},
      {theirHalf, d.forward, Difficulty::Amateur, 0.7f},
      {theirHalf, d.forward, Difficulty::SemiPro, 0.75f},
  };
  for (const Case& c : cases) {
    GameSettings::data->difficulty = c.difficulty;
    rival.SetPosition(c.at);
    rival.SetDirection(c.facing);
    EXPECT_FLOAT_EQ(p.GetPressSpeed(rival), c.rate)
        << "zone " << team.pm->GetAreaLevel(c.at) << " " << ToString(c.difficulty);
  }
}

TEST_F(BasePlayerTest, ASoloPresserHeadsTheRivalOffOrCoversHisGoal) {
  Team& team = *Team::homeTeam;
  ASSERT_NE(team.goal, nullptr);
  Player& p = Make({0, 0, 0});
  Player& rival = Make({10, 0, 5}, false, Team::awayTeam);
  GoalDirections d = team.goal->directions;
  Vector3 attack{10, 0, 5};
  ASSERT_NE(team.pm, nullptr);
  Vector3 cover = team.pm->GetAttackDirection(*team.goal, attack);
  // A cover direction near zero would make the comparisons below meaningless, so its length is
  // checked first.
  ASSERT_GT(glm::length(cover), 0.5f);
  // A rival heading roughly for the goal is met with the cover direction. From some angle between
  // 27 and 72 degrees off, his own facing is used instead.
  struct Case {
    Vector3 facing;
    bool ownFacing;
    const char* what;
  } cases[] = {
      {d.back, false, "running at the goal"},
      {glm::normalize(d.back * 2.0f + d.left), false, "27 degrees off"},
      {glm::normalize(d.back + d.left * 3.0f), true, "72 degrees off"},
      {d.left, true, "across"},
      {d.forward, true, "away"},
  };
  for (const Case& c : cases) {
    rival.SetDirection(c.facing);
    ExpectNear(p.GetSoloPressDirection(rival, attack), c.ownFacing ? rival.direction() : cover, c.what);
  }
}

TEST_F(BasePlayerTest, RecordFootStrengthAndInjury) {
  Player& p = Make({0, 0, 0});
  // Both and None are treated as right-footed, so later code has to deal with just two values.
  struct Case {
    Foot foot;
    Foot effective;
  } feet[] = {{Foot::Left, Foot::Left}, {Foot::Right, Foot::Right}, {Foot::Both, Foot::Right}, {Foot::None, Foot::Right}};
  for (const Case& c : feet) {
    p.SetData(Record(c.foot, 80, "Maximiliano Bartholomew-Smith"));
    p.OnCreated();
    EXPECT_EQ(p.effectiveFoot, c.effective) << ToString(c.foot);
    // The name given has 29 characters and must be cut to 16 or fewer without becoming empty.
    EXPECT_LE(p.name.size(), 16u);
    EXPECT_FALSE(p.name.empty());
  }

  // Strength is maxSprintTime as a percentage of a tenth of the condition in seconds, with halves
  // going to the even number: 3 of 8 is 37.5 and gives 38, 0.5 of 4 is 12.5 and gives 12.
  // Condition 0 leaves nothing to divide by and is expected to give 100.
  struct Sprint {
    int condition;
    float longest;
    int strength;
  } sprints[] = {{80, 8, 100}, {80, 3, 38}, {40, 0.5f, 12}, {40, 1.5f, 38}, {0, 3, 100}};
  for (const Sprint& s : sprints) {
    p.SetData(Record(Foot::Right, s.condition));
    p.motor->maxSprintTime = s.longest;
    EXPECT_EQ(p.strength(), s.strength) << s.longest << " s of " << s.condition;
  }

  // Speed and sprint time are set first, so the values after the injury do not depend on what the
  // loop above left behind.
  p.motor->sc.maxSpeed = 8;
  p.motor->maxSprintTime = 7;
  p.OnInjury(FoulType::Hard);
  EXPECT_TRUE(p.injury);
  EXPECT_FLOAT_EQ(p.motor->sc.maxSpeed, 6.8f);
  EXPECT_FLOAT_EQ(p.motor->maxSprintTime, 3);
  p.holdingTime = p.dribblingTime = p.staticDribblingTime = p.sprintTime = 2;
  p.ResetTimeParams();
  EXPECT_EQ(p.holdingTime + p.dribblingTime + p.staticDribblingTime + p.sprintTime, 0);
}

TEST_F(BasePlayerTest, SortingPutsThePlayersOnThePitchFirstEachByFieldPosition) {
  Team& team = *Team::homeTeam;
  // The list is replaced below with players of this test, so the original is kept and put back at
  // the end.
  std::vector<Player*> savedPlayers = team.players;
  Player& cf = Make({0, 0, 0});
  Player& cb = Make({0, 0, 0});
  Player& benchGk = Make({0, 0, 0}, true);
  Player& lb = Make({0, 0, 0});
  Player& benchCm = Make({0, 0, 0});
  cf.SetTactics(Slot(MainPos::FW, FieldPos::CF), false);
  cb.SetTactics(Slot(MainPos::DF, FieldPos::CB), false);
  lb.SetTactics(Slot(MainPos::DF, FieldPos::LB), false);
  // Being in this list is what counts as being on the pitch. The two left out sort last, even
  // though one of them is a keeper.
  team.players = {&cf, &lb, &cb};
  std::vector<Player*> all{&benchCm, &cf, &benchGk, &lb, &cb};
  // Negative means earlier, as in a three-way comparison. The bench keeper comes out ahead of the
  // other substitute although he stood behind him in the input, so that order comes from CompareTo
  // and not from the stable sort.
  std::stable_sort(all.begin(), all.end(), [](Player* a, Player* b) { return a->CompareTo(*b) < 0; });
  EXPECT_EQ(all, (std::vector<Player*>{&cb, &lb, &cf, &benchGk, &benchCm}));
  Player& otherCb = Make({0, 0, 0});
  otherCb.SetTactics(Slot(MainPos::DF, FieldPos::CB), false);
  team.players.push_back(&otherCb);
  // Two centre backs on the pitch compare as equal, so their order among themselves is left to the
  // sort.
  EXPECT_EQ(cb.CompareTo(otherCb), 0);
  EXPECT_EQ(benchGk.CompareTo(cb), 1);
  team.players = savedPlayers;
}

TEST_F(BasePlayerTest, TheTacticalZoneIsAStripAlongThePitchOrAWingBand) {
  Team& team = *Team::homeTeam;
  ASSERT_NE(team.goal, nullptr);
  Player& p = Make({0, 0, 0});
  GoalDirections d = team.goal->directions;
  const Pitch& pitch = *Game::pitch;
  // One short of the goal line, so that the cases test the zone near both ends of the pitch.
  Vector3 along = d.forward * (pitch.halfLength - 1);
  Vector3 across = d.left;
  // Points just inside and outside fix the borders. A 15 m strip reaches 7.5 to each side, so 7.4
  // is in and 7.6 is out. The wing bands lie on one side only: the left one starts between 9 and
  // 11 from the middle, and the right one leaves out the far left.
  struct Case {
    MainPos main;
    FieldPos field;
    Vector3 inside, outside;
  } cases[] = {
      {MainPos::DF, FieldPos::CB, along + across * 7.4f, along + across * 7.6f},    // 15 m wide
      {MainPos::FW, FieldPos::CF, -along + across * 9.9f, -along + across * 10.1f},  // 20 m wide
      {MainPos::MF, FieldPos::LM, along + across * 11.0f, -along + across * 9.0f},         // the left band
      {MainPos::FW, FieldPos::RW, -along - across * 30.0f, along + across * 30.0f},        // the right band
  };
  for (const Case& c : cases) {
    p.SetTactics(Slot(c.main, c.field, {0, 0, 0}), true);
    std::string what(ToString(c.field));
    ASSERT_TRUE(p.tactics.zone.created()) << what;
    EXPECT_TRUE(p.tactics.zone.InArea(c.inside)) << what;
    EXPECT_FALSE(p.tactics.zone.InArea(c.outside)) << what;
  }
  // The raw point is turned about the pitch centre by the team's angle, so one set of tactics
  // serves both ends.
  ExpectNear(p.tactics.point, Geom::RotatePoint({0, 0, 0}, pitch.centrePoint, team.area->rotateAngle), "slot point");
}

TEST_F(BasePlayerTest, BodyContactsOnTheBonePoints) {
  Player& p = Make({0, 0, 0});
  Player& rival = Make({0, 0, 1}, false, Team::awayTeam);
  Frames(1);
  // Copied before the cases start, so that the ball is placed around one fixed foot position.
  Vector3 leftFoot = p.bones.leftFoot->position();
  // A ball 0.2 away still touches at a limit of 0.1, so more than the bare distance to its centre
  // is allowed, while 0.3 does not touch. The second check also needs the ball in front of the
  // foot: 0.3 ahead passes, 0.3 behind fails, and 0.5 is beyond its 0.4.
  struct Case {
    Vector3 ball;
    bool contact;      // CheckBallContact(0.1)
    bool footsAhead;   // CheckBallFootsCollision(0.4, 45)
  } cases[] = {
      {leftFoot + Vector3(0, 0, 0.2f), true, true},
      {leftFoot + Vector3(0, 0, 0.3f), false, true},
      {leftFoot + Vector3(0, 0, -0.3f), false, false},  // behind the foot
      {leftFoot + Vector3(0, 0, 0.5f), false, false},
  };
  for (const Case& c : cases) {
    PlaceBall(c.ball);
    EXPECT_EQ(p.CheckBallContact(0.1f), c.contact) << c.ball.z;
    EXPECT_EQ(p.CheckBallFootsCollision(0.4f, 45), c.footsAhead) << c.ball.z;
  }
  struct Pair {
    Vector3 rivalAt;
    bool contact;  // CheckPlayerContact(rival, 0.3, 0.1)
  } pairs[] = {
      {{0, 0, 0.5f}, true},   // spines 0.5 apart
      {{0, 0, 0.7f}, false},
      {{6, 0, 0}, false},
  };
  for (const Pair& c : pairs) {
    rival.transform().SetPosition(c.rivalAt);
    EXPECT_EQ(p.CheckPlayerContact(rival, 0.3f, 0.1f), c.contact) << c.rivalAt.x << ", " << c.rivalAt.z;
    // Contact has to be mutual, or the result would depend on which of the two players asks.
    EXPECT_EQ(rival.CheckPlayerContact(p, 0.3f, 0.1f), c.contact) << "the other way round";
  }
  // Spines apart, but his left foot reaching onto my right foot.
  rival.transform().SetPosition({0, 0, 0.8f});
  // The foot is placed after the body, since moving the body carries the foot along. It ends 0.15
  // from the other foot, which counts at a limit of 0.1 but not at 0.07.
  rival.bones.leftFoot->SetPosition(p.bones.rightFoot->position() + Vector3(0, 0, 0.15f));
  EXPECT_TRUE(p.CheckPlayerContact(rival, 0.3f, 0.1f));
  EXPECT_FALSE(p.CheckPlayerContact(rival, 0.3f, 0.07f));
}

TEST_F(BasePlayerTest, ABallRollingOutIsTakenWhereItLeavesThePlay) {
  Player& p = Make({0, 0, 20});
  const Pitch& pitch = *Game::pitch;
  Vector3 from{0, 0.11f, pitch.halfWidth - 6};
  ball().ResetPosition(from);
  // Starts 6 inside the touchline and is aimed 20 across it, so the ball is bound to leave the
  // pitch.
  ball().StartHit(nullptr, 18, 0, from + Vector3(30, 0, 20));
  Frames(2);
  // The unlimited meeting point must lie outside, otherwise the checks below would pass without
  // the limit having done anything.
  ASSERT_FALSE(pitch.gameArea.InArea(ball().GetTakePoint(p))) << "met beyond the line without the clamp";
  Vector3 point = p.GetBallTakePoint(1);
  EXPECT_EQ(point.y, 0);
  // The wider test allows 0.2 beyond the line, as the point may fall on the border itself.
  EXPECT_TRUE(pitch.gameArea.InArea(point) || pitch.gameArea.InArea(point, 0.2f))
      << "taken at the line: (" << point.x << ", " << point.z << ")";
  // The distance must belong to the limited point and not to the place beyond the line where he
  // would have met the ball.
  EXPECT_FLOAT_EQ(p.GetBallTakeDistance(1), glm::length(point - p.transform().position()));

  // The second ball is slower and aimed 15 from the centre, so its path stays in play and the
  // limit has no reason to act.
  ball().ResetPosition({0, 0.11f, 0});
  ball().StartHit(nullptr, 6, 0, {0, 0, 15});
  Frames(2);
  Vector3 inside = p.GetBallTakePoint(1);
  EXPECT_TRUE(pitch.gameArea.InArea(inside)) << "a ball staying in play is met on its path";
}

}  // namespace
