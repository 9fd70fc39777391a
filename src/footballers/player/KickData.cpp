/*
 * Builds kick requests and works out where they go. The factories fill the fields of one kind of
 * kick and leave the others at their defaults; whether a receiver is set then decides which fields
 * give the target. Start, target, direction, distance and lanes are not stored but computed on
 * each call from where the players are now, so one request can give different answers as they
 * move.
 */
#include "footballers/player/KickData.h"

#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"

using platform::Vector3;

std::shared_ptr<KickData> KickData::CreateShotData(Player* owner, bool isLob, ShotType shotType, Vector3 shotPoint) {
  auto k = std::make_shared<KickData>();
  k->owner = owner;
  k->isLob = isLob;
  k->shotType = shotType;
  k->shotPoint = shotPoint;
  return k;
}

std::shared_ptr<KickData> KickData::CreatePassData(Player* owner, bool isLob, PassType passType, Player* passPlayer,
                                                   Vector3 passFwdDirection, float passFwdDistance) {
  auto k = std::make_shared<KickData>();
  k->owner = owner;
  k->isLob = isLob;
  k->passType = passType;
  k->passPlayer = passPlayer;
  k->passFwdDirection = passFwdDirection;
  k->passFwdDistance = passFwdDistance;
  return k;
}

std::shared_ptr<KickData> KickData::CreatePassData(Player* owner, bool isLob, PassType passType, Player* passPlayer,
                                                   Vector3 passPoint) {
  // Nobody to receive it: the ball still goes to the point, into space.
  if (!passPlayer) return CreateShotData(owner, isLob, ShotType::Normal, passPoint);
  Vector3 ground = passPlayer->position();
  Vector3 lead = passPoint - ground;
  // A point within 1e-5 of the receiver gives no usable direction, so it becomes a pass to his
  // feet with a zero lead.
  if (glm::dot(lead, lead) < 1e-10f) return CreatePassData(owner, isLob, passType, passPlayer, Vector3(0), 0);
  float distance = glm::length(passPoint - passPlayer->transform().position());
  return CreatePassData(owner, isLob, passType, passPlayer, platform::Vectors::Normalized(lead), distance);
}

bool KickData::isThroughPass() const {
  // A lead of exactly 3 does not count.
  return isPass() && glm::dot(passFwdDirection, passFwdDirection) >= 1e-10f && passFwdDistance > 3;
}

Vector3 KickData::shotStart() const { return owner ? owner->shotPoint() : Vector3(0); }

Vector3 KickData::shotTarget() const {
  // The lead is added to the receiver's present position, so the target travels with him;
  // shotPoint plays no part in a pass.
  if (passPlayer) return passPlayer->position() + passFwdDirection * passFwdDistance;
  return shotPoint;
}

Vector3 KickData::shotDirection() const { return platform::Vectors::Normalized(shotTarget() - shotStart()); }

float KickData::shotDistance() const { return glm::length(shotTarget() - shotStart()); }

Area KickData::GetShotArea(float startWidth, float endWidth) const {
  Area a;
  a.Create(shotStart(), shotTarget(), startWidth, endWidth);
  return a;
}

Area KickData::GetShotArea(float startWidth, float endWidth, float length) const {
  Vector3 start = shotStart();
  Area a;
  // With start and target together the direction is zero, and both ends of the lane fall on the
  // start whatever the length.
  a.Create(start, start + shotDirection() * length, startWidth, endWidth);
  return a;
}

Vector3 KickData::GetAbilityPassPoint() const {
  float distance = shotDistance();
  if (distance < 10) return shotTarget();
  const PlayerAttributes* attributes = owner ? owner->attributes() : nullptr;
  float passing = attributes ? attributes->GetPassingValue() : 5;
  // Drawn one after the other, so that every compiler makes the same miss of a seed.
  Vector3 direction = VectorXZ::RandomDirection();
  // The scatter grows with distance and with the passing value: a value of 5 over 20 m gives up to
  // 5 * 20 / 30, about 3.3 m.
  return shotTarget() + direction * RandomX::Range(0, passing * distance / 30);
}
