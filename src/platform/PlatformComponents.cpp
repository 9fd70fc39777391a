/*
 * Two set-up functions join the platform's pieces to the rest of the program. One fills a
 * ComponentRegistry, pairing a string name with the C++ type it stands for; the other builds the
 * services and hands them to the Engine. Registration depends on no option, while the rendering
 * and audio services are added only when the engine's options ask for them, so a component type
 * can be registered although the service for its area is absent.
 */
#include "platform/PlatformComponents.h"

#include <memory>

#include "platform/AnimationService.h"
#include "platform/Animator.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/BoxCollider.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/ClipPlayer.h"
#include "platform/CapsuleCollider.h"
#include "platform/CharacterController.h"
#include "platform/Cloth.h"
#include "platform/ClothCollider.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Light.h"
#include "platform/MeshCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/ModelInstance.h"
#include "platform/Outline.h"
#include "platform/PhysicsService.h"
#include "platform/PointerDispatcher.h"
#include "platform/RawImage.h"
#include "platform/RectClip.h"
#include "platform/RectTransform.h"
#include "platform/RenderService.h"
#include "platform/ScrollRect.h"
#include "platform/Scrollbar.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Slider.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"
#include "platform/WindowService.h"

namespace platform {

// Name and type are given separately: renaming a class leaves its registered name as it was until
// the string is changed too. A new component type needs its own line here to be known under a
// name.
void RegisterPlatformComponents(ComponentRegistry& registry) {
  // Rendering and the canvas toolkit.
  registry.Add<Camera>("Camera");
  registry.Add<Light>("Light");
  registry.Add<MeshRenderer>("MeshRenderer");
  registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.Add<ModelInstance>("ModelInstance");
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<RectClip>("RectClip");
  registry.Add<Image>("Image");
  registry.Add<RawImage>("RawImage");
  registry.Add<Text>("Text");
  registry.Add<Outline>("Outline");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<ToggleGroup>("ToggleGroup");
  registry.Add<Slider>("Slider");
  registry.Add<Scrollbar>("Scrollbar");
  registry.Add<ScrollRect>("ScrollRect");
  registry.Add<InputField>("InputField");

  // Animation.
  registry.Add<Animator>("Animator");
  registry.Add<ClipPlayer>("ClipPlayer");

  // Audio.
  registry.Add<AudioSource>("AudioSource");
  // Both audio types are registered even when the audio option is off and AddPlatformServices adds
  // no AudioSystem.
  registry.Add<AudioListener>("AudioListener");

  // Physics.
  registry.Add<Rigidbody>("Rigidbody");
  registry.Add<SphereCollider>("SphereCollider");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CapsuleCollider>("CapsuleCollider");
  registry.Add<MeshCollider>("MeshCollider");
  registry.Add<CharacterController>("CharacterController");
  registry.Add<Cloth>("Cloth");
  registry.Add<ClothCollider>("ClothCollider");
}

// Each service is moved in as a unique_ptr, so this function keeps no pointer to any of them. The
// engine's options are read here once; changing graphics or audio afterwards adds or removes
// nothing.
void AddPlatformServices(Engine& engine) {
  // Window and input open each frame; rendering draws after all game code.
  engine.AddService(std::make_unique<WindowService>(engine));
  // Takes no engine here; it is given one with each BeginFrame call.
  engine.AddService(std::make_unique<PointerDispatcher>());
  engine.AddService(std::make_unique<AnimationService>());
  // The graphics option decides whether a renderer exists at all. Headless is a separate matter:
  // that renderer is still created, but draws into a texture instead of a window.
  if (engine.options().graphics) engine.AddService(std::make_unique<RenderService>(engine));

  // Audio.
  if (engine.options().audio) engine.AddService(std::make_unique<AudioSystem>());

  // Physics, stepped after the game's fixed-step calls.
  engine.AddService(std::make_unique<PhysicsService>());
}

}  // namespace platform
