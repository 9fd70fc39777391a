#pragma once
#include <vector>

#include "data/GameData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class PhaseMenu;
class TabMenu;

// The hub's view of the chosen competition: the league table for a league, one tab per phase
// reached for a tournament. Registers as current.
class MenuStatus : public UIMenu {
 public:
  static MenuStatus* current;
  static void Reset() { current = nullptr; }

  UIMenu* leagueMenu = nullptr;
  TabMenu* tournamentMenu = nullptr;
  std::vector<PhaseMenu*> phaseMenus;

  void LoadMenu(const Ref<GameData>& game);
  void LoadTournamentMenus(const Ref<GameData>& game);
  PhaseMenu* GetPhaseMenu(Phase phase) const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
