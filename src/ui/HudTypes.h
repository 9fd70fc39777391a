#pragma once

namespace platform {
class ComponentRegistry;
}

// The match HUD's elements by the names content uses, with the handlers their buttons name.
void RegisterHudTypes(platform::ComponentRegistry& registry);
