#pragma once
#include "platform/Component.h"

namespace platform {
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace platform

// Base of every interface component: the parts of its own object, cached by Initialize.
class UIComponent : public platform::Component {
 public:
  platform::Canvas* canvas = nullptr;
  platform::Canvas* rootCanvas = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::Graphic* graphic = nullptr;
  platform::Image* image = nullptr;
  platform::RectTransform* rectTransform = nullptr;

  // Derived classes call this themselves when created, before anything reads the parts.
  void Initialize();

  bool visibility() const { return object().activeSelf(); }
  void SetVisibility(bool visible) { object().SetActive(visible); }
};
