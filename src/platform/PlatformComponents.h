#pragma once

namespace platform {
class ComponentRegistry;
class Engine;

// Registers the platform's own component types (canvas, images, texts, audio sources...).
void RegisterPlatformComponents(ComponentRegistry& registry);
// Adds the window, input, rendering and audio services the options ask for.
void AddPlatformServices(Engine& engine);
}  // namespace platform
