/*
 * Fills the user team's card from the shared User::team and TeamProfile::data, opens the tab menus
 * beside it and writes edits back. When an editing menu reports through OnDataChanged, the card
 * and the main menu are redrawn from memory first, and SaveEdits then picks the record to write by
 * comparing the sender with the menus. Null data or menus are skipped, so a click or redraw
 * without them does nothing.
 */
#include "menus/MenuTeam.h"

#include <exception>

#include "data/User.h"
#include "menus/MenuMain.h"
#include "menus/NameEditor.h"
#include "menus/PageJerseys.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "menus/WebLoader.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "ui/DialogBox.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using namespace platform;

MenuTeam* MenuTeam::current = nullptr;

namespace {
constexpr const char* kTacticsName = "UI_Tactics";
// The strength that fills the bar: a team of 650 gives 650 / 1000 = 0.65.
constexpr float kStrengthScale = 1000;
}  // namespace

const Ref<TeamData>& MenuTeam::team() { return User::team; }
const Ref<TeamProfile>& MenuTeam::profile() { return TeamProfile::data; }

void MenuTeam::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("menuProfile", menuProfile);
  r.Ref("menuPlayers", menuPlayers);
}

void MenuTeam::OnCreate() {
  current = this;
  Initialize();
  Hide();
  // The tactics menu is looked up by scene name instead of being read from content; if it isn't
  // found, menuTactics stays null and Tactics_Click does nothing.
  if (SceneObject* tactics = Engine::current->Find(kTacticsName)) menuTactics = tactics->GetComponent<TabMenu>();
}

void MenuTeam::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuTeam::OnShow() {
  UpdateContent();
  if (ScreenReport::active()) StartRoutine(DoReport());
}

void MenuTeam::OnStart() {
  if (ScreenReport::active()) StartRoutine(DoTabReport());
}

// The hub's tab button of this screen, once the hub is in place.
Routine MenuTeam::DoTabReport() {
  co_await WaitRealSeconds{0.5};
  SceneObject* menu = Engine::current->Find("Hub/btn_menu");
  ScreenReport::Ready("team tab", {{"tab_team", button}, {"menu", menu ? menu->GetComponent<Button>() : nullptr}});
}

Routine MenuTeam::DoReport() {
  co_await WaitRealSeconds{0.5};
  // The screen may have been hidden during the half second, and its buttons should not be reported
  // then.
  if (!isShowing()) co_return;
  ScreenReport::Ready("team", {{"profile", UI::FindButton(this, "btn_profile")},
                               {"players", UI::FindButton(this, "btn_players")}});
}

void MenuTeam::UpdateContent() {
  const Ref<TeamData>& t = team();
  // Without a team the card keeps the values it had.
  if (!t) return;
  UI::SetValue(this, "profile/logo", t->logo());
  UI::SetValue(this, "profile/name", t->byName());
  UI::SetFillAmount(this, "profile/strength/fill", static_cast<float>(t->strength) / kStrengthScale);
  UI::SetValue(this, "tactics/squad", std::to_string(t->players.size()) + " players");
  if (const Ref<TeamProfile>& p = profile()) {
    PageJerseys::DrawJersey(this, "profile/jersey1", p->homeJersey().get());
    PageJerseys::DrawJersey(this, "profile/jersey2", p->awayJersey().get());
    // A user kit image shows in place of the shirt.
    for (auto [path, kit] : {std::pair{"profile/jersey1/texture", p->homeJersey()},
                             std::pair{"profile/jersey2/texture", p->awayJersey()}})
      if (kit && kit->isUserData) UI::SetValue(this, path, kit->mainTexture());
  }
}

void MenuTeam::Profile_Click() {
  if (menuProfile) menuProfile->Show(this, 0);
}

void MenuTeam::Players_Click() {
  if (menuPlayers) menuPlayers->Show(this, 0);
}

void MenuTeam::Tactics_Click() {
  if (menuTactics) menuTactics->Show(this, 0);
}

bool MenuTeam::SaveEdits(UIMenu* sender) {
  // Names are saved for any sender, before the choice below, and outside the try block because
  // NameEditor::Save catches and shows its own standard exceptions.
  NameEditor::Save();
  try {
    // The null test comes first, since a null sender would otherwise equal a menu pointer that was
    // not set. A sender that is neither menu writes no team record and still returns true.
    if (sender && sender == menuProfile && profile()) {
      TeamProfile::SaveUserProfile();
      ScreenReport::Say("team profile saved home kit " + std::to_string(profile()->homeJerseyId));
    } else if (sender && sender == menuPlayers && team() && User::info) {
      User::SaveTeamData();
      ScreenReport::Say("team saved");
    }
  } catch (const std::exception& e) {
    // The edits stay in memory; the next time the tabs are left they are written again.
    Log::Error(std::string("team edits not saved: ") + e.what());
    DialogBox::Show(std::string("The changes could not be saved!\n") + e.what(), DialogButton::Ok, nullptr);
    return false;
  }
  return true;
}

// The redraw precedes the save, so the card shows the edits in memory even if writing them fails.
// The result of SaveEdits is not needed here because the failure has already been shown.
void MenuTeam::OnDataChanged(UIMenu* sender) {
  UpdateContent();
  if (MenuMain::current) MenuMain::current->UpdateContent();
  SaveEdits(sender);
}
