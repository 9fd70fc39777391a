#pragma once
#include "data/GameData.h"
#include "foundation/Ref.h"
#include "menus/PhaseMenu.h"

class GridControl;
class RowControl;

// The group stage page: every group's small table, and for the chosen group (the user's at
// first) its full table and its matches week by week. Registers as current.
class TabGroups : public PhaseMenu {
 public:
  static TabGroups* current;
  static void Reset() { current = nullptr; }
  static constexpr const char* kUserRowColor = "00F5AE";
  static constexpr const char* kPlayedPaneColor = "F5A200";
  static constexpr const char* kUserNameColor = "D2FF00";
  // Group tables mark this many qualifiers.
  static constexpr int kQualifiers = 2;

  GridControl* rankGrid = nullptr;
  GridControl* groupsGrid = nullptr;
  GridControl* fixtureGrid = nullptr;

  const Ref<GameData>& game() const;
  // The note under the table on who goes through, by the number of groups.
  static std::string StatusText(int groupCount);

  void ShowInfo();
  void CreateGroupGrids();
  void LoadGroups();
  void LoadRanks(int groupId, GridControl* grid);
  void OnRowSelected(RowControl* row);
  void ShowGroupDetails(int groupId);
  void LoadMatches(int groupId);

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnStart() override;
  void OnDestroy() override;
};
