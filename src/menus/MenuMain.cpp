/*
 * Sets up the career hub: it restores normal time and frame mode, clears the overlays, builds one
 * tab button per entry in menus and keeps the header current. OnCreate makes the buttons, and each
 * one is stored in its UIMenu, where Menu_Click and DoReport find it. Menu_Click keeps a single
 * tab active by closing the old screen before showing the new one. OnStart checks that a career is
 * really loaded and sends the user home if not. The experience in the header comes from the
 * competition selected in MenuOrgs.
 */
#include "menus/MenuMain.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "app/App.h"
#include "data/GameData.h"
#include "data/TeamData.h"
#include "data/User.h"
#include "menus/MenuDraw.h"
#include "menus/MenuOrgs.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"
#include "ui/Navbar.h"
#include "ui/QuickMenu.h"
#include "ui/UI.h"

using namespace platform;

MenuMain* MenuMain::current = nullptr;

void MenuMain::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("btnTemplate", btnTemplate);
  r.Get("upperText", upperText);
  r.Get("btnMarginSize", btnMarginSize);
  int alignment = static_cast<int>(btnAlignment);
  // The index passes through an int, and the names must stay in the order of the Alignment values:
  // Left 0, Center 1, Right 2.
  r.GetEnum("btnAlignment", alignment, {"Left", "Center", "Right"});
  btnAlignment = static_cast<Alignment>(alignment);
  r.Get("btnColor", btnColor);
  r.Get("selBtnColor", selBtnColor);
  r.Ref("mainCanvas", mainCanvas);
  r.Refs("menus", menus);
}

void MenuMain::OnCreate() {
  // Time scale outlives a scene, so a value left by the previous one would carry over into the
  // hub.
  Time::SetTimeScale(1);
  App::SetFrameMode(FrameMode::UI);
  current = this;
  Initialize();
  Show();
  Navbar::Close();
  LoadingScreen::Stop();
  BlackScreen::Fade(false);
  // The quick menu stays closed until its button is pressed.
  if (QuickMenu* quick = QuickMenu::current; quick && quick->isShowing()) quick->Close();
  CreateMenuButtons();
}

void MenuMain::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuMain::OnStart() {
  if (App::adsActive() && AdManager::current) AdManager::current->LoadAd();
  if (ScreenReport::active()) StartRoutine(DoReport());
  if (!User::team || !User::game1()) {
    // A career whose files are missing or damaged: say so and go home; its files stay as
    // they are on the disk.
    Log::Warning("the hub opened without a loaded career");
    DialogBox::Show(kLoadErrorText, DialogButton::Ok, [](bool) { LoadingScreen::LoadScene(kHomeDelay, "_home", true); });
    return;
  }
  // The draw screen comes first; the squad message waits for a visit without a draw.
  bool drawing = MenuDraw::current && MenuDraw::current->drawActive();
  if (User::team && User::team->squadUpdated && !drawing) {
    // Cleared only when the message is shown, so a visit that opens with a draw leaves the flag
    // set for a later one.
    User::team->squadUpdated = false;
    DialogBox::Show(kSquadUpdatedText, DialogButton::Ok, nullptr);
  }
}

// Places the buttons in a row, one step (template width plus margin) apart. For example, five
// centred tabs of width 100 and margin 10 have a step of 110 and start at -110 * 4 * 0.5 = -220,
// which puts the third at 0.
void MenuMain::CreateMenuButtons() {
  if (!btnTemplate) return;
  auto* templateRect = btnTemplate->GetComponent<RectTransform>();
  float width = templateRect ? templateRect->rect().width : 0;
  float step = width + static_cast<float>(btnMarginSize);
  float x = 0, direction = 1;
  Vector2 anchor(0, 0.5f);
  std::vector<UIMenu*> order = menus;
  if (btnAlignment == Alignment::Center) {
    anchor = Vector2(0.5f, 0.5f);
    // The size becomes an int before the subtraction, since an unsigned size of 0 minus 1 would
    // wrap to a huge number.
    x = -step * static_cast<float>(static_cast<int>(order.size()) - 1) * 0.5f;
  } else if (btnAlignment == Alignment::Right) {
    anchor = Vector2(1, 0.5f);
    // Placement runs leftwards from the right edge, so the list is reversed to keep the tabs
    // reading in the order of menus.
    std::reverse(order.begin(), order.end());
    direction = -1;
  }
  if (templateRect) {
    // Anchor and pivot are set on the template before it is copied, so each copy's x counts from
    // the chosen edge or centre.
    templateRect->SetAnchorMin(anchor);
    templateRect->SetAnchorMax(anchor);
    templateRect->SetPivot(anchor);
    templateRect->SetAnchoredPosition(Vector2(0));
  }
  // The template itself stays hidden, and each copy is switched on separately below.
  btnTemplate->object().SetActive(false);
  Transform* row = btnTemplate->transform().parent();
  for (UIMenu* menu : order) {
    if (!menu) continue;
    SceneObject* copy = Engine::current->Instantiate(btnTemplate->object(), row);
    auto* button = copy ? copy->GetComponent<Button>() : nullptr;
    if (!button) continue;
    menu->button = button;
    menu->parentMenu = this;
    copy->SetActive(true);
    button->onClick.AddListener([this, menu] { Menu_Click(menu); });
    if (auto* rt = copy->GetComponent<RectTransform>()) rt->SetAnchoredPosition(Vector2(x, 0));
    UI::SetValue(button, "icon", menu->menuIcon);
    std::string name = menu->menuName;
    // toupper is undefined for negative values, hence the unsigned char. It works byte by byte, so
    // only single-byte letters change.
    if (upperText) std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    UI::SetValue(button, "text", name);
    SetLook(button, false);
    x += direction * step;
  }
}

void MenuMain::SetLook(Button* button, bool active) {
  // The first click has no previously active button, so null is expected here.
  if (!button) return;
  if (Text* t = UI::FindText(button, "text")) t->color = active ? selBtnColor : btnColor;
  UI::SetValue(button, "line", active);
}

void MenuMain::Menu_Click(UIMenu* menu) {
  // A click on the tab already open does nothing, so its screen is not closed and shown again.
  if (!menu || (menu->button && menu->button == _activeButton)) return;
  SetLook(_activeButton, false);
  SetLook(menu->button, true);
  _activeButton = menu->button;
  if (_activeMenu) _activeMenu->Close();
  // Set before Show, so that code run by the new screen's opening already gets it from
  // activeMenu().
  _activeMenu = menu;
  menu->Show();
}

void MenuMain::UpdateContent() {
  // Comes before the team check, so the experience is refreshed even when no team is loaded.
  UpdateXP();
  if (!User::team) return;
  UI::SetValue(this, "team/logo", User::team->logo());
  UI::SetValue(this, "team/name", User::team->GetName(false, true, kNameLength, false));
  UI::SetFillAmount(this, "team/strength/fill", static_cast<float>(User::team->strength) / 1000);
}

std::string MenuMain::XPText(int xp) {
  if (xp <= 0) return "XP 0";
  std::string digits = std::to_string(xp), grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for 12345 that is at index 2,
    // with 3 left, giving 12,345. The test on i keeps 123456 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return "XP " + grouped;
}

Routine MenuMain::DoReport() {
  co_await NextFrame();
  co_await NextFrame();
  ScreenReport::Targets targets;
  for (UIMenu* menu : menus) {
    std::string n = menu->menuName;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    targets.push_back({"tab_" + n, menu->button});
  }
  targets.push_back({"calendar", UI::FindButton(this, "btn_calendar")});
  targets.push_back({"tactics", UI::FindButton(this, "btn_tactics")});
  ScreenReport::Ready("hub tabs", targets);
}

void MenuMain::UpdateXP() {
  const Ref<GameData>& game = MenuOrgs::current ? MenuOrgs::current->activeGame() : nullptr;
  // Without the competitions screen or an active game this shows "XP 0".
  UI::SetValue(this, "xp/text", XPText(game ? game->xp.value() : 0));
  if (Text* t = UI::FindText(this, "xp/text")) UI::Fade(t, kXPFadeSpeed);
}
