/*
 * Fills the component registry with seven menu classes and binds the click methods of two of them,
 * so content can refer to them as text.
 */
#include "menus/HomeComponents.h"

#include "menus/MenuFriendlyMatch.h"
#include "menus/MenuHome.h"
#include "menus/MenuLoadGame.h"
#include "menus/MenuNewGame.h"
#include "menus/MenuPlayerList.h"
#include "menus/MenuQuickMatch.h"
#include "menus/MenuTeamSelection.h"
#include "platform/ComponentRegistry.h"

void RegisterHomeComponents(platform::ComponentRegistry& registry) {
  registry.Add<MenuHome>("MenuHome");
  // The first string repeats the name given to Add and the second is the handler name. The
  // compiler checks only the method pointer, so a mistyped string still builds.
  registry.AddHandler<MenuHome>("MenuHome", "Club_Click", &MenuHome::Club_Click);
  registry.AddHandler<MenuHome>("MenuHome", "National_Click", &MenuHome::National_Click);
  registry.AddHandler<MenuHome>("MenuHome", "ClubQuickMatch_Click", &MenuHome::ClubQuickMatch_Click);
  registry.AddHandler<MenuHome>("MenuHome", "NationalQuickMatch_Click", &MenuHome::NationalQuickMatch_Click);
  registry.AddHandler<MenuHome>("MenuHome", "Settings_Click", &MenuHome::Settings_Click);
  registry.Add<MenuLoadGame>("MenuLoadGame");
  registry.AddHandler<MenuLoadGame>("MenuLoadGame", "NewGame_Click", &MenuLoadGame::NewGame_Click);
  // The remaining classes are registered by name alone and bind no click handlers here.
  registry.Add<MenuNewGame>("MenuNewGame");
  registry.Add<MenuTeamSelection>("MenuTeamSelection");
  registry.Add<MenuPlayerList>("MenuPlayerList");
  registry.Add<MenuQuickMatch>("MenuQuickMatch");
  registry.Add<MenuFriendlyMatch>("MenuFriendlyMatch");
}
