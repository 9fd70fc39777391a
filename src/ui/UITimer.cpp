/*
 * Counts a time limit down on a fill image and an optional text. OnGameStarted settles by mode and
 * kind what the timer is for, or destroys it. After that a caller drives it: ResetTime before a
 * new limit, DoTime once per frame, and isFullTime to learn from the fill that the limit has run
 * out.
 */
#include "ui/UITimer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/Game.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/UIBoard.h"

using namespace platform;

UITimer* UITimer::current = nullptr;

void UITimer::Read(const ContentReader& r) {
  r.GetEnum("timerType", timerType, {"Normal", "Shootout"});
  r.Ref("fill", fill);
  r.Ref("time", time);
}

void UITimer::OnCreate() {
  Initialize();
  SetVisibility(false);
}

void UITimer::OnDestroy() {
  if (current == this) current = nullptr;
}

void UITimer::OnGameStarted() {
  bool normal = timerType == TimerType::Normal;
  if (normal && Game::isNormalGame()) {
    current = this;
  } else if (!normal && Game::isShootoutGame()) {
    current = this;
  } else if (!normal && Game::isAttackAndDefend() && UIBoard::current) {
    UIBoard::current->timer = this;
  } else if (Engine::current) {
    // The shared pointer is let go before the object is destroyed, so it isn't left pointing at a
    // timer on its way out.
    if (current == this) current = nullptr;
    Engine::current->Destroy(object());
  }
}

void UITimer::ResetTime() {
  _elapsedTime = 0;
  if (fill) fill->fillAmount = 1;
}

void UITimer::DoTime(float fullTime) {
  SetVisibility(true);
  _elapsedTime = std::min(fullTime, _elapsedTime + Time::deltaTime());
  // With a limit of 20 and 5 seconds elapsed the fill is 0.75. The clamp above makes the last
  // quotient exactly 1, so the fill ends on the exact 0 that isFullTime compares with. A limit of
  // zero or less gives 0 without dividing.
  if (fill) fill->fillAmount = fullTime > 0 ? 1 - _elapsedTime / fullTime : 0;
  if (time) time->text = std::to_string(static_cast<int>(std::nearbyint(fullTime - _elapsedTime)));
}

// Without a fill image this stays false, however much time has elapsed.
bool UITimer::isFullTime() const { return fill && fill->fillAmount == 0; }

void UITimer::Close() { SetVisibility(false); }
