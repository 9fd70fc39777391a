/*
 * Checks that the scene's goal marker follows Team::userTeam, naming the goal and the keeper that
 * side attacks, or neither when there is no user side, and that its static pointer does not
 * outlive the scene.
 */
#include <gtest/gtest.h>

#include "footballers/player/GoalTarget.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"
#include "platform/SceneObject.h"

namespace {

class GoalTargetTest : public MatchFixture {};

TEST_F(GoalTargetTest, TheMatchSceneMarksTheUsersGoalAndHidesTheMarker) {
  ASSERT_NE(GoalTarget::current, nullptr) << "the match scene places the marker";
  EXPECT_FALSE(GoalTarget::current->object().activeSelf()) << "never seen";
  EXPECT_NE(GoalTarget::current->renderer(), nullptr);
  // The user side is static state. The checks before it is put back are EXPECTs, which carry on
  // after a failure, so the old value returns even then.
  Team* saved = Team::userTeam;
  Team::userTeam = Team::homeTeam;
  EXPECT_EQ(GoalTarget::current->goal(), Team::homeTeam->rivalGoal());
  EXPECT_EQ(GoalTarget::current->goalkeeper(), Team::awayTeam->goalkeeper);
  Team::userTeam = saved;
}

TEST_F(GoalTargetTest, WithoutAUserSideItNamesNoGoal) {
  ASSERT_NE(GoalTarget::current, nullptr);
  Team* saved = Team::userTeam;
  Team::userTeam = nullptr;
  EXPECT_EQ(GoalTarget::current->goal(), nullptr);
  EXPECT_EQ(GoalTarget::current->goalkeeper(), nullptr);
  Team::userTeam = saved;
}

TEST_F(GoalTargetTest, LeavingTheSceneForgetsIt) {
  ASSERT_NE(GoalTarget::current, nullptr);
  engine.reset();
  EXPECT_EQ(GoalTarget::current, nullptr);
}

}  // namespace
