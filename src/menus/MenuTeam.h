#pragma once
#include "data/TeamData.h"
#include "data/TeamProfile.h"
#include "ui/UIMenu.h"

class TabMenu;

// The user team's hub screen: a card with its logo, name, strength, formation and kits, and
// the buttons of its profile, players and tactics tabs. Leaving the profile or the players
// tabs is where the team's edits are written.
class MenuTeam : public UIMenu {
 public:
  static MenuTeam* current;
  static void Reset() { current = nullptr; }

  TabMenu* menuProfile = nullptr;
  TabMenu* menuPlayers = nullptr;
  TabMenu* menuTactics = nullptr;

  static const Ref<TeamData>& team();
  static const Ref<TeamProfile>& profile();

  void UpdateContent();
  void Profile_Click();
  void Players_Click();
  void Tactics_Click();
  // Writes what the sender's tabs edited: the profile, or the user's team; a failure is shown.
  // False when a record could not be written.
  bool SaveEdits(UIMenu* sender);

  void OnShow() override;
  void OnStart() override;
  void OnDataChanged(UIMenu* sender) override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  platform::Routine DoTabReport();
  platform::Routine DoReport();
};
