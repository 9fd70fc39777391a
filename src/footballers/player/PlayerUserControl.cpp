// The user's keys: the kick keys while attacking, the tackle keys and his own pressing run
// while defending.
#include "footballers/player/Player.h"

#include <algorithm>

#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// A kick key's hold counts up to this long (s).
constexpr float kLongestKeyHold = 0.4f;

float Now() { return static_cast<float>(Time::time()); }
}  // namespace

// The kick keys: which was let go last, when, and how long it was held.
void Player::OnAttackingKeys() {
  for (Key k : {Key::Pass, Key::Through, Key::Shoot}) {
    if (InputManager::GetKeyHeld(k))
      _keys.shotKeyPressTime = std::min(_keys.shotKeyPressTime + Time::deltaTime(), kLongestKeyHold);
    if (InputManager::GetKeyUp(k)) {
      _keys.shotKey = k;
      _keys.shotKeyUpTime = Now();
    }
  }
}

void Player::OnDefendingKeys() {
  if (InputManager::GetKeyDown(Key::Tackle)) StartTackling(false, false);
  if (InputManager::GetKeyDown(Key::Slide)) StartTackling(true, true);
}

void Player::OnPressUser() {
  if (!motor) return;
  DoLocomotion(InputManager::GetDirection(), motor->sprintSpeedRate, true);
}
