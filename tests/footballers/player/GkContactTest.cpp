#include <gtest/gtest.h>

#include <string>

#include "footballers/player/GkFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "platform/HumanBone.h"
#include "platform/Transform.h"

using namespace platform;

namespace {

class GkContactTest : public GkFixture {
 protected:
  // The ball put at p, flying at him from the pitch at 12 m/s (slow enough never to glance off).
  void BallAt(Vector3 p) {
    ball().ResetPosition(p);
    ball().SetPosition(p);
    ball().SetBodyVelocity(-into() * 12.0f);
  }
  // Behind the goal line between the posts, under the bar.
  bool InGoal(Vector3 p) {
    Goal& g = own();
    float behind = glm::dot(VectorXZ::XZ(p - g.position), into());
    float half = VectorXZ::Distance(g.leftPost, g.rightPost) / 2;
    return behind < -0.2f && g.DistanceZ(p) < half && p.y < g.height;
  }
  // His left as he faces the pitch, by the side names of his saves.
  Vector3 LeftOf(Player& k) {
    Vector3 side = glm::cross(Vector3(0, 1, 0), k.direction());
    return k.gkc->GetControlSide(k.direction(), k.position() + side) == "Left" ? side : -side;
  }
};

// Where the ball meets him, from his chest: across to his left (negative: right), out in front,
// and up.
struct ContactCase {
  const char* name;
  float left, front, up;
  bool catchSave;  // a catch (ends in his hands), else a block (parried away)
  // The save he plays, and how far into it the ball meets him (s); "" for a catch or block at
  // his chest's height.
  const char* save = "";
  float into = 0;
};

// Every ball meeting his upper body from the side, the front or above is his save's to deal with:
// none is a back touch that merely deflects off him.
TEST_F(GkContactTest, ABallOnEitherSideInFrontOrAboveIsCaughtOrParried) {
  const ContactCase cases[] = {
      {"caught on his left", 0.35f, 0, 0, true},
      {"caught on his right", -0.35f, 0, 0, true},
      {"caught in front", 0, 0.35f, 0, true},
      {"caught above", 0, 0.1f, 0.75f, true},
      {"parried on his left", 0.35f, 0, 0, false},
      {"parried on his right", -0.35f, 0, 0, false},
      {"parried in front", 0, 0.35f, 0, false},
      {"parried above", 0, 0.1f, 0.75f, false},
      // Crouched for a low ball, he blocks it before his knees.
      {"blocked low in front as he crouches", 0, 0.5f, -0.5f, false, "BlockOn1_1Left", 0.1f},
      {"caught low in front as he crouches", 0, 0.4f, -0.35f, true, "TakeBall1Left", 0.1f},
  };
  for (const ContactCase& c : cases) {
    TearDown();
    SetUp();
    Player& k = Keeper(80);
    std::string save = *c.save ? c.save : c.catchSave ? "TakeBall3Left" : "BlockOn2Left";
    k.gkc->StartAction(save, 0.2f, c.catchSave, !c.catchSave, into());
    Frames(1);
    Seconds(c.into);
    Transform* chest = k.GetBone(HumanBone::Spine);
    ASSERT_NE(chest, nullptr);
    Vector3 at = chest->position() + LeftOf(k) * c.left + k.direction() * c.front + Vector3(0, c.up, 0);
    BallAt(at);
    EXPECT_TRUE(k.gkc->OnBallCollision()) << c.name << ": the save let the ball deflect off him";
    EXPECT_TRUE(k.gkc->isBallTouched) << c.name;
    Frames(1);
    if (c.catchSave) {
      EXPECT_TRUE(ball().isHolding() && ball().owner() == &k) << c.name << ": not caught";
    } else {
      // A block low before his legs may drop at his feet, where he gathers it.
      bool gathered = ball().isHolding() && ball().owner() == &k;
      EXPECT_TRUE(gathered || glm::dot(VectorXZ::XZ(ball().GetVelocity()), into()) > 0)
          << c.name << ": neither parried away nor gathered";
    }
  }
}

// A ball met behind the point he saved from (between him and his goal) is parried out of the goal
// mouth all the same, whatever the parry's random spread.
TEST_F(GkContactTest, AParryMetBehindWhereHeStoodNeverGoesTowardHisGoal) {
  const ContactCase cases[] = {
      {"behind him", 0, -0.5f, 0, false},
      {"behind him on his left", 0.5f, -0.5f, 0, false},
      {"behind him on his right", -0.5f, -0.5f, 0, false},
      {"just behind him, well to his left", 1.2f, -0.2f, -0.4f, false},
      {"behind him, high", 0, -0.4f, 0.8f, false},
  };
  for (const ContactCase& c : cases) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      TearDown();
      SetUp();
      Player& k = Keeper(80, 1.5f);
      k.gkc->StartAction("BlockSide2Left", 1, false, true, into());
      Vector3 stood = k.gkc->actionPoint;
      Vector3 at = stood + LeftOf(k) * c.left + into() * c.front + Vector3(0, 1.1f + c.up, 0);
      BallAt(at);
      ASSERT_TRUE(k.gkc->OnBallCollision()) << c.name;
      Frames(1);
      EXPECT_GT(glm::dot(VectorXZ::XZ(ball().GetVelocity()), into()), 0) << c.name << ": parried toward his goal";
      bool inGoal = false;
      for (int i = 0; i < 30 && !inGoal; ++i) {
        Frames(1);
        inGoal = InGoal(ball().position());
      }
      EXPECT_FALSE(inGoal) << c.name << ": the parry went into his own goal";
    }
  }
}

}  // namespace
