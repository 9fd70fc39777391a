/*
 * Checks the separate scene in which a ghost ball flies ahead of the real one, and the limit that
 * ends an endless prediction.
 */
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/ball/GhostBall.h"
#include "match/ball/Projection.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

namespace {
class ProjectionTest : public MatchFixture {};

TEST_F(ProjectionTest, TheGhostLivesInAWorldOfItsOwn) {
  Projection& p = *Projection::current;
  ASSERT_NE(p.simulationScene(), nullptr);
  EXPECT_EQ(p.simulationScene()->name(), "Simulation");
  EXPECT_EQ(GhostBall::current->object().scene(), p.simulationScene());
  EXPECT_FALSE(GhostBall::current->collider->enabled());  // between predictions
  EXPECT_TRUE(GhostBall::current->rigidbody->isKinematic());
}

TEST_F(ProjectionTest, AFlightThatNeverSettlesStillEnds) {
  // Gravity must go before the kick, because the whole prediction runs within the one step that
  // follows it.
  StartPlay({0, 0.11f, 0});
  // A ghost that nothing pulls down flies on for ever: the prediction stops at its limit.
  GhostBall::current->rigidbody->SetUseGravity(false);
  ball().ResetPosition({0, 0, 0});
  ball().SetHeight(5);
  ball().StartHit(nullptr, 8, 0, {0, 5, 10});
  Frames(1);
  EXPECT_EQ(Projection::current->lastStepCount(), 1000);  // 20 s of steps
  // Stopping at the limit leaves the ghost not ready, yet its single segment is still closed
  // although the ball never came down.
  EXPECT_FALSE(GhostBall::current->isReady);
  ASSERT_EQ(GhostBall::current->segments.size(), 1u);
  EXPECT_TRUE(GhostBall::current->segments[0].closed);
}
}  // namespace
