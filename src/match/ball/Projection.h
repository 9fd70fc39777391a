#pragma once
#include "platform/Component.h"

namespace platform {
class BoxCollider;
class PhysicsWorld;
class Scene;
}  // namespace platform
class GhostBall;

// Owns the prediction scene "Simulation" with its own hand-stepped physics, its ground box and
// the ghost ball, and flies the ghost there in one go after each kick.
class Projection : public platform::Component {
 public:
  static Projection* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }
  static constexpr const char* sceneName = "Simulation";

  platform::BoxCollider* collider = nullptr;
  bool debugLog = false;
  float stepScale = 1;

  GhostBall* ghost() const;
  platform::PhysicsWorld* physicsScene() const { return _physicsScene; }
  platform::Scene* simulationScene() const { return _simulationScene; }
  // Steps taken by the last prediction.
  int lastStepCount() const { return _lastStepCount; }

  void SimulateGhostBall();
  void DefineStepScale();
  void CreatePhysicsScene();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  platform::Scene* _simulationScene = nullptr;
  platform::PhysicsWorld* _physicsScene = nullptr;
  int _lastStepCount = 0;
};
