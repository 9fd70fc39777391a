#pragma once
#include <memory>
#include <vector>

#include "platform/Physics.h"
#include "platform/RaycastHit.h"
#include "platform/Scene.h"

namespace platform {

class Cloth;
class ClothCollider;
class Collider;
class Engine;
class PhysicsBody;
class Rigidbody;
class SceneObject;

// The rigid bodies, colliders and cloths of one or more scenes. Every scene shares one world
// (kept by the persistent scene) unless it was given physics of its own with CreateLocal;
// additively loaded scenes therefore collide with each other. The engine steps the shared world
// at its fixed step; a local world is stepped by hand with Simulate, as often as the game likes
// within a frame, with the same settings (Physics), so a body launched the same way in either
// flies the same path.
class PhysicsWorld : public Scene::Extension {
 public:
  explicit PhysicsWorld(bool autoSimulation);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Shared(Engine& engine);
  // The world the objects of a scene live in.
  static PhysicsWorld& For(Scene& scene);
  // Gives the scene a world of its own (once; later calls return it), stepped by hand.
  static PhysicsWorld& CreateLocal(Scene& scene);
  // Moves a top-level object with its hierarchy into another scene, and its bodies into that
  // scene's world.
  static void MoveObjectToScene(SceneObject& top, Scene& to);

  // Stepped by the engine's fixed step (the shared world) or only through Simulate.
  bool autoSimulation;

  // One step of dt seconds, then the contact calls. A zero or negative step does nothing.
  void Simulate(float dt);
  long stepCount() const;

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Physics::kInfinity,
               int layerMask = Physics::kDefaultRaycastLayers, bool hitTriggers = true);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Physics::kInfinity,
                                     int layerMask = Physics::kDefaultRaycastLayers, bool hitTriggers = true);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = Physics::kAllLayers,
                                       bool hitTriggers = true);

  // Components' side.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& r);
  void Remove(Rigidbody& r);
  void Add(Cloth& c);
  void Remove(Cloth& c);
  void Add(ClothCollider& c);
  void Remove(ClothCollider& c);
  // A collider's or body's shape, flags or settings changed: rebuilt before the next use.
  void MarkDirty(Collider& c);
  void MarkDirty(Rigidbody& r);
  // Rebuilds what is marked; runs before every step and query.
  void Refresh();
  PhysicsBody* BodyOf(const Collider& c);
  PhysicsBody* BodyOf(const Rigidbody& r);
  // The first solid collider that a collider's own (convex) shape meets when moved from a
  // centre by motion, facing the motion; hit.distance is along the motion. Character
  // controllers slide with it.
  bool SweepCollider(Collider& c, Vector3 fromCenter, Vector3 motion, RaycastHit& hit);
  // Puts a static collider's shape where its object is now, without waiting for the step.
  void PlaceStatic(Collider& c);
  // Places interpolating bodies' objects between their last two steps (0 the older, 1 the newer).
  void Interpolate(float fraction);
  // Counts for tests and benchmarks.
  size_t bodyCount() const;
  // Expires when the world is destroyed.
  std::weak_ptr<const void> aliveToken() const { return _alive; }

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::shared_ptr<const void> _alive = std::make_shared<char>();
};

}  // namespace platform
