#include "menus/HubTypes.h"

#include "menus/MenuMain.h"
#include "menus/MenuMatch.h"
#include "menus/MenuNextMatch.h"
#include "menus/MenuOrgs.h"
#include "menus/MenuStartMatch.h"
#include "menus/SimulationPanel.h"
#include "platform/ComponentRegistry.h"

void RegisterHubTypes(platform::ComponentRegistry& registry) {
  registry.Add<MenuMain>("MenuMain");
  registry.Add<MenuOrgs>("MenuOrgs");
  registry.Add<MenuMatch>("MenuMatch");
  registry.AddHandler<MenuMatch>("MenuMatch", "NextMatch_Click", &MenuMatch::NextMatch_Click);
  registry.AddHandler<MenuMatch>("MenuMatch", "FriendlyMatch_Click", &MenuMatch::FriendlyMatch_Click);
  registry.Add<MenuNextMatch>("MenuNextMatch");
  registry.AddHandler<MenuNextMatch>("MenuNextMatch", "Simulation_Click", &MenuNextMatch::Simulation_Click);
  registry.Add<MenuStartMatch>("MenuStartMatch");
  registry.Add<SimulationPanel>("SimulationPanel");
  registry.AddHandler<SimulationPanel>("SimulationPanel", "Exit_Click", &SimulationPanel::Exit_Click);
  registry.AddHandler<SimulationPanel>("SimulationPanel", "Simulate1_Click", &SimulationPanel::Simulate1_Click);
  registry.AddHandler<SimulationPanel>("SimulationPanel", "Simulate2_Click", &SimulationPanel::Simulate2_Click);
}
