/*
 * Runs the motor once per frame and answers its questions about directions, neighbours and turning
 * on the ground plane.
 */
#include "footballers/FakeFootballer.h"

#include "footballers/CharacterMotor.h"

using namespace platform;

void FakeFootballer::OnFrame() {
  if (motor) motor->Loop();
}

Vector3 FakeFootballer::ballDirection() const {
  Vector3 d = VectorXZ::Normalize(ball - Position());
  // With the ball right at his position there is no direction to it, so his facing is used.
  return d == Vector3(0) ? Facing() : d;
}

bool FakeFootballer::IsOtherPlayerWithin(float radius) const {
  for (const FakeFootballer* other : others)
    if (other != this && Vectors::Distance(other->Position(), Position()) < radius) return true;
  return false;
}

void FakeFootballer::Rotate(Vector3 direction, float speed) {
  Vector3 flat = VectorXZ::Normalize(direction);
  // Without a ground direction there is nothing to look along, so the rotation stays.
  if (speed <= 0 || flat == Vector3(0)) return;
  Quaternion target = Rotations::LookRotation(flat);
  transform().SetRotation(Rotations::Slerp(transform().rotation(), target, Time::deltaTime() * speed));
}
