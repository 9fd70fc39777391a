#pragma once

namespace platform {
class ComponentRegistry;
}

// The names content uses for the screens of the home scene and the friendly match, and their
// click handlers.
void RegisterHomeComponents(platform::ComponentRegistry& registry);
