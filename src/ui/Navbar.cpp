/*
 * Keeps one shared bar whose buttons are answered by whichever menu showed it last. Show(menu,
 * buttons) records that menu, moves the former one into the previous slot and lays out the
 * buttons. A click or key asks the current menu for a NavStatus, and ApplyStatus turns the answer
 * into closing the bar, stepping back or leaving it alone. The menus are static weak references,
 * so they are kept apart from the bar's own object and a destroyed menu is simply not called.
 */
#include "ui/Navbar.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "ui/DialogBox.h"
#include "ui/UI.h"
#include "ui/UIMenu.h"

using namespace platform;

Navbar* Navbar::current = nullptr;
Weak<UIMenu> Navbar::currentMenu;
Weak<UIMenu> Navbar::previousMenu;
NavButton Navbar::currentButtons = NavButton::None;
NavButton Navbar::previousButtons = NavButton::None;

namespace {
std::shared_ptr<Sprite> ReadSprite(const ContentReader& r, const char* key) {
  std::string path;
  r.Get(key, path);
  return path.empty() ? nullptr : Sprite::LoadContent(path);
}
}  // namespace

void Navbar::Read(const ContentReader& r) {
  // The Has checks matter because ReadSprite returns null for an empty path: an absent key keeps
  // the icon already set, while a key with an empty path clears it.
  if (r.Has("defIcon")) defIcon = ReadSprite(r, "defIcon");
  r.Get("defBgColor", defBgColor);
  r.Get("defFontColor", defFontColor);
  if (r.Has("iconNext")) iconNext = ReadSprite(r, "iconNext");
  if (r.Has("iconBack")) iconBack = ReadSprite(r, "iconBack");
  if (r.Has("iconOk")) iconOk = ReadSprite(r, "iconOk");
  if (r.Has("iconCancel")) iconCancel = ReadSprite(r, "iconCancel");
}

void Navbar::OnCreate() {
  // Must come before Close below, which reaches the bar through current.
  current = this;
  Initialize();
  Engine::current->KeepAcrossLoads(object());
  _btnNext = UI::FindButton(this, "buttons/btn_next");
  _btnBack = UI::FindButton(this, "buttons/btn_back");
  _header = UI::FindGraphic(this, "header");
  if (!_btnNext || !_btnBack) Log::Warning("the navigation bar lacks a button at buttons/btn_next or buttons/btn_back");
  Close();
}

void Navbar::OnDestroy() {
  // A newer bar may have taken over current, and destroying the older one must not clear it.
  if (current == this) current = nullptr;
}

void Navbar::Reset() {
  currentMenu = previousMenu = nullptr;
  currentButtons = previousButtons = NavButton::None;
}

void Navbar::Show(UIMenu* menu, NavButton buttons) {
  // History is one step deep. A menu that calls Show twice in a row, as the tutorial does for its
  // pages, becomes its own previous menu.
  previousMenu = currentMenu;
  previousButtons = currentButtons;
  currentMenu = menu;
  currentButtons = buttons;
  Navbar* self = current;
  if (!self) return;
  UI::Fade(self, kFadeSpeed);
  if (self->canvas) self->canvas->SetEnabled(true);
  self->SetButtons(buttons);
}

void Navbar::SetButton(Button* button, bool active, const char* label, std::shared_ptr<Sprite> icon) {
  if (!button) return;
  button->object().SetActive(active);
  if (label) {
    UI::SetValue(button, "text", label);
    UI::SetValue(button, "icon", UIValue(std::move(icon)));
  }
  // Every layout starts from the centre offset, so a Back button shifted for a pair returns to 0
  // when it next stands alone.
  if (auto* rt = button->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

void Navbar::SetButtons(NavButton buttons) {
  struct Labels {
    const char *next, *back;
    std::shared_ptr<Sprite> nextIcon, backIcon;
    bool twoButtons;
  };
  Labels l{nullptr, nullptr, nullptr, nullptr, false};
  switch (buttons) {
    case NavButton::None: break;
    case NavButton::Next: l = {"NEXT", nullptr, iconNext, nullptr, false}; break;
    case NavButton::Back: l = {nullptr, "BACK", nullptr, iconBack, false}; break;
    case NavButton::Play: l = {"PLAY", nullptr, iconNext, nullptr, false}; break;
    case NavButton::NextBack: l = {"NEXT", "BACK", iconNext, iconBack, true}; break;
    case NavButton::OkCancel: l = {"OK", "CANCEL", iconOk, iconCancel, true}; break;
    case NavButton::PlayBack: l = {"PLAY", "BACK", iconNext, iconBack, true}; break;
  }
  SetButton(_btnNext, buttons != NavButton::Back, l.next, l.nextIcon);
  SetButton(_btnBack, buttons != NavButton::Next && buttons != NavButton::Play, l.back, l.backIcon);
  // Runs after SetButton, which would otherwise reset the offset and leave Back at the same
  // anchored position as Next.
  if (l.twoButtons && _btnBack)
    if (auto* rt = _btnBack->GetComponent<RectTransform>()) rt->SetAnchoredPosition({kBackButtonOffset, 0});
}

void Navbar::ShowHeader(const std::string& text) {
  if (current) ShowHeader(current->defIcon, text, current->defBgColor, current->defFontColor);
}

void Navbar::ShowHeader(std::shared_ptr<Sprite> icon, const std::string& text, Color bgColor, Color fontColor) {
  Navbar* self = current;
  if (!self || !self->_header) return;
  self->_header->color = bgColor;
  self->_header->object().SetActive(true);
  UI::SetValue(self->_header, "icon", UIValue(std::move(icon)));
  UI::SetValue(self->_header, "text", text);
  UI::SetValue(self->_header, "text", fontColor);
}

// Unlike Hide, this also switches the header off, so a later Show brings back the buttons but the
// header needs ShowHeader again. The recorded menus stay in both cases.
void Navbar::Close() {
  Navbar* self = current;
  if (!self) return;
  if (self->canvas) self->canvas->SetEnabled(false);
  if (self->_header) self->_header->object().SetActive(false);
}

void Navbar::Hide() {
  if (current && current->canvas) current->canvas->SetEnabled(false);
}

void Navbar::Show() {
  if (current && current->canvas) current->canvas->SetEnabled(true);
}

bool Navbar::isShowing() { return current && current->canvas && current->canvas->enabled(); }

void Navbar::Next_Click() {
  // The menu may destroy its own object while answering, so nothing touches it after the call;
  // only the returned status is used. A menu that has already called Show itself should answer
  // None, since Close would hide what it just set up.
  if (UIMenu* menu = currentMenu.get()) ApplyStatus(menu->OnNavigatedNext());
}

void Navbar::Back_Click() {
  if (UIMenu* menu = currentMenu.get()) ApplyStatus(menu->OnNavigatedBack());
}

void Navbar::ApplyStatus(NavStatus status) {
  switch (status) {
    case NavStatus::Previous:
      if (UIMenu* previous = previousMenu.get()) {
        // The buttons are passed by value, so Show can overwrite previousButtons. After A then B,
        // Previous gives the bar back to A and makes B the previous one; a second Previous returns
        // to B. Only the bar is switched here, no menu is shown or hidden.
        Show(previous, previousButtons);
        return;
      }
      Close();
      return;
    case NavStatus::Close: Close(); return;
    case NavStatus::None: return;
  }
}

void Navbar::OnFrame() {
  if (!isShowing() || DialogBox::isTakingKeys()) return;
  // Keys follow what the player can press: with only Next active, Escape does nothing. If both
  // keys go down in one frame, a usable Next wins and Back is not tried.
  auto usable = [](Button* b) { return b && b->object().activeInHierarchy() && b->IsInteractable(); };
  if (Input::GetKeyDown(KeyCode::Return) && usable(_btnNext)) Next_Click();
  else if (Input::GetKeyDown(KeyCode::Escape) && usable(_btnBack)) Back_Click();
}
