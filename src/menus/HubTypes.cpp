/*
 * Registers the hub's menus, panels, tabs and board parts under text names and binds button
 * handler names to methods. The function runs straight through and keeps no state of its own; all
 * results go into the registry passed in. Each handler line repeats the type name of an Add line
 * above it, so the two strings must be changed together.
 */
#include "menus/HubTypes.h"

#include "menus/MenuMain.h"
#include "menus/MenuMatch.h"
#include "menus/MenuNextMatch.h"
#include "menus/MenuOrgs.h"
#include "menus/MenuStartMatch.h"
#include "menus/SimulationPanel.h"
#include "menus/BoardSlot.h"
#include "menus/MenuDraw.h"
#include "menus/MenuDrawGroups.h"
#include "menus/MenuDrawTeams.h"
#include "menus/MenuFixture.h"
#include "menus/MenuRounds.h"
#include "menus/MenuStandings.h"
#include "menus/MenuStats.h"
#include "menus/MenuStatus.h"
#include "menus/PositionEditor.h"
#include "menus/PositioningPanel.h"
#include "menus/TabFinal.h"
#include "menus/TabGroups.h"
#include "menus/TabPlayoffs.h"
#include "menus/TabQuarterFinals.h"
#include "menus/TabRoundOf16.h"
#include "menus/TabRoundOf32.h"
#include "menus/TabSemiFinals.h"
#include "menus/TacticalArea.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsEditor.h"
#include "menus/TacticsPanel.h"
#include "platform/ComponentRegistry.h"

void RegisterHubTypes(platform::ComponentRegistry& registry) {
  registry.Add<MenuMain>("MenuMain");
  registry.Add<MenuOrgs>("MenuOrgs");
  registry.Add<MenuMatch>("MenuMatch");
  // The string is what content looks up and the pointer is what runs. Renaming the method in C++
  // leaves the string as it is, so existing content keeps working; changing the string would cut
  // off the buttons that use it.
  registry.AddHandler<MenuMatch>("MenuMatch", "NextMatch_Click", &MenuMatch::NextMatch_Click);
  registry.AddHandler<MenuMatch>("MenuMatch", "FriendlyMatch_Click", &MenuMatch::FriendlyMatch_Click);
  registry.Add<MenuNextMatch>("MenuNextMatch");
  registry.AddHandler<MenuNextMatch>("MenuNextMatch", "Simulation_Click", &MenuNextMatch::Simulation_Click);
  registry.Add<MenuStartMatch>("MenuStartMatch");
  registry.Add<SimulationPanel>("SimulationPanel");
  registry.AddHandler<SimulationPanel>("SimulationPanel", "Exit_Click", &SimulationPanel::Exit_Click);
  registry.AddHandler<SimulationPanel>("SimulationPanel", "Simulate1_Click", &SimulationPanel::Simulate1_Click);
  registry.AddHandler<SimulationPanel>("SimulationPanel", "Simulate2_Click", &SimulationPanel::Simulate2_Click);
  // The calendar, the competition views, the draw and the tactics.
  registry.Add<MenuFixture>("MenuFixture");
  registry.AddHandler<MenuFixture>("MenuFixture", "Open_Click", &MenuFixture::Open_Click);
  registry.AddHandler<MenuFixture>("MenuFixture", "PreviousPage_Click", &MenuFixture::PreviousPage_Click);
  // Here the two names differ: content says NextPage_Click and the method is
  // NextPageForward_Click. Making the string match the method would break the buttons that name
  // it.
  registry.AddHandler<MenuFixture>("MenuFixture", "NextPage_Click", &MenuFixture::NextPageForward_Click);
  registry.Add<MenuStandings>("MenuStandings");
  registry.AddHandler<MenuStandings>("MenuStandings", "WeekResults_Click", &MenuStandings::WeekResults_Click);
  registry.AddHandler<MenuStandings>("MenuStandings", "NextMatches_Click", &MenuStandings::NextMatches_Click);
  registry.Add<MenuStats>("MenuStats");
  registry.Add<MenuStatus>("MenuStatus");
  registry.Add<MenuRounds>("MenuRounds");
  // The tabs have their own classes and bind no handlers here; one that gains a click method needs
  // an AddHandler line as well as its Add.
  registry.Add<TabGroups>("TabGroups");
  registry.Add<TabFinal>("TabFinal");
  registry.Add<TabPlayoffs>("TabPlayoffs");
  registry.Add<TabRoundOf32>("TabRoundOf32");
  registry.Add<TabRoundOf16>("TabRoundOf16");
  registry.Add<TabQuarterFinals>("TabQuarterFinals");
  registry.Add<TabSemiFinals>("TabSemiFinals");
  registry.Add<MenuDraw>("MenuDraw");
  registry.Add<MenuDrawTeams>("MenuDrawTeams");
  registry.Add<MenuDrawGroups>("MenuDrawGroups");
  registry.Add<TacticsPanel>("TacticsPanel");
  registry.Add<PositioningPanel>("PositioningPanel");
  registry.Add<TacticsEditor>("TacticsEditor");
  registry.Add<TacticalArea>("TacticalArea");
  // Registering makes the class known by name and links nothing: a slot and its piece are joined
  // later, by BoardSlot::SetPlayer.
  registry.Add<BoardSlot>("BoardSlot");
  registry.Add<TacticalPlayer>("TacticalPlayer");
  registry.Add<PositionEditor>("PositionEditor");
}
