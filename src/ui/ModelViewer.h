#pragma once
#include <memory>

#include "platform/Math.h"
#include "platform/PointerHandler.h"
#include "platform/Weak.h"
#include "ui/UIComponent.h"

namespace platform {
class Camera;
class RenderTexture;
}  // namespace platform
class ModelPlayer;
class ModelRotatorHandler;

// A live 3D preview of a footballer in the interface: a camera of its own draws the menu model
// into the viewer's raw image, and a drag across the viewer (or its ring) turns him round.
class ModelViewer : public UIComponent, public platform::PointerHandler {
 public:
  platform::Camera* modelCam = nullptr;
  ModelRotatorHandler* rotatorHandler = nullptr;
  platform::Color backgroundColor = platform::Color::Clear();
  bool rotate = true;
  bool keepCamPosition = false;
  float fadeSpeed = 2;
  float rotateSpeed = 20;  // degrees per pixel of drag per second of frame time
  float initialRotation = 180;
  platform::Vector3 initialPosition{0};

  ModelPlayer* model() const { return _model.get(); }
  const std::shared_ptr<platform::RenderTexture>& texture() const { return _texture; }
  bool isDragging() const { return _pointerId != kNoPointer; }

  // A new model playing anim, with or without his ball and blinking; one shown before goes.
  void CreateModel(const std::string& anim, bool showBall, bool playEyelid);
  void DestroyModel();
  void FadeEffect();

  // The ring passes its presses on, and lets go of the drag it started.
  void StartDrag(int pointerId, platform::Vector2 at);
  void EndDrag(int pointerId);

  unsigned pointerEvents() const override { return Down | Up; }
  void OnPointerDown(const platform::PointerEventData& d) override;
  void OnPointerUp(const platform::PointerEventData& d) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterAnimation() override;

 private:
  static constexpr int kNoPointer = -2;  // the mouse is -1

  std::shared_ptr<platform::RenderTexture> _texture;
  platform::Weak<ModelPlayer> _model;
  int _pointerId = kNoPointer;
  platform::Vector2 _lastPointer{0};
  float _camDistance = 0;
  platform::Vector3 _camDirection{0};
};
