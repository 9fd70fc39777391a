#pragma once

namespace platform {
class ComponentRegistry;
}

// The settings panel's handlers, the database and names editors, the kit loader and the team
// screen with its pages, by the names content uses.
void RegisterTeamTypes(platform::ComponentRegistry& registry);
// Start-up state again for all of them.
void ResetTeamTypes();
