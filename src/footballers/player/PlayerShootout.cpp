#include "footballers/player/Player.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/PlayerAI.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "platform/Time.h"
#include "ui/UITimer.h"

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }
// A computer shooter stands this long at his spot before his run-up.
constexpr float kShooterWait = 1.2f;

}  // namespace

void Player::OnUseActionStarted() {
  _kick = nullptr;
  _useActionStartTime = Now();
  if (motor) motor->Stop();
}

void Player::OnShootoutUseAction() {
  GameSystem* s = system();
  GameEvent* e = lastEvent();
  Ball* b = ball();
  if (!s || !e || !b || s->isShootoutStarted || e->isShoting) return;
  bool atSpot = GoUsePoint();
  if (!atSpot || !e->isPlayerReady || !s->isTimeStarted) return;
  // As any restart's taker he has the ball at his feet from his spot.
  if (!b->IsOwner(this) && bc) bc->TakeBall(BallState::Dribbling);
  if (isUserControl()) {
    // The user's shot comes from the swipe (or the keys at a match penalty); his countdown
    // running out loses the attempt.
    if (!s->isPenalty)
      if (UITimer* timer = s->timer2.get()) timer->DoTime(GameSystem::kShootTime);
    if (s->isPenalty) UserKick();
    return;
  }
  if (Now() < e->playerReadyTime + kShooterWait || !ai) return;
  if (_sysActionActive) StopWarmAction();
  e->isShoting = e->isShotStarting = true;
  ShotByAI(Game::isFreeKicks() ? ai->GetFreekickShotData() : ai->GetPenaltyShotData());
}
