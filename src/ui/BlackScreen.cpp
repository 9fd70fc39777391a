/*
 * Keeps one cover alive across scene loads and raises or lowers it through static calls that act
 * on current, doing nothing when there is none. Fade shows the cover at full alpha and starts
 * DoFade, which holds briefly, lowers the alpha frame by frame and ends in CloseCover.
 */
#include "ui/BlackScreen.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"

using namespace platform;

BlackScreen* BlackScreen::current = nullptr;

void BlackScreen::OnCreate() {
  current = this;
  Initialize();
  Engine::current->KeepAcrossLoads(object());
  CloseCover();
}

void BlackScreen::OnDestroy() {
  if (current == this) current = nullptr;
}

void BlackScreen::Fade(bool isFast) {
  BlackScreen* self = current;
  if (!self || !self->canvas || !self->canvasGroup) return;
  self->canvas->SetEnabled(true);
  self->canvasGroup->alpha = 1;
  self->StartRoutine(self->DoFade(isFast));
}

void BlackScreen::Close() {
  if (current) current->CloseCover();
}

bool BlackScreen::isShowing() { return current && current->canvas && current->canvas->enabled(); }

void BlackScreen::CloseCover() {
  if (canvas) canvas->SetEnabled(false);
  if (canvasGroup) canvasGroup->alpha = 0;
}

Routine BlackScreen::DoFade(bool isFast) {
  co_await WaitRealSeconds{0.1f};
  float speed = isFast ? 2.0f : 1.0f;
  // A Close during the fade disables the canvas, which ends this loop as well.
  while (canvas->enabled() && canvasGroup->alpha > 0) {
    // From full alpha this takes one second of App::deltaTime, or half a second when fast.
    canvasGroup->alpha = std::max(0.0f, canvasGroup->alpha - App::deltaTime() * speed);
    co_await NextFrame();
  }
  CloseCover();
}
