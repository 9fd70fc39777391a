/*
 * Binds the type and handler names used by content to C++ classes and their member functions, and
 * resets those classes' shared state. Registration goes type by type: Add makes a class known
 * under its name, then AddHandler attaches click handlers under that same name. The names are
 * plain strings that the compiler cannot check against the class or method, so renaming one in C++
 * must leave the string as content spells it.
 */
#include "menus/TeamTypes.h"

#include "menus/DatabaseEditor.h"
#include "menus/KitLoader.h"
#include "menus/MenuTeam.h"
#include "menus/NameEditor.h"
#include "menus/PageJerseys.h"
#include "menus/PagePlayerAccessories.h"
#include "menus/PagePlayerAttributes.h"
#include "menus/PagePlayerStats.h"
#include "menus/PageTeamProfile.h"
#include "menus/SettingsPanel.h"
#include "platform/ComponentRegistry.h"

void RegisterTeamTypes(platform::ComponentRegistry& registry) {
  using S = SettingsPanel;
  // Only handlers are added for SettingsPanel here, not the type itself. The braced list deduces a
  // single pair type, so the handlers in it must share one member function signature; a handler
  // with another signature needs its own AddHandler call.
  for (auto [name, handler] : {std::pair{"Ok_Click", &S::Ok_Click}, std::pair{"Cancel_Click", &S::Cancel_Click},
                               std::pair{"ShowControls_Click", &S::ShowControls_Click},
                               std::pair{"CloseControls_Click", &S::CloseControls_Click},
                               std::pair{"ResetControls_Click", &S::ResetControls_Click}})
    registry.AddHandler<S>("SettingsPanel", name, handler);

  registry.Add<DatabaseEditor>("DatabaseEditor");
  using D = DatabaseEditor;
  for (auto [name, handler] : {std::pair{"LoadData_Click", &D::LoadData_Click}, std::pair{"Apply_Click", &D::Apply_Click},
                               std::pair{"Exit_Click", &D::Exit_Click}})
    registry.AddHandler<D>("DatabaseEditor", name, handler);
  registry.Add<NameEditor>("NameEditor");
  registry.AddHandler<NameEditor>("NameEditor", "Ok_Click", &NameEditor::Ok_Click);
  registry.Add<KitLoader>("KitLoader");
  registry.AddHandler<KitLoader>("KitLoader", "Load_Click", &KitLoader::Load_Click);
  registry.AddHandler<KitLoader>("KitLoader", "Exit_Click", &KitLoader::Exit_Click);

  registry.Add<MenuTeam>("MenuTeam");
  registry.AddHandler<MenuTeam>("MenuTeam", "Profile_Click", &MenuTeam::Profile_Click);
  registry.AddHandler<MenuTeam>("MenuTeam", "Players_Click", &MenuTeam::Players_Click);
  registry.AddHandler<MenuTeam>("MenuTeam", "Tactics_Click", &MenuTeam::Tactics_Click);
  registry.Add<PageJerseys>("PageJerseys");
  using J = PageJerseys;
  // PagePlayerAccessories registers a CancelColor_Click too; the component name passed with each
  // keeps the two apart. NameEditor_Click is shared the same way by PagePlayerAttributes and
  // PageTeamProfile.
  for (auto [name, handler] : {std::pair{"CancelColor_Click", &J::CancelColor_Click},
                               std::pair{"LoadJersey_Click", &J::LoadJersey_Click},
                               std::pair{"RemoveJersey_Click", &J::RemoveJersey_Click}})
    registry.AddHandler<J>("PageJerseys", name, handler);
  registry.Add<PagePlayerAccessories>("PagePlayerAccessories");
  registry.AddHandler<PagePlayerAccessories>("PagePlayerAccessories", "CancelColor_Click",
                                             &PagePlayerAccessories::CancelColor_Click);
  // This page is registered without click handlers.
  registry.Add<PagePlayerStats>("PagePlayerStats");
  registry.Add<PagePlayerAttributes>("PagePlayerAttributes");
  registry.AddHandler<PagePlayerAttributes>("PagePlayerAttributes", "NameEditor_Click",
                                            &PagePlayerAttributes::NameEditor_Click);
  registry.Add<PageTeamProfile>("PageTeamProfile");
  using P = PageTeamProfile;
  for (auto [name, handler] : {std::pair{"NameEditor_Click", &P::NameEditor_Click},
                               std::pair{"EditName_Click", &P::EditName_Click},
                               std::pair{"LoadLogo_Click", &P::LoadLogo_Click},
                               std::pair{"ResetLogo_Click", &P::ResetLogo_Click}})
    registry.AddHandler<P>("PageTeamProfile", name, handler);
}

// The calls are made on the classes, with no instance needed. A type registered above that gains
// static state to be cleared needs a line here.
void ResetTeamTypes() {
  DatabaseEditor::Reset();
  NameEditor::Reset();
  KitLoader::Reset();
  MenuTeam::Reset();
  PageJerseys::Reset();
  PagePlayerAccessories::Reset();
  PagePlayerStats::Reset();
}
