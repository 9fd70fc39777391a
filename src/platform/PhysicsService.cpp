/*
 * Runs the shared world, and then each loaded scene's own world that has autoSimulation set,
 * through the engine's fixed steps and the interpolation between them.
 */
#include "platform/PhysicsService.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Time.h"

namespace platform {

namespace {
template <class F>
void ForEachSteppedWorld(Engine& engine, F&& f) {
  f(PhysicsWorld::Shared(engine));
  for (size_t i = 0; i < engine.scenes().loaded().size(); ++i)
    if (auto* w = engine.scenes().loaded()[i]->extension<PhysicsWorld>(); w && w->autoSimulation) f(*w);
}
}  // namespace

PhysicsService::PhysicsService() { Time::SetFixedDeltaTime(Physics::kFixedStep); }

void PhysicsService::FixedStep(Engine& engine) {
  ForEachSteppedWorld(engine, [](PhysicsWorld& w) { w.Simulate(Time::fixedDeltaTime()); });
}

void PhysicsService::Animate(Engine& engine) {
  float step = Time::fixedDeltaTime();
  // With a step of 0.02 and a remainder of 0.005 the fraction is 0.25; a step of zero gives 1, the
  // newest pose.
  float fraction = step > 0 ? static_cast<float>(engine.fixedStepRemainder() / step) : 1.0f;
  ForEachSteppedWorld(engine, [fraction](PhysicsWorld& w) { w.Interpolate(fraction); });
}

}  // namespace platform
