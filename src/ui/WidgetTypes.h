#pragma once

namespace platform {
class ComponentRegistry;
}

// The interface's overlays and widgets by the names content uses, with the handlers their
// buttons' click lists name.
void RegisterWidgetTypes(platform::ComponentRegistry& registry);
