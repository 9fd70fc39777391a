#pragma once
#include <memory>

#include "ComponentTypes.h"
#include "platform/AnimationService.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

// An engine without window for the developer scenes, with the game's content and components,
// animation, silent audio and physics at one step a frame. Unattended, the scenes play by
// themselves as in a headless run from the command line.
inline std::unique_ptr<TestEngine> MakeSceneEngine(double frameTime, bool unattended) {
  auto t = std::make_unique<TestEngine>(frameTime, true);
  platform::EngineOptions o = (*t)->options();
  o.unattended = unattended;
  t->engine.reset();
  t->engine = std::make_unique<platform::Engine>(o);
  RegisterComponentTypes((*t)->registry());
  (*t)->AddService(std::make_unique<platform::AnimationService>());
  (*t)->AddService(std::make_unique<platform::AudioSystem>(platform::AudioSystem::Output::Silent));
  (*t)->AddService(std::make_unique<platform::PhysicsService>());
  platform::Time::SetFixedDeltaTime(static_cast<float>(frameTime));
  return t;
}
