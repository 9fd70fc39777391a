#pragma once

namespace platform {
class ComponentRegistry;
}

// The career hub's screens by the names content uses, with the handlers their buttons name.
void RegisterHubTypes(platform::ComponentRegistry& registry);
