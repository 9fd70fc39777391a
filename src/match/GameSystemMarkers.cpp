// GameSystem: the three markers on the pitch: the disc around a restart's spot, the line in
// front of a free-kick wall and the aim marker of a user's set piece.
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
// The disc floats this high over the grass.
constexpr float kSpotLift = 0.05f;
// The wall line's height scale, and how far in front of the wall it is drawn.
constexpr float kWallLineScale = 0.4f, kWallLineAhead = 0.4f;

bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

float GameSystem::spotRadius() const { return spotArea ? spotArea->transform().localScale().x * 0.5f : 0; }

void GameSystem::SetSpotRadius(float r) {
  if (spotArea) spotArea->transform().SetLocalScale({2 * r, 1, 2 * r});
}

void GameSystem::ShowSpotArea(bool show) {
  if (!spotArea) return;
  spotArea->SetEnabled(show);
  if (lastEvent) spotArea->transform().SetPosition(lastEvent->ballPoint + Vector3(0, kSpotLift, 0));
}

bool GameSystem::InSpotArea(Vector3 point) const {
  if (!lastEvent) return false;
  Vector3 spot = lastEvent->ballPoint == Vector3(0) ? lastEvent->ballPosition : lastEvent->ballPoint;
  return VectorXZ::Distance(spot, point) < spotRadius();
}

void GameSystem::ShowWallLine(Vector3 position, Vector3 directin, float length) {
  if (!wallLine) return;
  wallLine->object().SetActive(true);
  platform::Transform& t = wallLine->transform();
  t.SetLocalScale({length, kWallLineScale, 1});
  t.SetPosition(position + directin * kWallLineAhead);
  if (!IsZero(directin)) t.SetForward(directin);
}

void GameSystem::HideWallLine() {
  if (wallLine) wallLine->object().SetActive(false);
}

void GameSystem::SetShotTargetPosition(Vector3 position) {
  if (!shotTarget) return;
  shotTarget->transform().SetPosition(position);
  shotTarget->SetEnabled(true);
}

void GameSystem::HideShotTarget() {
  if (shotTarget) shotTarget->SetEnabled(false);
}

Vector3 GameSystem::GetShotTargetPosition() const {
  return shotTarget ? shotTarget->transform().position() : Vector3(0);
}
