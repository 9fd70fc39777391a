/*
 * Drives one key and the axes through InputManager without a match. Each test defines the Shoot
 * axis on the space key before InputManager is initialized, and Frame then plays one frame of
 * device state followed by the key update.
 */
#include <gtest/gtest.h>

#include "footballers/input/InputManager.h"
#include "platform/Input.h"

namespace {
class InputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InputAxisSetup shoot;
    shoot.positive = platform::KeyCode::Space;
    platform::Input::DefineAxis("Shoot", shoot);
    InputManager::Initialize();
  }
  // One frame: the device state, then the keys as they change after animation.
  KeyStatus Frame(bool held) {
    platform::Input::PressKey(platform::KeyCode::Space, held);
    platform::Input::BeginFrame(0.02f);
    InputManager::UpdateKeys();
    return InputManager::GetKey(Key::Shoot)->status();
  }
};

TEST_F(InputManagerTest, AHeldKeyGoesDownIsPressedAndComesUp) {
  // The entries of a braced list are evaluated left to right, so these five calls are five frames
  // in order; Down and Up each last one frame.
  KeyStatus seen[] = {Frame(true), Frame(true), Frame(true), Frame(false), Frame(false)};
  KeyStatus expected[] = {KeyStatus::Down, KeyStatus::Press, KeyStatus::Press, KeyStatus::Up, KeyStatus::None};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(seen[i], expected[i]) << i;
}

TEST_F(InputManagerTest, TheKeyTableAndTheSteering) {
  EXPECT_EQ(InputManager::GetKey(Key::None), nullptr);
  ASSERT_NE(InputManager::GetKey(Key::Through), nullptr);
  EXPECT_EQ(InputManager::GetKey(Key::Through)->name(), "Through");
  EXPECT_EQ(InputManager::shotKeys, (std::vector<Key>{Key::Pass, Key::Through, Key::Shoot}));
  InputManager::GetKey(Key::Horizontal)->SetAxis(0.5f);
  InputManager::GetKey(Key::Vertical)->SetAxis(0.5f);
  // Two axes of 0.5 have length 0.7071, so normalizing gives 0.7071 each.
  platform::Vector3 d = InputManager::GetDirection();
  EXPECT_NEAR(d.x, 0.7071f, 1e-4);
  EXPECT_NEAR(d.z, 0.7071f, 1e-4);
  // A tiny axis value counts as no steering; normalized, it would become a full-length direction.
  InputManager::GetKey(Key::Horizontal)->SetAxis(3e-6f);
  InputManager::GetKey(Key::Vertical)->SetAxis(0);
  EXPECT_EQ(InputManager::GetDirection(), platform::Vector3(0));
  platform::Touch t;
  EXPECT_FALSE(InputManager::GetTouch(4, t));
  EXPECT_EQ(t.fingerId, -1);
}
}  // namespace
