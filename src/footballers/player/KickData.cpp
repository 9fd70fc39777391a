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
  Vector3 from = passPlayer ? passPlayer->position() : passPoint;
  Vector3 lead = passPoint - from;
  return CreatePassData(owner, isLob, passType, passPlayer, platform::Vectors::Normalized(lead), glm::length(lead));
}

Vector3 KickData::shotStart() const { return owner ? owner->shotPoint() : Vector3(0); }

Vector3 KickData::shotTarget() const {
  if (passPlayer) return passPlayer->position() + passFwdDirection * passFwdDistance;
  return shotPoint;
}

Vector3 KickData::GetAbilityPassPoint() const {
  float distance = shotDistance();
  if (distance < 10) return shotTarget();
  float passing = owner && owner->data() && owner->data()->attributes ? owner->data()->attributes->GetPassingValue() : 5;
  return shotTarget() + VectorXZ::RandomDirection() * RandomX::Range(0, passing * distance / 30);
}
