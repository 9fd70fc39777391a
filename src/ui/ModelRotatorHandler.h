#pragma once
#include "platform/PointerHandler.h"
#include "ui/UIComponent.h"

class ModelViewer;

// The ring around a model preview: pressing it turns the model as a drag on the viewer would,
// and the ring turns along the other way.
class ModelRotatorHandler : public UIComponent, public platform::PointerHandler {
 public:
  // The ring's whiteness while held and while free.
  static constexpr float kHeldAlpha = 0.6f;
  static constexpr float kFreeAlpha = 0.4f;

  ModelViewer* modelViewer = nullptr;
  bool isDown = false;

  unsigned pointerEvents() const override { return Down | Up; }
  void OnPointerDown(const platform::PointerEventData& d) override;
  void OnPointerUp(const platform::PointerEventData& d) override;

  void OnCreate() override;
};
