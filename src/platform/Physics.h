#pragma once
#include <limits>
#include <vector>

#include "platform/Math.h"
#include "platform/RaycastHit.h"

namespace platform {

class Collider;
class PhysicsWorld;

// Settings shared by every physics world, so that a world stepped by hand behaves exactly like
// the engine's, and queries of the shared world (the one of every scene without physics of its
// own). Object layers are the physics layers; which layers collide is ours to set.
class Physics {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kAllLayers = -1;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  // 50 steps a second: the lowest rate we allow, because every step costs the phone and a
  // trajectory prediction runs a whole flight of steps inside one frame; fast balls are kept
  // from passing through thin posts by continuous collision detection rather than by the
  // rate, and drawing stays smooth at any frame rate through interpolation.
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vector3 gravity() { return _settings.gravity; }
  static void SetGravity(Vector3 g) { _settings.gravity = g; }

  static void SetLayersCollide(int layerA, int layerB, bool collide);
  static bool LayersCollide(int layerA, int layerB);
  // The layers a layer collides with, as a mask.
  static int LayerCollisionMask(int layer);
  // Bumped whenever the collision matrix changes.
  static unsigned matrixVersion() { return _settings.matrixVersion; }

  // Contacts slower than this (m/s along the normal) do not bounce.
  static float bounceThreshold() { return _settings.bounceThreshold; }
  static void SetBounceThreshold(float v) { _settings.bounceThreshold = v < 0 ? 0 : v; }
  static int solverIterations() { return _settings.solverIterations; }
  static void SetSolverIterations(int n) { _settings.solverIterations = n < 1 ? 1 : n; }

  // Back to the defaults: gravity (0, -9.81, 0), every layer colliding with every layer.
  static void ResetSettings();
  // A layer number as the physics uses it: 0 for anything outside 0..31.
  static int ClampLayer(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }

  // Queries of the shared world; false or empty without an engine. Rays need not be unit
  // length: their direction is normalised, and a zero direction hits nothing.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers, bool hitTriggers = true);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers, bool hitTriggers = true);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                              bool hitTriggers = true);
  static PhysicsWorld* sharedWorld();

 private:
  struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    int masks[kLayerCount];
    float bounceThreshold = 1;
    int solverIterations = 10;
    unsigned matrixVersion = 0;
    Settings() {
      for (int& m : masks) m = kAllLayers;
    }
  };
  static Settings _settings;
};

}  // namespace platform
