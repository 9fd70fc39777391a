#pragma once
#include <optional>
#include <vector>

#include "devscenes/GizmoMarkers.h"
#include "platform/Component.h"
#include "platform/ContactHandler.h"
#include "platform/Math.h"
#include "platform/Weak.h"

namespace platform {
class Rigidbody;
}

// The prototype ball: a body that rolls its detached skin by its ground speed, can be struck,
// and draws curve and shot-value samples. In its scene it is struck at the start so that its
// flight lands on the planned target, and the point where it first comes down is kept.
class Ball2 : public platform::Component, public platform::ContactHandler {
 public:
  static platform::Weak<Ball2> current;
  static void Reset() { current = nullptr; }

  static constexpr float kCircumference = 0.9424779f;  // m: the ball turns once a circumference
  static constexpr float kMaxRollSpeed = 12;          // m/s: faster rolling looks no faster

  int pointCount = 8;
  int curveSide = 1;          // -1 bulges to the left of the way from start to target, 1 to the right
  float curveDistance = 0;    // m the curve bulges out of the straight way
  platform::Transform* start = nullptr;
  platform::Transform* target = nullptr;
  platform::Transform* boxObj = nullptr;
  platform::Transform* targetObj = nullptr;  // where the scene's strike lands
  platform::Rigidbody* rigidbody = nullptr;
  platform::Transform* skin = nullptr;
  // The scene's strike: its elevation in degrees, and whether it comes at the start.
  float kickAngle = 30;
  bool kickOnStart = false;

  platform::Vector3 position() const;
  void Rotate(platform::Vector3 velocity);
  void Hit(platform::Vector3 direction, float speed);
  // Strikes the ball at angle degrees above the ground so that its flight comes down on point
  // (at the ball's own height, without drag).
  void HitTowards(platform::Vector3 point, float angle);
  float Distance(platform::Vector3 point) const;
  // Where the ball first touched something after its last strike.
  std::optional<platform::Vector3> landingPoint() const { return _landingPoint; }
  const std::vector<platform::Vector3>& curvePoints() const { return _curvePoints; }

  // A draw among three options whose weights follow the distance: A falls from aMax to aMin,
  // C rises from cMin to cMax and B peaks at half maxDistance; 0, 1 or 2.
  static int SelectRandomABC(float distance, float maxDistance, float aMin, float aMax, float bMin, float bMax,
                             float cMin, float cMax);
  struct ShotValues {
    int speed, angle;
  };
  static ShotValues GetShotValues(float distance, float maxDistance);
  static int GetShotSpeed2(float distance, float maxDistance);
  // count + 2 points on the ground from start to target along an arc bulging curveDistance to
  // curveSide; a straight line without bulge.
  static std::vector<platform::Vector3> GetCurvePoints(platform::Vector3 start, platform::Vector3 target,
                                                       float curveDistance, int curveSide, int count);
  // The three weights as whole percentages of their sum, rounded half to even.
  static std::vector<int> Percentages(float a, float b, float c);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnAfterAnimation() override;
  void OnDestroy() override;
  void OnContactBegin(const platform::Contact& contact) override;

 private:
  void ShowCurve();

  platform::Weak<platform::SceneObject> _skinObject;  // the detached skin, gone with the scene
  std::optional<platform::Vector3> _landingPoint;
  bool _inFlight = false;
  std::vector<platform::Vector3> _curvePoints;
  GizmoMarkers _gizmos;
};
