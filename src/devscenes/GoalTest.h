#pragma once
#include "devscenes/GizmoMarkers.h"
#include "platform/Component.h"
#include "platform/ContactHandler.h"

namespace platform {
class Collider;
class Text;
}  // namespace platform

// The goal prototype: each frame a ray from ball2 towards ball1 is tested against the goal's
// box, and the line between them shows green on a hit, red otherwise. It also notes when
// ball1 (the scene's ball) enters the box, a trigger on the same object: the goal it detects.
class GoalTest : public platform::Component, public platform::ContactHandler {
 public:
  static constexpr float kRayLength = 1000;  // m

  platform::Transform* ball1 = nullptr;
  platform::Transform* ball2 = nullptr;
  platform::Collider* collider = nullptr;
  platform::Text* label = nullptr;  // tells of the goal once it is detected

  bool isHit() const { return _hit; }
  bool goalDetected() const { return _goal; }
  platform::Color color() const { return _color; }

  void Read(const platform::ContentReader& r) override;
  void OnFrame() override;
  void OnTriggerBegin(platform::Collider& other) override;

 private:
  platform::Color _color{1, 0, 0, 1};
  bool _hit = false;
  bool _goal = false;
  GizmoMarkers _gizmos;
};
