/*
 * Drives the colour tint of a control from its pointer and interactable state. Pointer events set
 * the flags, StateColor picks a colour from them, and StartFade turns that colour into an
 * immediate change or a fade that OnFrame advances. OnFrame also calls StartFade every frame, so
 * changes to public fields or canvas groups take effect without a notification.
 */
#include "platform/Widget.h"

#include "platform/CanvasGroup.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Time.h"

namespace platform {

namespace {
Color Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// Walks from the widget's own object to the root. Disabled groups are passed over, and a group
// that ignores its parents ends the walk, but only after its own switch has been checked.
bool Widget::IsInteractable() const {
  if (!interactable) return false;
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    auto* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

Color Widget::StateColor() const {
  // The order sets the priority: disabled beats pressed, and pressed beats highlighted.
  if (!IsInteractable()) return disabledColor;
  if (_pressed) return pressedColor;
  if (_hovered) return highlightedColor;
  return normalColor;
}

void Widget::StartFade(bool instant) {
  if (transition != Transition::ColorTint || !targetGraphic) return;
  Color c = StateColor();
  Color target{c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
  if (instant || fadeDuration <= 0) {
    targetGraphic->SetTransitionTint(target);
    _fading = false;
    _to = target;
    return;
  }
  // As this runs every frame, a fade already heading for the target, or a tint already there, must
  // be left alone; otherwise _fadeTime would return to zero each frame and the fade would never
  // finish.
  if (target == _to && (_fading || targetGraphic->transitionTint() == target)) return;
  // Starting from the tint now on show avoids a jump when the state changes halfway through a
  // fade.
  _from = targetGraphic->transitionTint();
  _to = target;
  _fadeTime = 0;
  _fading = true;
}

void Widget::OnFrame() {
  StartFade(false);  // picks up changes of interactable and of the canvas groups
  if (!_fading || !targetGraphic) return;
  _fadeTime += Time::unscaledDeltaTime();
  // Lerp clamps the fraction, so a long frame cannot overshoot: 0.15 s into a 0.1 s fade gives
  // 1.5, which counts as 1.
  targetGraphic->SetTransitionTint(Lerp(_from, _to, _fadeTime / fadeDuration));
  if (_fadeTime >= fadeDuration) _fading = false;
}

void Widget::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  StartFade(false);
}

void Widget::OnPointerUp(const PointerEventData&) {
  // Unlike the press, the release is not gated, so a widget disabled while held does not stay
  // pressed.
  _pressed = false;
  StartFade(false);
}

void Widget::OnPointerEnter(const PointerEventData&) {
  // Recorded even while not interactable, so the highlight appears if the widget becomes usable
  // under a resting pointer.
  _hovered = true;
  StartFade(false);
}

void Widget::OnPointerExit(const PointerEventData&) {
  _hovered = false;
  StartFade(false);
}

void Widget::Read(const ContentReader& r) {
  r.Get("interactable", interactable);
  r.GetEnum("transition", transition, {"None", "ColorTint"});
  r.Ref("targetGraphic", targetGraphic);
  r.Get("normalColor", normalColor);
  r.Get("highlightedColor", highlightedColor);
  r.Get("pressedColor", pressedColor);
  r.Get("disabledColor", disabledColor);
  r.Get("colorMultiplier", colorMultiplier);
  r.Get("fadeDuration", fadeDuration);
}

void Widget::OnCreate() {
  // Falls back to a graphic on the same object when none has been set.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Widget::OnEnable() { StartFade(true); }

void Widget::OnDisable() {
  // Cleared before the tint is chosen, so that the widget does not come back pressed or
  // highlighted when enabled again.
  _pressed = _hovered = false;
  StartFade(true);
}

}  // namespace platform
