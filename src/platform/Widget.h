#pragma once
#include "platform/Component.h"
#include "platform/PointerHandler.h"

namespace platform {

class Graphic;

// Shared ground of the pointer-driven controls (toggles, sliders, input fields): the
// interactable switch, which every canvas group above must allow too, and the colour tint of the
// target graphic for the normal, highlighted, pressed and disabled states, fading over
// fadeDuration.
class Widget : public Component, public PointerHandler {
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Graphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;

  // interactable here and in every canvas group above.
  bool IsInteractable() const;
  bool isPressed() const { return _pressed; }

  unsigned pointerEvents() const override { return Down | Up | Enter | Exit; }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;

  void Read(const ContentReader& r) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Color StateColor() const;
  void StartFade(bool instant);

  bool _pressed = false, _hovered = false;
  Color _from = Color::White(), _to = Color::White();
  float _fadeTime = 0;
  bool _fading = false;
};

}  // namespace platform
