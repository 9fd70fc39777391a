#pragma once

namespace platform {
class ComponentRegistry;
}

// The match scene's screens (pause, statistics pages, pre-match screens, highlights) by the
// names content uses, with the handlers their buttons name.
void RegisterMatchScreenTypes(platform::ComponentRegistry& registry);
