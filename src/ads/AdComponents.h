#pragma once

namespace platform {
class ComponentRegistry;
}

// The ad layer's component names, as content uses them.
void RegisterAdComponents(platform::ComponentRegistry& registry);
