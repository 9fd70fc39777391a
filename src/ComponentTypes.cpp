#include "ComponentTypes.h"

#include "platform/ComponentRegistry.h"

void RegisterComponentTypes(platform::ComponentRegistry& registry) { (void)registry; }
