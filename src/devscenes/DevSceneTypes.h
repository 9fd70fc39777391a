#pragma once

namespace platform {
class ComponentRegistry;
}

// Registers the developer scenes' component types and the handlers their panels call.
void RegisterDevSceneTypes(platform::ComponentRegistry& registry);
