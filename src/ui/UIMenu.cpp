/*
 * Shows and hides a menu by switching its canvas, with a fade when it has a canvas group. Show and
 * Close also run the OnShow and OnClose hooks, whereas Shown and Hide switch the canvas silently.
 * FadeClose lowers the alpha over several frames and then ends in Close, so the closing hook runs
 * after the fade.
 */
#include "ui/UIMenu.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/UI.h"

using namespace platform;

void UIMenu::Read(const ContentReader& r) {
  r.Get("id", id);
  if (r.Has("menuIcon")) {
    std::string path;
    r.Get("menuIcon", path);
    menuIcon = Sprite::LoadContent(path);
  }
  r.Get("menuName", menuName);
  r.Ref("header", header);
  r.Ref("footer", footer);
  r.Ref("panel", panel);
  r.Get("fadeSpeed", fadeSpeed);
}

bool UIMenu::isShowing() const { return canvas && canvas->enabled(); }

// Null when the header, its "icon" child or the sprite is missing.
std::shared_ptr<Sprite> UIMenu::headerIcon() const {
  Image* i = header ? UI::FindImage(header, "icon") : nullptr;
  return i ? i->sprite : nullptr;
}
void UIMenu::SetHeaderIcon(std::shared_ptr<Sprite> icon) { UI::SetValue(header, "icon", UIValue(std::move(icon))); }

std::shared_ptr<Sprite> UIMenu::footerIcon() const {
  Image* i = footer ? UI::FindImage(footer, "icon") : nullptr;
  return i ? i->sprite : nullptr;
}
void UIMenu::SetFooterIcon(std::shared_ptr<Sprite> icon) { UI::SetValue(footer, "icon", UIValue(std::move(icon))); }

std::string UIMenu::headerText() const {
  Text* t = header ? UI::FindText(header, "text") : nullptr;
  return t ? t->text : std::string();
}
void UIMenu::SetHeaderText(const std::string& text) { UI::SetValue(header, "text", text); }

std::string UIMenu::footerText() const {
  Text* t = footer ? UI::FindText(footer, "text") : nullptr;
  return t ? t->text : std::string();
}
void UIMenu::SetFooterText(const std::string& text) { UI::SetValue(footer, "text", text); }

// The canvas is enabled before the fade starts because DoFade ends at once on a disabled one.
// OnShow runs without waiting for the fade to finish.
void UIMenu::Show() {
  if (canvas) canvas->SetEnabled(true);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    StartRoutine(DoFade());
  }
  OnShow();
}

// There is no test for an open menu, so OnClose runs even if the canvas was already off.
void UIMenu::Close() {
  if (canvas) canvas->SetEnabled(false);
  OnClose();
}

void UIMenu::FadeClose() { StartRoutine(DoFadeClose()); }

void UIMenu::Shown() {
  if (canvas) canvas->SetEnabled(true);
}

void UIMenu::Hide() {
  if (canvas) canvas->SetEnabled(false);
}

void UIMenu::BeginCanvas() {
  if (rootCanvas) rootCanvas->SetEnabled(true);
  if (canvas) canvas->SetEnabled(true);
}

void UIMenu::EndCanvas() {
  if (rootCanvas) rootCanvas->SetEnabled(false);
  if (canvas) canvas->SetEnabled(false);
}

// At a fadeSpeed of 2.5 a full fade takes 1 / 2.5 = 0.4 s. The clamp to 1 ends the loop exactly at
// full alpha.
Routine UIMenu::DoFade() {
  while (canvas && canvas->enabled() && canvasGroup && canvasGroup->alpha < 1) {
    canvasGroup->alpha = std::min(1.0f, canvasGroup->alpha + App::deltaTime() * fadeSpeed);
    co_await NextFrame();
  }
}

Routine UIMenu::DoFadeClose() {
  while (canvas && canvas->enabled() && canvasGroup && canvasGroup->alpha > 0) {
    canvasGroup->alpha = std::max(0.0f, canvasGroup->alpha - App::deltaTime() * fadeSpeed);
    co_await NextFrame();
  }
  // A menu hidden during the fade is left alone, so OnClose does not run for it. Without a canvas
  // group the loop is skipped and the menu closes at once.
  if (canvas && canvas->enabled()) Close();
}
