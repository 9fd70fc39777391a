/*
 * Runs a screen of tabs: it makes a button per menu from a template, keeps one menu showing and
 * passes load, exit and data changes on to the tabs. OnCreate first drops the tabs the edition
 * doesn't have and then calls CreateTabButtons, so ids and buttons match the final list. Clicks,
 * the Tab key and Show all end in Menu_Click, which alone switches tabs. activeMenu can name a tab
 * that isn't showing, before the first opening and after CloseAll, so code here checks isShowing
 * as well.
 */
#include "ui/TabMenu.h"

#include <algorithm>
#include <cctype>

#include "app/App.h"
#include "foundation/color/ColorX.h"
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
#include "ui/Navbar.h"
#include "ui/UI.h"

using namespace platform;

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

void TabMenu::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("mainCanvas", mainCanvas);
  r.GetEnum("navButton", navButton, {"None", "Next", "Back", "Play", "NextBack", "OkCancel", "PlayBack"});
  r.Get("dontDestroyOnload", dontDestroyOnload);
  r.Ref("btnTemplate", btnTemplate);
  r.Get("upperText", upperText);
  r.Get("showAlwaysBtnLine", showAlwaysBtnLine);
  r.Get("useGlobalColors", useGlobalColors);
  r.Get("btnColor", btnColor);
  r.Get("btnFontColor", btnFontColor);
  r.Get("activeBtnColor", activeBtnColor);
  r.Get("activeBtnFontColor", activeBtnFontColor);
  r.Refs("menus", menus);
  r.Refs("kvzDestroyMenus", kvzDestroyMenus);
  r.Refs("qdnDestroyMenus", qdnDestroyMenus);
}

void TabMenu::OnCreate() {
  Initialize();
  Hide();
  if (dontDestroyOnload) Engine::current->KeepAcrossLoads(object());
  if (mainCanvas) mainCanvas->SetEnabled(false);
  if (!btnTemplate) btnTemplate = UI::FindButton(this, "buttons/btn");
  if (useGlobalColors && UI::current) {
    btnColor = UI::current->tabBtnColor;
    btnFontColor = UI::current->tabBtnFontColor;
    activeBtnColor = UI::current->tabActiveBtnColor;
    activeBtnFontColor = UI::current->tabActiveBtnFontColor;
  }
  buttons.clear();
  if (btnTemplate) btnTemplate->object().SetActive(false);
  if (menus.empty()) return;
  // Dropped tabs leave the list here, but their objects live until OnStart. Only a menu that was
  // really in the list is remembered, so one named twice under dropped is remembered once.
  const std::vector<UIMenu*>& dropped = App::isQDN() ? qdnDestroyMenus : kvzDestroyMenus;
  for (UIMenu* menu : dropped) {
    if (std::erase(menus, menu) > 0) _removed.emplace_back(menu);
  }
  CreateTabButtons();
}

void TabMenu::OnStart() {
  // The references are weak because a tab may have been destroyed since OnCreate; such a one is
  // skipped.
  for (auto& menu : _removed)
    if (UIMenu* m = menu.get()) Engine::current->Destroy(m->object());
  _removed.clear();
}

void TabMenu::CreateTabButtons() {
  for (Button* b : buttons) Engine::current->Destroy(b->object());
  buttons.clear();
  activeBtn = nullptr;  // it was one of them
  // The first menu is only preselected, not shown; Menu_Click still shows it because isShowing is
  // false.
  activeMenu = menus.empty() ? nullptr : menus.front();
  if (!btnTemplate) {
    if (!menus.empty()) Log::Warning("tab screen " + name() + " has no tab button template");
    return;
  }
  auto* templateRect = btnTemplate->GetComponent<RectTransform>();
  float w = templateRect ? templateRect->rect().width : 0;
  Vector2 start = templateRect ? templateRect->anchoredPosition() : Vector2(0);
  Transform* row = btnTemplate->transform().parent();
  for (size_t i = 0; i < menus.size(); ++i) {
    UIMenu* tab = menus[i];
    SceneObject* copy = Engine::current->Instantiate(btnTemplate->object(), row);
    Button* button = copy ? copy->GetComponent<Button>() : nullptr;
    if (!button) continue;
    // The id is the tab's index in menus, which is what activeMenuId reports and ShowMenu takes.
    tab->id = static_cast<int>(i);
    tab->button = button;
    tab->parentMenu = this;
    copy->SetName("btn_" + std::to_string(i));
    copy->SetActive(true);
    SetLook(button, false);
    UI::SetValue(button, "text", upperText ? Upper(tab->menuName) : tab->menuName);
    if (tab->menuIcon) UI::SetValue(button, "icon", UIValue(tab->menuIcon));
    buttons.push_back(button);
    // The listener holds both ends weakly, so a click after the screen or the tab is gone does
    // nothing.
    Weak<TabMenu> self(this);
    Weak<UIMenu> target(tab);
    button->onClick.AddListener([self, target] {
      if (self && target) self->Menu_Click(target.get());
    });
    // Buttons stand side by side from the template's place: with a width of 120 the third one is
    // 240 to the right. The place follows the index in menus, so a copy without a Button leaves a
    // gap.
    if (auto* rt = copy->GetComponent<RectTransform>()) rt->SetAnchoredPosition(start + Vector2(w * i, 0));
  }
  // The separator goes from the last button, which has no neighbour after it.
  if (!buttons.empty())
    if (Transform* split = UI::FindChild(buttons.back(), "split")) Engine::current->Destroy(split->object());
}

void TabMenu::SetLook(Button* button, bool active) {
  if (!button) return;
  if (auto* g = button->GetComponent<Graphic>()) g->color = active ? activeBtnColor : btnColor;
  UI::SetValue(button, "text", active ? activeBtnFontColor : btnFontColor);
  UI::SetValue(button, "line", active || showAlwaysBtnLine);
  UI::SetValue(button, "line", ColorX::ToColor(active ? kActiveLineColor : kLineColor));
}

void TabMenu::Show(UIMenu* from, int index) {
  UIMenu::Show();
  if (navButton != NavButton::None) Navbar::Show(this, navButton);
  if (mainCanvas) mainCanvas->SetEnabled(true);
  // Each tab is told of the load, not just the one about to show.
  for (UIMenu* tab : menus) tab->OnLoad();
  sender = from;
  ShowMenu(index);
}

void TabMenu::ShowMenu(int index) {
  if (menus.empty()) {
    Log::Warning("tab screen " + name() + " has no tabs to show");
    return;
  }
  if (index < 0 || index >= static_cast<int>(menus.size())) {
    Log::Warning("tab screen " + name() + " has no tab " + std::to_string(index) + ": showing the first");
    index = 0;
  }
  Menu_Click(menus[static_cast<size_t>(index)]);
}

void TabMenu::Menu_Click(UIMenu* menu) {
  if (!menu) return;
  // The highlight is handled apart from the menu: on the first opening activeMenu is already the
  // first tab while no button is highlighted yet.
  if (activeBtn.get() != menu->button) {
    SetLook(activeBtn.get(), false);
    activeBtn = menu->button;
    SetLook(menu->button, true);
  }
  // Clicking the tab that is showing changes nothing. After CloseAll the same tab is hidden, so it
  // passes this test and is shown again.
  if (menu == activeMenu && menu->isShowing()) return;
  if (activeMenu && activeMenu->isShowing()) activeMenu->Close();
  activeMenu = menu;
  menu->Show();
}

void TabMenu::CloseAll() {
  Hide();
  // OnExit reaches tabs that were never shown too, so a tab's OnExit has to cope with having
  // nothing loaded.
  for (UIMenu* tab : menus) {
    tab->Hide();
    tab->OnExit();
  }
}

NavStatus TabMenu::OnNavigatedBack() {
  if (mainCanvas) mainCanvas->SetEnabled(false);
  CloseAll();
  // Told only after the tabs have closed, so their OnExit has already run when the opener reacts.
  if (UIMenu* from = sender.get()) from->OnDataChanged(this);
  else Log::Warning("tab screen " + name() + " was shown without the screen that opened it");
  return NavStatus::Close;
}

void TabMenu::OnDataChanged(UIMenu* from) {
  for (UIMenu* tab : menus) tab->OnDataChanged(from);
}

void TabMenu::OnFrame() {
  if (!isShowing() || menus.empty() || DialogBox::isTakingKeys() || !Input::GetKeyDown(KeyCode::Tab)) return;
  int n = static_cast<int>(menus.size());
  auto at = std::find(menus.begin(), menus.end(), activeMenu);
  // An active menu that isn't in the list counts as the first tab.
  int index = at == menus.end() ? 0 : static_cast<int>(at - menus.begin());
  bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from turning
  // negative: with 4 tabs, back from 0 is (0 + 3) % 4 = 3, and forward from 3 is 0.
  ShowMenu((index + (back ? n - 1 : 1)) % n);
}
