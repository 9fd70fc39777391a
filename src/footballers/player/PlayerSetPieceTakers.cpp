// The built-in set-piece takers: each walks up, waits his restart's time once ready and takes it
// with his restart's own choice of kick, chosen just before the wait ends where it can be.
#include "footballers/player/Player.h"

#include "footballers/BallController.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Log.h"

using namespace platform;

namespace {
// A kick is chosen this long (s) before the taker's wait ends.
constexpr float kChooseAhead = 0.2f;
// A short corner or throw-in: how often (percent, corners only), the arc (degrees) and the range (m).
constexpr float kShortCornerChance = 25;
constexpr float kShortArc = 90, kShortMin = 5, kShortMax = 20;
// A goal kick is played short this often (percent).
constexpr int kGoalKickShortChance = 60;
// A free kick is shot from nearer than this (m) within this angle (degrees) of the goal; a pass
// into the box is played from nearer than kFreekickPassDistance to the goal line, else a pass
// within kFreekickLongPass; failing all, a kick forward this far (m) within this radius.
constexpr float kFreekickShotDistance = 25, kFreekickShotAngle = 45, kFreekickPassDistance = 35;
constexpr float kFreekickLongPass = 35, kForwardKickDistance = 25, kForwardKickRadius = 5;
}  // namespace

bool Player::IsCreateShotData(float waitTime) const {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  return !_kick && e && e->isPlayerReady && s->IsPlayerWaitDone(waitTime);
}

// The kick chosen, else a kick forward; without any, play resumes with the ball at his feet.
void Player::TakeSetPiece(std::shared_ptr<KickData> kick) {
  if (CheckAndStartTouchShot()) return;
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!kick && ai && e) kick = ai->GetFwdShotData(e->goalDirection(), kForwardKickDistance, kForwardKickRadius);
  if (!kick) {
    Vector3 forward = e && VectorXZ::Magnitude(e->goalDirection()) > 0 ? e->goalDirection() : direction();
    kick = KickData::CreateShotData(this, true, ShotType::Normal, position() + forward * kForwardKickDistance);
  }
  if (kick) {
    ShotByAI(std::move(kick));
    if (isShoting()) return;
  }
  Log::Warning("A set-piece taker found no kick: play goes on from his feet");
  if (s) s->ContinueGame();
  OnTakeBall(BallState::Dribbling);
}

void Player::UseCentreAI(float waitTime) {
  if (!DoUseAction(waitTime, false)) return;
  std::shared_ptr<KickData> kick;
  if (Game::isMatch() && team) {
    if (Player* mate = team->GetNearMyPlayer(position(), {this}))
      kick = KickData::CreatePassData(this, false, PassType::Kickoff, mate, Vector3(0), 0);
  } else if (Game::isAttackAndDefend() && team) {
    std::vector<Player*> exempts{this};
    if (team->goalkeeper) exempts.push_back(team->goalkeeper);
    if (Player* mate = team->GetRandomMyPlayer(exempts))
      kick = KickData::CreatePassData(this, false, PassType::Normal, mate, Vector3(0), 0);
  }
  TakeSetPiece(std::move(kick));
}

void Player::UseCornerAI(float waitTime) {
  if (ai && IsCreateShotData(waitTime - kChooseAhead)) {
    if (Utils::RandomPercent(kShortCornerChance)) _kick = ai->GetPassData(direction(), kShortArc, kShortMin, kShortMax, true);
    if (!_kick) _kick = ai->GetCrossAPassData();
    if (!_kick) _kick = ai->GetFreekickPassData();
  }
  if (DoUseAction(waitTime, true)) TakeSetPiece(_kick);
}

void Player::UsePenaltyAI(float waitTime) {
  if (ai && IsCreateShotData(waitTime - kChooseAhead)) _kick = ai->GetPenaltyShotData();
  if (DoUseAction(waitTime, true)) TakeSetPiece(_kick);
}

void Player::UseOutAI(float waitTime) {
  if (ai && IsCreateShotData(waitTime - kChooseAhead)) _kick = ai->GetGkPassOrShotData(kGoalKickShortChance);
  if (DoUseAction(waitTime, true)) TakeSetPiece(_kick);
}

void Player::UseThrowInAI(float waitTime) {
  if (!DoUseAction(waitTime, false)) return;
  std::shared_ptr<KickData> kick = ai ? ai->GetPassData(direction(), kShortArc, kShortMin, kShortMax, true) : nullptr;
  if (!kick && team)
    if (Player* mate = team->GetNearMyPlayer(position(), {this}))
      kick = KickData::CreatePassData(this, false, PassType::Normal, mate, Vector3(0), 0);
  TakeSetPiece(std::move(kick));
}

void Player::UseFreekickAI(float waitTime) {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (ai && e && IsCreateShotData(waitTime - kChooseAhead)) {
    Goal* g = e->targetGoal();
    bool shot = Game::isFreeKicks() ||
                (e->distanceToGoal() < kFreekickShotDistance && g && g->GetAngle(e->ballPoint) < kFreekickShotAngle);
    if (shot) _kick = ai->GetFreekickShotData();
    if (!_kick)
      _kick = e->attackDistance() < kFreekickPassDistance
                  ? ai->GetFreekickPassData()
                  : ai->GetPassData(direction(), kShortArc, kShortMin, kFreekickLongPass, true);
  }
  if (DoUseAction(waitTime, true)) TakeSetPiece(_kick);
}
