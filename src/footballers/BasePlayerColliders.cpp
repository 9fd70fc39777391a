// The capsules on his bones and the windows in which they, or their ball contacts, are off.
#include "footballers/BasePlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/players/MainPos.h"
#include "footballers/PartFinder.h"
#include "match/CollisionMask.h"
#include "match/ball/Ball.h"
#include "platform/CapsuleCollider.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"

using platform::Json;

namespace {
// A capsule without its own values: its radius and height (m) and axis (0 x, 1 y, 2 z).
constexpr float kCapsuleRadius = 0.1f;
// Equal to twice the default radius, the least height ReadColliders lets through, so a capsule
// with neither value authored has no straight part.
constexpr float kCapsuleHeight = 0.2f;
constexpr int kCapsuleAxis = 1;
// The ball touches his capsules within this radius (m) of its centre.
constexpr float kBallTouchRadius = 0.2f;

// Fills out from the list under key. Without such a list out keeps what it had; with one, the old
// capsules are dropped before the first entry is read.
void ReadColliders(const platform::ContentReader& r, const char* key, std::vector<ColliderInfo>& out) {
  const Json* list = r.List(key);
  if (!list) return;
  out.clear();
  for (const Json& item : *list) {
    platform::ContentReader entry = r.Entry(item);
    ColliderInfo info;
    entry.Get("obj", info.bone);
    if (info.bone.empty()) {
      platform::Log::Warning(r.owner().name() + ": a capsule of " + key + " names no bone");
      continue;
    }
    // The defaults must go in before the Get calls, or they would overwrite the authored values.
    info.radius = kCapsuleRadius;
    info.height = kCapsuleHeight;
    info.direction = kCapsuleAxis;
    entry.Get("radius", info.radius);
    entry.Get("height", info.height);
    entry.Get("direction", info.direction);
    entry.Get("center", info.center);
    // Comes after both reads, since either value may be authored alone: a radius of 0.15 with the
    // default height of 0.2 ends as 0.3.
    info.height = std::max(info.height, 2 * info.radius);
    info.direction = std::clamp(info.direction, 0, 2);
    out.push_back(std::move(info));
  }
}

}  // namespace

// Authored: "bodyColliders" and "gkColliders": [{ "obj": bone name, "center": [x, y, z],
// "radius", "height", "direction" }], and the visual base's fields.
void BasePlayer::Read(const platform::ContentReader& r) {
  PlayerBehaviour::Read(r);
  ReadColliders(r, "bodyColliders", bodyColliders);
  ReadColliders(r, "gkColliders", gkColliders);
}

void BasePlayer::InitializeColliders() {
  for (auto* list : {&bodyColliders, &gkColliders})
    for (ColliderInfo& info : *list) {
      // A bone that is already set is kept, and the search by name runs only for the others.
      if (!info.obj && !info.bone.empty()) info.obj = PartFinder::Find(object(), info.bone);
      if (!info.Initialize()) platform::Log::Warning(object().name() + ": no bone " + info.bone + " for its capsule");
    }
}

void BasePlayer::DestroyColliders() {
  // Emptied before the capsules are destroyed, so CollidersEnabled can't reach a dead one through
  // it.
  colliders.clear();
  for (auto* list : {&bodyColliders, &gkColliders})
    for (ColliderInfo& info : *list) info.DestroyCollider();
}

void BasePlayer::CreateColliders() {
  auto add = [this](std::vector<ColliderInfo>& list) {
    for (ColliderInfo& info : list)
      if (platform::CapsuleCollider* c = info.CreateCollider()) colliders.push_back(c);
  };
  add(bodyColliders);
  // The keeper's capsules come on top of the body's, not instead of them.
  if (tactics.mainPos == MainPos::GK) add(gkColliders);
}

void BasePlayer::CollidersEnabled(bool value) {
  for (platform::CapsuleCollider* c : colliders) c->SetEnabled(value);
}

void BasePlayer::CollisionDisabled(float time) {
  // The latest call sets the end of the window, whether it is later or earlier than the one
  // before.
  _windows.collisionActiveTime = gameTime() + time;
  if (isCollisionDisabled()) CollidersEnabled(false);
}

bool BasePlayer::isCollisionDisabled() const { return gameTime() < _windows.collisionActiveTime; }

// Only moves the end of a time window; the capsules stay enabled, and it is for the code handling
// contacts to ask isCollisionNotifyDisabled.
void BasePlayer::CollisionNotifyDisabled(float time) { _windows.collisionNotifyActiveTime = gameTime() + time; }

bool BasePlayer::isCollisionNotifyDisabled() const { return gameTime() < _windows.collisionNotifyActiveTime; }

bool BasePlayer::CheckBallCollisions() const {
  Ball* b = ball();
  // With no capsules nothing could match, so the physics query is saved.
  if (!b || colliders.empty()) return false;
  auto hits = platform::Physics::OverlapSphere(b->position(), kBallTouchRadius, static_cast<int>(CollisionMask::Bone));
  for (platform::Collider* hit : hits)
    if (std::find(colliders.begin(), colliders.end(), hit) != colliders.end()) return true;
  return false;
}
