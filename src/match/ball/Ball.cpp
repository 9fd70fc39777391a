/*
 * Turns a footballer's touch into flight: the kick's start is recorded first, then ShotByTarget
 * launches the ball, and a sound follows unless it left the hands. Shots and passes differ in the
 * recorded state and the target taken from the kick data.
 */
#include "match/ball/Ball.h"

#include "app/App.h"
#include "footballers/player/KickData.h"
#include "match/Game.h"
#include "ui/UIRadar.h"

void Ball::ApplySpeedLimit(float& speed, Limb limb) {
  // A header asked for at 22 leaves at 15; other limbs keep their speed.
  if (limb == Limb::Head) speed = std::min(speed, 15.0f);
  else if (limb == Limb::Hand) speed = std::min(speed, 16.0f);
}

void Ball::StartShot(const KickData& data, float speed, float angle, Limb limb) {
  ApplySpeedLimit(speed, limb);
  DefineStartAndKickParams(_owner, ShotState::Shot, limb, &data);
  ShotByTarget(speed, angle, data.shotTarget());
  if (limb != Limb::Hand) PlayKickSound();
}

void Ball::StartPass(const KickData& data, float speed, float angle, Limb limb) {
  ApplySpeedLimit(speed, limb);
  DefineStartAndKickParams(_owner, ShotState::Pass, limb, &data);
  ShotByTarget(speed, angle, data.GetAbilityPassPoint());
  if (limb != Limb::Hand) PlayKickSound();
}

void Ball::StartHit(Player* hitOwner, float speed, float angle, platform::Vector3 target) {
  DefineStartAndKickParams(hitOwner, ShotState::Shot, Limb::Foot, nullptr);
  ShotByTarget(speed, angle, target);
  PlayKickSound();
}

void Ball::OnCreate() {
  // Set before the base class is created.
  Game::ball = this;
  BaseBall::OnCreate();
}

void Ball::OnStart() {
  BaseBall::OnStart();
  if (App::isKVZ() && UIRadar::current) UIRadar::current->AddBall(this);
}
