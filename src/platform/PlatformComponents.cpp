#include "platform/PlatformComponents.h"

#include <memory>

#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
  // Audio.
  registry.Add<AudioSource>("AudioSource");
  registry.Add<AudioListener>("AudioListener");
}

void AddPlatformServices(Engine& engine) {
  // Audio.
  if (engine.options().audio) engine.AddService(std::make_unique<AudioSystem>());
}

}  // namespace platform
