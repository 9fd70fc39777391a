#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// The interception check: a target runs straight ahead and an object heads for the point
// where it meets it (method 1) or for the target itself (method 2). Space starts and stops
// it, keys 1 and 2 choose the method; it starts running when told so by its scene.
class TestMono : public platform::Component {
 public:
  static constexpr float kLookAhead = 1000;  // m of the target's way searched

  int method = 1;
  float targetRadius = 0.5f;  // m: the object has caught the target this close
  float targetMoveDistance = 30;  // m the target runs before it comes back to its start
  float targetSpeed = 4;
  float objSpeed = 6;
  platform::Transform* target = nullptr;
  platform::Transform* obj = nullptr;
  platform::Transform* ipoint = nullptr;
  bool startActive = false;

  bool isActive() const { return _active; }
  bool caught() const { return _caught; }
  // Where obj, at objSpeed, meets the target running along its forward at targetSpeed.
  platform::Vector3 Method1() const;
  void Step(float deltaTime);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool _active = false;
  bool _caught = false;
  platform::Vector3 _targetStart{0};
};
