/*
 * Checks the questions a team answers about its footballers and those its position manager answers
 * about the pitch. SetUp places seven players at fixed spots, and the expected values follow from
 * the distances between those spots, so moving one player changes several tests. Queries run over
 * the list of players on the pitch, in the order they were added, while a second list also keeps
 * those who have left it. The later tests start play and cover frame updates, zones, wings, the
 * direction of attack and who counts as the attacker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/players/PlayerPos.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Area.h"
#include "match/MatchFixture.h"
#include "match/field/Goal.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"

using platform::Vector3;

namespace {

// The match scene with a few bare footballers placed on both sides:
//   home: gk (-50, 0), cb (-20, 5), lm (0, 20), cf1 (10, 0), cf2 (10, 0) at the same spot
//   away: rb (5, 5), cm (30, 0)
class TeamQuery : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    gk = &Add(home(), "gk", {-50, 0, 0}, FieldPos::GK);
    cb = &Add(home(), "cb", {-20, 0, 5}, FieldPos::CB);
    lm = &Add(home(), "lm", {0, 0, 20}, FieldPos::LM);
    cf1 = &Add(home(), "cf1", {10, 0, 0}, FieldPos::CF);
    cf2 = &Add(home(), "cf2", {10, 0, 0}, FieldPos::CF);
    rb = &Add(away(), "rb", {5, 0, 5}, FieldPos::RB);
    cm = &Add(away(), "cm", {30, 0, 0}, FieldPos::CM);
  }

  Team& home() { return *Team::homeTeam; }
  Team& away() { return *Team::awayTeam; }

  // The object stays inactive until it has its position, controller and motor, so activation finds
  // the footballer complete. The order of Add calls becomes the list order, which decides ties in
  // the tests below.
  Player& Add(Team& team, const std::string& name, Vector3 at, FieldPos pos) {
    platform::SceneObject& o = (*engine)->CreateObject(name);
    o.SetActive(false);
    o.transform().SetPosition(at);
    auto& p = o.AddComponent<Player>();
    o.AddComponent<BallController>();
    o.AddComponent<CharacterMotor>().sc.maxSpeed = 7;
    o.SetActive(true);
    team.AddPlayer(p);
    p.tactics.fieldPos = pos;
    p.tactics.mainPos = PlayerPos::GetMainPos(pos);
    // Each footballer gets a record of his own, because FindPlayer, IsPlayedPlayer and IsSuspended
    // identify him by the address of that record.
    p.SetData(std::make_shared<PlayerData>());
    return p;
  }

  Player *gk, *cb, *lm, *cf1, *cf2, *rb, *cm;
};

TEST_F(TeamQuery, AddPlayerJoinsBothListsAndTheTeam) {
  EXPECT_EQ(cb->team, &home());
  EXPECT_EQ(home().players, (std::vector<Player*>{gk, cb, lm, cf1, cf2}));
  EXPECT_EQ(home().allPlayers, home().players);
  EXPECT_EQ(away().players, (std::vector<Player*>{rb, cm}));
}

TEST_F(TeamQuery, CountsAndListsByPosition) {
  EXPECT_EQ(home().GetPlayerCount(FieldPos::CF), 2);
  EXPECT_EQ(home().GetPlayerCount(FieldPos::CB, FieldPos::LM), 2);
  // Several positions are added up: one keeper, one centre back and no RB, since rb plays for the
  // other side.
  EXPECT_EQ(home().GetPlayerCount(FieldPos::GK, FieldPos::CB, FieldPos::RB), 2);
  EXPECT_EQ(home().GetPlayerCount(FieldPos::RB), 0);
  EXPECT_EQ(home().GetPlayers(MainPos::FW), (std::vector<Player*>{cf1, cf2}));
  EXPECT_EQ(home().GetPlayers(MainPos::GK, MainPos::MF), (std::vector<Player*>{gk, lm}));
}

TEST_F(TeamQuery, NearestPlayerSkipsExemptsAndKeepsTheFirstOnTies) {
  Vector3 p{9, 0, 0};
  EXPECT_EQ(home().GetNearMyPlayer(p), cf1) << "cf1 and cf2 stand together: the first wins";
  EXPECT_EQ(home().GetNearMyPlayer(p, {cf1}), cf2);
  // With both forwards exempt lm is next at about 21.9 m, ahead of cb at 29.4 m.
  EXPECT_EQ(home().GetNearMyPlayer(p, {cf1, cf2}), lm);
  EXPECT_EQ(home().GetNearMyPlayer(p, {gk, cb, lm, cf1, cf2}), nullptr);
  EXPECT_EQ(home().GetNearRivalPlayer(p), rb);
  EXPECT_EQ(home().GetNearMyPlayerByPos(p, {}, {FieldPos::GK, FieldPos::CB}), cb);
  EXPECT_EQ(home().GetNearMyPlayerByPos(p, {cb}, {FieldPos::GK, FieldPos::CB}), gk);
  EXPECT_EQ(home().GetNearMyPlayerByPos(p, {}, {FieldPos::RB}), nullptr);
}

TEST_F(TeamQuery, ScansCountAHalfMetreMargin) {
  // A 2 m radius around (0, 0, 23): lm stands 3 m away, inside radius + 0.5 only from 2.5 m.
  EXPECT_FALSE(home().ScanMyPlayers(Vector3{0, 0, 23}, 2.4f, nullptr, nullptr));
  // The margin is added to the radius: 2.6 + 0.5 = 3.1 m reaches lm at 3 m, while 2.4 + 0.5 = 2.9
  // m does not.
  EXPECT_TRUE(home().ScanMyPlayers(Vector3{0, 0, 23}, 2.6f, nullptr, nullptr));
  EXPECT_FALSE(home().ScanMyPlayers(Vector3{0, 0, 23}, 2.6f, lm, nullptr));
  // The rival queries search the other side's list, so away() finds home forwards here. The two
  // pointers are players to leave out, and null leaves out nobody.
  EXPECT_TRUE(away().ScanRivalPlayers(Vector3{10, 0, 0}, 0.1f, cf1, nullptr)) << "cf2 is still there";
  EXPECT_FALSE(away().ScanRivalPlayers(Vector3{10, 0, 0}, 0.1f, cf1, cf2));

  // A lane from (8, 0, -1) to (12, 0, -1), 1 m wide: its edge is 0.5 m from the forwards.
  Area lane;
  lane.Create({8, 0, -1.2f}, {12, 0, -1.2f}, 1, 1);
  EXPECT_EQ(home().GetMyPlayerCount(lane, nullptr), 0) << "0.7 m from the edge";
  // The centre line at z = -0.9 puts the near edge at -0.4, within the 0.5 m margin of the
  // forwards at z = 0; at z = -1.2 the edge was at -0.7 and they fell outside.
  lane.Create({8, 0, -0.9f}, {12, 0, -0.9f}, 1, 1);
  EXPECT_EQ(home().GetMyPlayerCount(lane, nullptr), 2) << "0.4 m from the edge";
  EXPECT_EQ(home().GetMyPlayerCount(lane, cf2), 1);
  EXPECT_EQ(away().GetRivalPlayerCount(lane, cf2), 1);
  EXPECT_TRUE(home().ScanMyPlayers(lane, cf1, nullptr));
  EXPECT_FALSE(home().ScanMyPlayers(lane, cf1, cf2));
  EXPECT_TRUE(away().ScanRivalPlayers(lane, nullptr, cf1));
}

TEST_F(TeamQuery, SortsByTheChosenPointAndKeepsEqualDistancesInOrder) {
  // Targets and slots laid out so that each sort type gives another order.
  cb->action.positioningPoint = {0, 0, 0};
  lm->action.positioningPoint = {50, 0, 0};
  cf1->action.positioningPoint = {20, 0, 0};
  cf2->action.positioningPoint = {20, 0, 0};
  gk->action.positioningPoint = {-50, 0, 0};
  // Slots mirror the positions through the centre spot. Seen from (15, 0, 0), cb's slot is about
  // 7.1 m away and those of lm, cf1 and cf2 are exactly 25 m away, so the tactical order of these
  // three rests on the sort being stable.
  for (Player* p : home().players) p->tactics.point = -p->position();
  struct Case {
    SortType type;
    std::vector<Player*> order;
  };
  for (const Case& c : {Case{SortType::Position, {cf1, cf2, lm, cb, gk}},
                        Case{SortType::Positioning, {cf1, cf2, cb, lm, gk}},
                        Case{SortType::Tactical, {gk, cb, lm, cf1, cf2}}}) {
    SCOPED_TRACE(ToString(c.type));
    std::vector<Player*> order = c.order;
    // The keeper is exempt in the call below, so he must not appear in the expected order either.
    std::erase(order, gk);
    EXPECT_EQ(home().SortMyPlayers(c.type, {15, 0, 0}, {gk}), order);
  }
  std::vector<Player*> reversed{cf2, cf1};
  // This static form sorts the given vector in place. It starts as cf2, cf1, against the team's
  // list order, to show that ties follow the input and not the team.
  Team::SortPlayers(SortType::Position, {0, 0, 0}, reversed);
  EXPECT_EQ(reversed, (std::vector<Player*>{cf2, cf1})) << "equal distances keep their former order";
}

TEST_F(TeamQuery, RandomPlayerNeverAnExemptAndNullWhenAllAre) {
  // The choice is random, so one draw proves little. If the three exempt players could be drawn
  // evenly with the others, twenty draws would miss them with a chance of 0.4^20, about one in 90
  // million.
  for (int i = 0; i < 20; ++i) {
    Player* p = home().GetRandomMyPlayer({gk, cb, lm});
    ASSERT_TRUE(p == cf1 || p == cf2);
  }
  EXPECT_EQ(home().GetRandomMyPlayer(home().players), nullptr);
}

TEST_F(TeamQuery, BallPlayersAreFoundAmongThoseOnThePitch) {
  ball().ResetPosition({-19, 0.11f, 5});
  EXPECT_EQ(home().FindBallPlayer(nullptr), cb);
  EXPECT_EQ(home().FindBallPlayer(cb), lm) << "24.7 m, before the forwards at 29.4 m";
  EXPECT_EQ(home().GetBallPlayer(), nullptr);
  // The role is set on cf2 before lm, so the result below shows that list order decides and not
  // who took the role first.
  cf2->action.action = PlayerAction::GoBall;
  lm->action.action = PlayerAction::GoBall;
  EXPECT_EQ(home().GetBallPlayer(), lm) << "the first in list order";
}

TEST_F(TeamQuery, ExitedPlayerLeavesTheQueriesButIsStillFound) {
  cb->suspended = true;
  home().ExitPlayer(*cb);
  EXPECT_FALSE(cb->object().activeSelf());
  EXPECT_EQ(home().players, (std::vector<Player*>{gk, lm, cf1, cf2}));
  // ExitPlayer removes him from players but not from allPlayers. Lookups by record must still find
  // him afterwards, while position and distance queries must not.
  EXPECT_EQ(home().allPlayers.size(), 5u);
  // The query point is cb's own spot, where he would win at distance 0 if he were still counted.
  EXPECT_NE(home().GetNearMyPlayer({-20, 0, 5}), cb);
  EXPECT_EQ(home().GetPlayerCount(FieldPos::CB), 0);
  EXPECT_EQ(home().FindPlayer(cb->data().get()), cb);
  EXPECT_TRUE(home().IsPlayedPlayer(cb->data().get()));
  EXPECT_TRUE(home().IsSuspended(cb->data().get()));
  EXPECT_FALSE(home().IsSuspended(lm->data().get()));
  EXPECT_FALSE(away().IsPlayedPlayer(cb->data().get()));
  PlayerData stranger;
  EXPECT_EQ(home().FindPlayer(&stranger), nullptr);
}

// While an LM is on the pitch LW belongs to the central set; without one it returns to the left.
// RW stays on the right here because the side has no RM. The sets are read after OnTacticsChanged,
// which is therefore called again once lm has left.
TEST_F(TeamQuery, EscapeSetsFollowTheWideMidfielders) {
  home().OnTacticsChanged();
  EXPECT_EQ(home().lpos, (std::vector<FieldPos>{FieldPos::LB, FieldPos::LM}));
  EXPECT_EQ(home().cpos, (std::vector<FieldPos>{FieldPos::AM, FieldPos::CF, FieldPos::LW}));
  EXPECT_EQ(home().rpos, (std::vector<FieldPos>{FieldPos::RB, FieldPos::RM, FieldPos::RW}));
  home().ExitPlayer(*lm);
  home().OnTacticsChanged();
  EXPECT_EQ(home().lpos, (std::vector<FieldPos>{FieldPos::LB, FieldPos::LM, FieldPos::LW}));
  EXPECT_EQ(home().cpos, (std::vector<FieldPos>{FieldPos::AM, FieldPos::CF}));
}

TEST_F(TeamQuery, AttackAndDefendFieldsOnlyItsGroup) {
  home().OnAttackDefendStarted(true);
  EXPECT_EQ(home().players, (std::vector<Player*>{cf1, cf2}));
  EXPECT_FALSE(gk->object().activeSelf());
  EXPECT_FALSE(lm->object().activeSelf());
  // Switching the group must bring gk and cb back although they had left players, which is
  // possible because allPlayers still holds the five. lm belongs to neither group.
  home().OnAttackDefendStarted(false);
  EXPECT_EQ(home().players, (std::vector<Player*>{gk, cb}));
  EXPECT_TRUE(gk->object().activeSelf());
  EXPECT_FALSE(cf1->object().activeSelf());
  EXPECT_EQ(home().allPlayers.size(), 5u);
}

// The frame step gives every player on the pitch his target from his slot, and holds while
// paused.
TEST_F(TeamQuery, FrameStepSetsTargetsOnlyWhilePlayRunsUnpaused) {
  StartPlay({40, 0.11f, 30});
  cb->tactics.point = {-30, 0, 10};
  Frames(1);
  Vector3 target = cb->action.positioningPoint;
  Game::Pause();
  // The slot moves 20 m across during the pause. The target must ignore this for two frames and
  // then follow within one frame of resuming.
  cb->tactics.point = {-30, 0, -10};
  Frames(2);
  EXPECT_EQ(cb->action.positioningPoint, target) << "paused, the target holds";
  Game::Resume();
  Frames(1);
  EXPECT_LT(cb->action.positioningPoint.z, target.z - 5) << "his slot moved across, so does his target";
  home().positioningActive = false;
  Frames(1);
  EXPECT_LT(platform::Vectors::Distance(cb->action.positioningPoint, cb->position()), 0.5f)
      << "without positioning each stays where he is";
}

}  // namespace

namespace {

// Zones count from the own goal line, whichever end the team defends; wings as its goal sees them.
TEST_F(TeamQuery, ZonesAndWingsFromTheOwnGoal) {
  StartPlay();
  for (Team* t : {&home(), &away()}) {
    SCOPED_TRACE(t->name());
    PositionManager& pm = *t->pm;
    pm.areaCount = 6;
    pm.wingSize = 20;
    // The zones are derived from areaCount, so DefineAreas has to run after it is set.
    pm.DefineAreas();
    ASSERT_TRUE(t->goal);
    float goalX = t->goal->position.x;
    // The inward direction is +1 or -1 along x, so the same distances from the goal line serve
    // both ends of the pitch.
    float in = t->goal->directions.forward.x;
    struct Case {
      float fromGoal;
      int level;
    };
    // Six zones over 105 m are 17.5 m each, and a boundary belongs to the farther zone: 17.4 m is
    // zone 1, 17.5 m zone 2. 60 m / 17.5 is 3.4, hence zone 4. Beyond the far goal line the level
    // is 0.
    for (Case c : {Case{0.5f, 1}, Case{17.4f, 1}, Case{17.5f, 2}, Case{60, 4}, Case{104.9f, 6}, Case{106, 0}})
      EXPECT_EQ(pm.GetAreaLevel({goalX + in * c.fromGoal, 0, 3}), c.level) << c.fromGoal << " m";
    float left = t->goal->directions.left.z;
    EXPECT_EQ(pm.GetWingSide({0, 0, 9.9f}), Side::Center);
    EXPECT_EQ(pm.GetWingSide({0, 0, 25 * left}), Side::Left);
    EXPECT_EQ(pm.GetWingSide({0, 0, -25 * left}), Side::Right);
    // A width of 0 leaves no centre strip: 5 m off the middle is already a wing, though 9.9 m was
    // still centre with the width of 20.
    EXPECT_EQ(pm.GetWingSide({0, 0, 5 * left}, 0), Side::Left);
  }
}

}  // namespace

namespace {

// Towards 1 m in front of the goal, with the lateral pull growing near it.
TEST_F(TeamQuery, AttackDirectionAimsInFrontOfTheGoalDrawnToTheMiddle) {
  StartPlay();
  PositionManager& pm = *home().pm;
  Goal& target = *home().rivalGoal();
  float front = target.position.x + target.direction.x;
  struct Case {
    float fromGoal, z, aimZ;
  };
  // 70 m out the lateral limit is 70 × 34 / 105 = 22.67 m; 5 m out it is the 3.5 m floor.
  for (Case c : {Case{70, 30, 22.667f}, Case{70, -10, -10}, Case{5, 20, 3.5f}, Case{5, -2, -2}}) {
    Vector3 point{target.position.x + target.directions.forward.x * c.fromGoal, 0, c.z};
    Vector3 d = pm.GetAttackDirection(target, point);
    Vector3 aim{front, 0, c.aimZ};
    // The result is a unit vector from the point to the aim. The aim keeps the point's own z
    // within the limit, as with -10 and -2, and is cut to the limit beyond it, as with 30 and 20.
    Vector3 expected = (aim - point) / platform::Vectors::Distance(aim, point);
    EXPECT_NEAR(d.x, expected.x, 1e-3f) << c.fromGoal << " m, z " << c.z;
    EXPECT_NEAR(d.z, expected.z, 1e-3f) << c.fromGoal << " m, z " << c.z;
  }
  // The distance to the aim is zero here, so normalising would divide by zero; the answer must be
  // a zero vector.
  EXPECT_EQ(pm.GetAttackDirection(target, {front, 0, 0}), Vector3(0)) << "at the target itself";
  Vector3 fromCb = pm.GetAttackDirection(*cb);
  // Multiplying by the x of the goal's back direction makes the check independent of which end is
  // attacked.
  EXPECT_GT(fromCb.x * target.directions.back.x, 0.9f) << "towards the rival goal";
}

TEST_F(TeamQuery, AttackIsTheTakerAtAStoppageAndTheOwnerInPlay) {
  StartPlay({-19, 0.11f, 5});
  Player* attacker = nullptr;
  Vector3 point;
  ball().SetOwner(cb);
  ball().SetState(BallState::Dribbling);
  home().pm->GetAttackInfo(attacker, point);
  EXPECT_EQ(attacker, cb);
  EXPECT_LT(platform::Vectors::Distance(point, Vector3{-19, 0, 5}), 0.2f);

  ball().SetState(BallState::Free);
  ball().ResetPosition({0, 0.11f, 5});
  // lm is made the sole chaser, since the attacker of a free ball is found by the GoBall role. cb
  // is still about 20 m from the ball.
  for (Player* p : home().players) p->action.action = p == lm ? PlayerAction::GoBall : PlayerAction::Positioning;
  home().pm->GetAttackInfo(attacker, point);
  EXPECT_EQ(attacker, lm) << "a free ball far from its owner is the chaser's";

  system().StopGame();
  // lm still holds GoBall, so this shows that at a stoppage the event's player and point come
  // first, even when that player belongs to the rival.
  system().lastEvent->usePlayer = rb;
  system().lastEvent->ballPoint = {30, 0, -20};
  home().pm->GetAttackInfo(attacker, point);
  EXPECT_EQ(attacker, rb);
  EXPECT_EQ(point, (Vector3{30, 0, -20}));
}

}  // namespace
