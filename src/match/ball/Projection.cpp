/*
 * Sets up a separate physics world at start and steps it by hand, so a whole flight is computed
 * within one SimulateGhostBall call. CreatePhysicsScene must have run before; without its world or
 * a ghost the call does nothing. The ghost tells through isReady when the flight is over, and its
 * points stay for BaseBall to read afterwards.
 */
#include "match/ball/Projection.h"

#include <sstream>

#include "match/ball/GhostBall.h"
#include "platform/BoxCollider.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/Time.h"

Projection* Projection::current = nullptr;

namespace {
// A flight that never settles (a ball left spinning on the ground box's edge, say) ends here.
constexpr float kMaxSimulatedTime = 20;
}  // namespace

GhostBall* Projection::ghost() const { return GhostBall::current; }

void Projection::Read(const platform::ContentReader& r) { r.Get("debugLog", debugLog); }

void Projection::OnCreate() {
  current = this;
  collider = GetComponent<platform::BoxCollider>();
}

void Projection::OnStart() {
  if (collider) collider->SetEnabled(false);
  CreatePhysicsScene();
}

void Projection::OnDestroy() {
  if (current == this) current = nullptr;
}

void Projection::CreatePhysicsScene() {
  platform::Engine* engine = platform::Engine::current;
  // The scene pointer marks the setup as done, so a repeated call makes no second physics world.
  if (!engine || _simulationScene) return;
  platform::SceneManager& scenes = engine->scenes();
  _simulationScene = scenes.GetScene(sceneName);
  if (!_simulationScene) _simulationScene = &scenes.CreateScene(sceneName);
  _physicsScene = &platform::PhysicsWorld::CreateLocal(*_simulationScene);
  platform::PhysicsWorld::MoveObjectToScene(transform().root().object(), *_simulationScene);
  if (GhostBall* g = ghost()) platform::PhysicsWorld::MoveObjectToScene(g->transform().root().object(), *_simulationScene);
}

void Projection::DefineStepScale() {
  GhostBall* g = ghost();
  if (!g) return;
  platform::Vector3 v = g->bodyVelocity();
  // Double steps for a low, flat flight without curve: at 0.11 m with no vertical speed a 0.02 s
  // fixed step becomes 0.04 s; at 0.5 m it stays 0.02 s.
  stepScale = g->height() < 0.4f && std::fabs(v.y) < 1.5f && !g->isCurveMoving ? 2.0f : 1.0f;
}

void Projection::SimulateGhostBall() {
  GhostBall* g = ghost();
  if (!g || !_physicsScene) return;
  g->OnSimulationStart();
  platform::Vector3 v0 = g->bodyVelocity();
  float h0 = g->height();
  bool curving = g->isCurveMoving;
  // Needs the velocity and height that OnSimulationStart copied from the match ball.
  DefineStepScale();
  if (collider) collider->SetEnabled(true);
  float dt = platform::Time::fixedDeltaTime() * stepScale;
  _lastStepCount = 0;
  // With a zero step the ghost's time would not advance and the time limit could never end the
  // loop, hence the test of dt.
  while (g->isReady && g->time < kMaxSimulatedTime && dt > 0) {
    _physicsScene->Simulate(dt);
    g->OnSimulate(dt);
    ++_lastStepCount;
  }
  if (collider) collider->SetEnabled(false);
  g->OnSimulationEnd();
  if (!debugLog) return;
  float s = glm::length(v0);
  std::ostringstream line;
  line << "Simulation -> scale: " << stepScale << " | curve: " << (curving ? "True" : "False")
       << " | height: " << h0 << " | speed: " << s << " | angle: " << (s > 0 ? std::fabs(v0.y) / s * platform::Rad2Deg : 0)
       << " | time: " << g->time << " | segments: " << g->segments.size() << " | points: " << g->points.size();
  platform::Log::Info(line.str());
}
