// Snow footprints: a pool of prints shared by both feet, the oldest reused first.
#include "footballers/BasePlayer.h"

#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/field/Pitch.h"
#include "platform/MeshRenderer.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
// A foot lower than this (m) leaves a print once it is this far (m) from its last one.
constexpr float kFootDownHeight = 0.1f;
constexpr float kStrideLength = 0.9f;
}  // namespace

void BasePlayer::CreateFootprints() {
  Pitch* p = pitch();
  if (!p) return;
  footprints.clear();
  for (int i = 0; i < kFootprintCount; ++i)
    if (platform::MeshRenderer* print = p->CreateFootprint()) footprints.push_back(print);
  footprintIndex = 0;
  footprintL = footprints.size() > 0 ? footprints[0] : nullptr;
  footprintR = footprints.size() > 1 ? footprints[1] : nullptr;
}

void BasePlayer::FootprintLoop() {
  if (footprints.empty()) return;
  footprintL = NextFootprint(bones.leftFoot, footprintL);
  footprintR = NextFootprint(bones.rightFoot, footprintR);
}

platform::MeshRenderer* BasePlayer::NextFootprint(platform::Transform* foot, platform::MeshRenderer* lastSteep) {
  if (!foot || footprints.empty()) return lastSteep;
  Vector3 at = foot->position();
  Vector3 last = lastSteep ? lastSteep->transform().position() : Vector3(0);
  if (at.y >= kFootDownHeight || VectorXZ::Distance(at, last) <= kStrideLength) return lastSteep;
  platform::MeshRenderer* print = footprints[footprintIndex];
  print->SetEnabled(true);
  print->transform().SetPosition(VectorXZ::XZ(at));
  footprintIndex = (footprintIndex + 1) % static_cast<int>(footprints.size());
  return print;
}

void BasePlayer::HideFootprints() {
  if (Game::weather() != Weather::Snowy) return;
  for (platform::MeshRenderer* print : footprints) print->SetEnabled(false);
}
