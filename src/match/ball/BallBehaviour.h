#pragma once
#include <memory>
#include <vector>

#include "match/ball/ShotInfo.h"
#include "platform/Component.h"
#include "platform/ContactHandler.h"
#include "platform/Math.h"

namespace platform {
class Rigidbody;
class SphereCollider;
}  // namespace platform

// What the match ball and the predictor's ghost ball share: the body and its collider, the
// record of the last kick, the landing speed loss and the steering along a curved kick's arc.
class BallBehaviour : public platform::Component, public platform::ContactHandler {
 public:
  BallBehaviour();
  ~BallBehaviour() override;

  std::unique_ptr<ShotInfo> shot;
  platform::Rigidbody* rigidbody = nullptr;
  platform::SphereCollider* collider = nullptr;
  std::vector<platform::Ray> curvePoints;
  bool isCurveMoving = false;
  int curveIndex = -1;
  float targetDistance = 0;
  platform::Vector3 oldPosition{0};

  // The velocity reported to the game.
  virtual platform::Vector3 GetVelocity() const;
  virtual platform::Vector3 GetVelocityXZ() const;
  virtual void SetPosition(platform::Vector3 v);

  platform::Vector3 position() const;
  platform::Vector3 positionXZ() const;
  float height() const { return position().y; }
  void SetPositionXZ(platform::Vector3 v);
  void SetHeight(float value);
  platform::Vector3 moveVelocity() const { return GetVelocity(); }
  platform::Vector3 moveDirection() const { return platform::Vectors::Normalized(GetVelocity()); }
  float moveSpeed() const { return glm::length(GetVelocity()); }
  float moveSpeedY() const { return std::fabs(GetVelocity().y); }
  platform::Vector3 moveVelocityXZ() const { return GetVelocityXZ(); }
  platform::Vector3 moveDirectionXZ() const;
  float moveSpeedXZ() const;
  float Distance(platform::Vector3 v) const { return glm::length(position() - v); }
  float DistanceXZ(platform::Vector3 v) const;

  // The body's own velocity.
  platform::Vector3 bodyVelocity() const;
  void SetBodyVelocity(platform::Vector3 v);
  bool isKinematic() const;

  // Speed lost on landing.
  void OnGrounded();

  // Following a curved kick's arc, each physics step.
  void OnCurveLoop();
  void GoNextCurvePoint();
  int GetNearCurvePointId(platform::Vector3 pos) const;

 protected:
  // Takes the body and its collider and puts the object on the ball layer.
  void Initialize();
};
