/*
 * Checks the capsule colliders on a footballer's bones: when they are made, which set he gets, how
 * they are switched off for a time and how they find the ball. Capsules appear some time after a
 * slot is given, so the tests let frames or 0.3 s pass before looking at them. A goalkeeper
 * carries the body set plus the gkColliders set, an outfielder the body set alone.
 */
#include <gtest/gtest.h>

#include "footballers/body/BodyFixture.h"
#include "footballers/player/GkController.h"
#include "match/CollisionLayer.h"
#include "platform/CapsuleCollider.h"

using namespace platform;

namespace {

class BodyCollidersTest : public BodyFixture {
 protected:
  // An empty list gives false for either value, so a player whose capsules are not made yet cannot
  // pass as all on or all off.
  static bool AllEnabled(const Player& p, bool enabled) {
    for (CapsuleCollider* c : p.colliders)
      if (c->enabled() != enabled) return false;
    return !p.colliders.empty();
  }
  static bool HasCapsule(Player& p, const char* bone) { return Part(p, bone).GetComponent<CapsuleCollider>(); }
};

TEST_F(BodyCollidersTest, CapsulesComeOnTheBonesAfterTheSlotAndFollowTheGoalkeeperStatus) {
  Player& keeper = Make({0, 0, -40}, true);
  Player& outfield = Make({0, 0, 0});
  EXPECT_TRUE(keeper.colliders.empty()) << "made only after the old ones are gone";
  Frames(3);
  // Giving the same slot again makes the capsules anew; if the old ones stayed, the count would
  // exceed one body set.
  outfield.SetTactics(outfield.tactics, false);
  Seconds(0.3f);
  EXPECT_EQ(outfield.colliders.size(), outfield.bodyColliders.size()) << "one set after two slots in a row";
  EXPECT_TRUE(HasCapsule(keeper, "LeftHand"));
  EXPECT_FALSE(HasCapsule(outfield, "LeftHand"));
  for (Player* p : {&keeper, &outfield}) {
    EXPECT_TRUE(HasCapsule(*p, "Spine"));
    EXPECT_EQ(Part(*p, "LeftFoot").layer(), static_cast<int>(CollisionLayer::Bone));
    EXPECT_EQ(p->object().layer(), static_cast<int>(CollisionLayer::Player));
  }
  EXPECT_EQ(keeper.colliders.size(), keeper.bodyColliders.size() + keeper.gkColliders.size());
  EXPECT_NE(keeper.gkc, nullptr);
  EXPECT_EQ(Team::homeTeam->goalkeeper, &keeper);

  PlayerTactics outfieldSlot;
  outfieldSlot.mainPos = MainPos::DF;
  outfieldSlot.fieldPos = FieldPos::CB;
  // Leaving the goalkeeper's slot must remove both the GkController and the hand capsules, while
  // the body set, such as the spine's capsule, is there again afterwards.
  keeper.SetTactics(outfieldSlot, false);
  Seconds(0.3f);
  EXPECT_EQ(keeper.gkc, nullptr);
  EXPECT_FALSE(keeper.object().GetComponent<GkController>());
  EXPECT_FALSE(HasCapsule(keeper, "LeftHand"));
  EXPECT_EQ(keeper.colliders.size(), keeper.bodyColliders.size());
  EXPECT_EQ(Part(keeper, "Spine").GetComponent<CapsuleCollider>()->radius(), 0.2f);
}

TEST_F(BodyCollidersTest, CollisionWindowsSwitchTheCapsulesOffAndRunOut) {
  Player& p = Make({0, 0, 0});
  Seconds(0.3f);
  ASSERT_TRUE(AllEnabled(p, true));

  p.CollisionDisabled(-1);
  EXPECT_FALSE(p.isCollisionDisabled());
  EXPECT_TRUE(AllEnabled(p, true)) << "a window already past switches nothing";

  p.CollisionDisabled(0.2f);
  EXPECT_TRUE(AllEnabled(p, false)) << "off at once";
  // The window is 0.2 s long: still open after 0.1 s, over after 0.24 s.
  Seconds(0.1f);
  EXPECT_TRUE(p.isCollisionDisabled());
  Seconds(0.14f);
  EXPECT_FALSE(p.isCollisionDisabled());
  p.CollisionDisabled(-1);
  EXPECT_FALSE(p.isCollisionDisabled());
  // The capsules are switched on by this call before they are checked, so the test does not show
  // whether they return by themselves when the window ends.
  p.CollidersEnabled(true);
  EXPECT_TRUE(AllEnabled(p, true));

  // This window is separate from the one above: it leaves the capsules on and has its own running
  // time.
  p.CollisionNotifyDisabled(0.5f);
  EXPECT_TRUE(p.isCollisionNotifyDisabled());
  EXPECT_TRUE(AllEnabled(p, true)) << "notifications only";
  Seconds(0.56f);
  EXPECT_FALSE(p.isCollisionNotifyDisabled());
}

TEST_F(BodyCollidersTest, TheBallIsFoundOnlyTouchingHisOwnCapsules) {
  Player& p = Make({0, 0, 0});
  Player& other = Make({3, 0, 0});
  Seconds(0.3f);
  struct Case {
    Vector3 ball;
    bool mine;
    const char* what;
  } cases[] = {
      {{0, 1.2f, 0.25f}, true, "at his chest"},
      {{-0.15f, 0.15f, 0.2f}, true, "at his left foot"},
      {{0, 1.2f, 1.0f}, false, "a metre in front"},
      {{3, 1.2f, 0.25f}, false, "at the other's chest"},
  };
  // The frame after placing the ball comes before the query in each case. The last case puts the
  // ball as far from the other player as the first puts it from this one, so only the owner of the
  // capsules differs.
  for (const Case& c : cases) {
    PlaceBall(c.ball);
    Frames(1);
    EXPECT_EQ(p.CheckBallCollisions(), c.mine) << c.what;
  }
  // Relies on the last case having left the ball at the other player's chest; a case added after
  // it would break this check.
  EXPECT_TRUE(other.CheckBallCollisions());
  p.CollidersEnabled(false);
  // The same spot as the first case, where he was found touching the ball, so only the
  // switched-off capsules can change the answer.
  PlaceBall({0, 1.2f, 0.25f});
  Frames(1);
  EXPECT_FALSE(p.CheckBallCollisions()) << "switched-off capsules are not found";
}

}  // namespace
