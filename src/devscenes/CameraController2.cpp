/*
 * Moves its object towards a target after the animation step, by a share of the remaining gap that
 * grows with frame time and moveSpeed.
 */
#include "devscenes/CameraController2.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

void CameraController2::Read(const ContentReader& r) {
  if (SceneObject* o = r.Object("target")) target = &o->transform();
  r.Get("moveSpeed", moveSpeed);
}

void CameraController2::OnCreate() {
  std::vector<Camera*> cameras;
  object().GetComponentsInChildren(cameras, true);
  if (!cameras.empty()) cam = cameras.front();
}

void CameraController2::OnAfterAnimation() {
  if (!target) return;
  // At moveSpeed 3 a 0.02 s frame closes 0.06 of the gap; the clamp keeps a very long frame from
  // overshooting the target.
  float share = std::clamp(Time::deltaTime() * moveSpeed, 0.0f, 1.0f);
  Vector3 p = transform().position();
  transform().SetPosition(p + (target->position() - p) * share);
}
