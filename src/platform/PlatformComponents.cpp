#include "platform/PlatformComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace platform {

void RegisterPlatformComponents(ComponentRegistry& registry) { (void)registry; }

void AddPlatformServices(Engine& engine) { (void)engine; }

}  // namespace platform
