#pragma once

namespace platform {
class ComponentRegistry;
}

// Registers every game component type under the name authored content uses.
void RegisterComponentTypes(platform::ComponentRegistry& registry);
