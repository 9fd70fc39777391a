/*
 * Moves its object up and down between two heights, at a random speed drawn anew at each turn.
 */
#include "devscenes/PhyTest.h"

#include "devscenes/Benchmark.h"
#include "platform/CharacterController.h"
#include "platform/ContentReader.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

void PhyTest::Read(const ContentReader& r) {
  r.Get("maxHeigth", maxHeigth);
  r.Get("minHeigth", minHeigth);
}

void PhyTest::OnCreate() {
  speed = Random::Range(kMinSpeed, kMaxSpeed);
  // An even chance of starting up or down, so that several such objects do not all move alike.
  dir = Random::value() < 0.5f ? 1 : -1;
  controller = GetComponent<CharacterController>();
}

void PhyTest::OnFrame() {
  // With no current Benchmark the motion runs; with one, its motion switch decides.
  if (Benchmark* b = Benchmark::current.get(); b && !b->isMotion()) return;
  Vector3 step(0, dir * speed * Time::deltaTime(), 0);
  if (controller) controller->Move(step);
  else transform().SetPosition(transform().position() + step);
  float y = transform().position().y;
  if (y > maxHeigth) Turn(-1, maxHeigth);
  else if (y < minHeigth) Turn(1, minHeigth);
}

void PhyTest::Turn(int newDir, float height) {
  Vector3 p = transform().position();
  // Puts it back on the limit it passed: with a maximum of 5, a step to 5.1 returns to 5 and heads
  // down.
  transform().SetPosition({p.x, height, p.z});
  dir = newDir;
  speed = Random::Range(kMinSpeed, kMaxSpeed);
}
