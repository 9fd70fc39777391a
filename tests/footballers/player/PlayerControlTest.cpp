#include <gtest/gtest.h>

#include "footballers/AnimParam.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/Input.h"

using platform::Input;
using platform::KeyCode;
using platform::Vector3;

namespace {

// The user's dribbler, steered by the keyboard: W runs him up the pitch, a shift key is the
// sprint key.
class PlayerControlTest : public UserPlayerFixture {
 protected:
  Player& Dribbler() {
    Player& p = Spawn(home(), {0, 0, -20});
    GiveBall(p);
    Frames(1);
    EXPECT_TRUE(home().isUserControl());
    EXPECT_TRUE(home().isAttacking());
    return p;
  }
};

// A key counts as held from the frame it goes down until the frame it comes up.
TEST_F(PlayerControlTest, TheDribblerSprintsWhileTheSprintKeyIsHeld) {
  Player& p = Dribbler();
  const float run = p.motor->runSpeedRate, sprint = p.motor->sprintSpeedRate;
  ASSERT_LT(run, sprint);
  Input::PressKey(KeyCode::W, true);
  Frames(3);
  EXPECT_EQ(p.motor->sc.speedRate, run) << "steering without the sprint key";
  Input::PressKey(KeyCode::LeftShift, true);
  Frames(1);  // the key goes down after this frame's animation
  const struct {
    const char* name;
    KeyStatus status;
    float rate;
  } frames[] = {{"down", KeyStatus::Down, sprint}, {"held", KeyStatus::Press, sprint}};
  for (const auto& f : frames) {
    ASSERT_EQ(InputManager::GetKey(Key::PressSprint)->status(), f.status) << f.name;
    Frames(1);
    EXPECT_EQ(p.motor->sc.speedRate, f.rate) << f.name;
  }
  Input::PressKey(KeyCode::LeftShift, false);
  Frames(1);
  ASSERT_EQ(InputManager::GetKey(Key::PressSprint)->status(), KeyStatus::Up);
  Frames(1);
  EXPECT_EQ(p.motor->sc.speedRate, run) << "let go";
}

// Standing with the ball while a rival who tackles is near, he turns his back to the rival, the
// dribbling layer shielding the ball (TurnDir 1) until he faces away.
TEST_F(PlayerControlTest, AStandingDribblerTurnsHisBackToANearRivalWhoTackles) {
  const struct {
    const char* name;
    float rivalDistance;
    bool tackles, steering, shields;
  } cases[] = {{"near", 2, true, false, true},
               {"far", 5, true, false, false},
               {"no tackles", 2, false, false, false},
               {"steering", 2, true, true, false}};
  for (const auto& c : cases) {
    for (Player* other : spawned) other->object().SetActive(false);
    Player& p = Dribbler();
    // The rival stands to his right, in front of him.
    Vector3 at = p.position() + VectorXZ::Normalize({1, 0, 1}) * c.rivalDistance;
    Player& rival = Spawn(away(), at, PlayerAction::Positioning, p.position() - at);
    away().players = {&rival};
    away().tackleActive = c.tackles;
    Input::PressKey(KeyCode::D, c.steering);
    instead = [] {};
    Frames(2);  // the stick is read from the frame after the key went down
    bool shielded = false;
    instead = [&] {
      rival.action.positioningPoint = rival.position();
      p.DoUpdate();
      shielded = shielded || p.animator->GetInteger(AnimParam::TurnDir) == 1;
    };
    Seconds(1.5f);
    instead = nullptr;
    Input::PressKey(KeyCode::D, false);
    EXPECT_EQ(shielded, c.shields) << c.name;
    if (c.shields) {
      Vector3 away = VectorXZ::Normalize(p.position() - rival.position());
      EXPECT_LT(Geom::VectorAngle(p.direction(), away), 20.5f) << c.name << ": his back to the rival";
      EXPECT_EQ(p.animator->GetInteger(AnimParam::TurnDir), 0) << c.name << ": turned, he stops shielding";
      EXPECT_TRUE(ball().IsOwner(&p)) << c.name;
    }
  }
}

}  // namespace
