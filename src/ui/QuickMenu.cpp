/*
 * Chooses a panel by the active scene's name each time the menu is shown, slides it in and
 * remembers it until the menu closes. The menu's object is kept across scene loads, so one
 * instance meets both scenes and cannot settle the choice when it is created. The click methods
 * hand over to other screens, and log a warning when the settings, database or tactics screen is
 * absent.
 */
#include "ui/QuickMenu.h"

#include <algorithm>

#include "menus/MenuMain.h"
#include "menus/DatabaseEditor.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "menus/SettingsPanel.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "ui/LoadingScreen.h"
#include "ui/MenuPause.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using namespace platform;

QuickMenu* QuickMenu::current = nullptr;

void QuickMenu::Read(const ContentReader& r) {
  UIMenu::Read(r);
  panel1 = r.Object("panel1");
  panel2 = r.Object("panel2");
  r.Ref("menuTactics", menuTactics);
}

void QuickMenu::OnCreate() {
  current = this;
  Initialize();
  Engine::current->KeepAcrossLoads(object());
  Hide();
}

void QuickMenu::OnDestroy() {
  if (current == this) current = nullptr;
}

void QuickMenu::OnShow() {
  Scene* scene = Engine::current->scenes().activeScene();
  std::string name = scene ? scene->name() : std::string();
  SceneObject* chosen = nullptr;
  if (name == "_main") {
    chosen = panel1;
    if (canvas) canvas->sortingOrder = kHubSortingOrder;
  } else if (name == "_game") {
    chosen = panel2;
    if (canvas) canvas->sortingOrder = kMatchSortingOrder;
  }
  // In a scene with any other name nothing is chosen, and both panels go dark.
  if (panel1) panel1->SetActive(chosen == panel1);
  if (panel2) panel2->SetActive(chosen == panel2);
  // A panel already in place does not slide again; OnClose forgets it, so the next opening does.
  if (!chosen || chosen == _activePanel.get()) return;
  float x = 0;
  // The panel stops at the safe area's left inset, within limits: an inset of 40 gives x = 40, one
  // of 100 gives 64. A screen exactly 1600 wide still uses 0.
  if (Screen::width() > kWideScreen && Screen::orientation() == ScreenOrientation::LandscapeLeft)
    x = std::clamp(Screen::safeArea().x, 0.0f, kMaxSafeInset);
  if (auto* rt = chosen->GetComponent<RectTransform>()) UI::Motion(rt, {kSlideStartX, 0}, {x, 0}, kSlideSpeed);
  _activePanel = chosen;
  if (ScreenReport::active() && chosen && chosen == panel1) StartRoutine(DoReport());
}

Routine QuickMenu::DoReport() {
  // The longest slide, from -100 to 64 at 220 units per second, takes about 0.75 seconds, so this
  // wait is just longer.
  co_await WaitRealSeconds{0.8};
  // The menu may have been closed during the wait.
  if (!isShowing() || !panel1) co_return;
  auto button = [this](const char* name) -> const Component* {
    Transform* t = UI::FindChild(&panel1->transform(), name);
    return t ? t->object().GetComponent<Button>() : nullptr;
  };
  ScreenReport::Ready("quick menu", {{"settings", button("btn_settings")}, {"database", button("btn_database")}});
}

void QuickMenu::OnClose() { _activePanel = nullptr; }

void QuickMenu::Home_Click() { LoadingScreen::LoadScene(kHomeDelay, "_home", true); }

void QuickMenu::Settings_Click() {
  if (SettingsPanel::current) SettingsPanel::current->Show();
  else Log::Warning("no settings screen to open");
}

void QuickMenu::Database_Click() {
  Close();
  if (DatabaseEditor::current) DatabaseEditor::current->Show();
  else Log::Warning("no database screen to open");
}

void QuickMenu::Tactics_Click() {
  // The pause menu, which opens the tactics during a match, is their sender when there is one.
  UIMenu* sender = MenuPause::current ? static_cast<UIMenu*>(MenuPause::current) : MenuMain::current;
  if (!menuTactics && Engine::current)
    if (SceneObject* o = Engine::current->Find(kTacticsName)) menuTactics = o->GetComponent<TabMenu>();
  if (menuTactics) menuTactics->Show(sender, 0);
  else Log::Warning("the quick menu has no tactics screen to open");
}
