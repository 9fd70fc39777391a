/*
 * Prepares a career, loads the main scene and, once the hub has settled, opens the screen named by
 * the scene's data. The object has to outlive the scene change, because the waiting and opening
 * happen in its frame step after the load.
 */
#include "devscenes/TeamDemo.h"

#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "devscenes/HubDemo.h"
#include "menus/DatabaseEditor.h"
#include "menus/KitLoader.h"
#include "menus/MenuMain.h"
#include "menus/MenuTeam.h"
#include "menus/NameEditor.h"
#include "menus/PageJerseys.h"
#include "menus/SettingsPanel.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "ui/TabMenu.h"

namespace {
// Frames the hub gets to settle before the screen opens.
constexpr int kSettleFrames = 20;
}  // namespace

void TeamDemo::Read(const platform::ContentReader& r) { r.Get("screen", screen); }

void TeamDemo::OnStart() {
  // Must succeed first: the lines below dereference User::team.
  if (!HubDemo::PrepareCareer()) {
    platform::Log::Error("the team demo found no club league to play");
    return;
  }
  TeamProfile::LoadUserProfile();
  TeamTactics::Load(*User::team);
  // Has to come before LoadScene, or this object would go with the old scene and open nothing.
  platform::Engine::current->KeepAcrossLoads(object());
  platform::Engine::current->scenes().LoadScene("_main");
}

void TeamDemo::OnFrame() {
  // The count starts only once the main menu exists, so the screen opens on the 20th frame that
  // has one.
  if (_opened || !MenuMain::current || ++_wait < kSettleFrames) return;
  // Set before opening, so a screen whose panel is absent is not tried again.
  _opened = true;
  Open();
}

void TeamDemo::Open() {
  MenuTeam* team = MenuTeam::current;
  if (screen == "settings" || screen == "layout") {
    if (!SettingsPanel::current) return;
    SettingsPanel::current->Show();
    if (screen == "layout") SettingsPanel::current->ShowControls_Click();
    return;
  }
  if (screen == "database" || screen == "names") {
    if (!DatabaseEditor::current) return;
    DatabaseEditor::current->Show();
    if (screen == "names" && NameEditor::current && User::team)
      NameEditor::current->Show(DatabaseEditor::current, User::team, User::team->players, true);
    return;
  }
  // Checked only here because the settings and database screens above do without the team menu.
  if (!team) return;
  if (MenuMain::current) MenuMain::current->Menu_Click(team);
  if (screen == "profile" || screen == "kits" || screen == "kitloader") {
    team->Profile_Click();
    // "kits" and "kitloader" both go on to tab 1; "kitloader" then also opens the loader from that
    // page.
    if (screen != "profile" && team->menuProfile) team->menuProfile->ShowMenu(1);
    if (screen == "kitloader" && PageJerseys::current) PageJerseys::current->LoadJersey_Click();
  } else if (screen == "stats" || screen == "attributes" || screen == "accessories") {
    team->Players_Click();
    int tab = screen == "stats" ? 0 : screen == "attributes" ? 1 : 2;
    if (team->menuPlayers) team->menuPlayers->ShowMenu(tab);
  }
}
