#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/players/PlayerData.h"
#include "data/players/StatsType.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;
namespace platform {
class Sprite;
}

// The players of the active competition ranked by goals, assists, saves or cards, the kind
// chosen from a list beside the ranking. Registers as current.
class MenuStats : public UIMenu {
 public:
  static MenuStats* current;
  static void Reset() { current = nullptr; }
  static constexpr const char* kNoDataText = "< No Data >";
  static constexpr const char* kUserTeamColor = "9D2300";
  static constexpr int kNameLength = 14;

  int maxRank = 10;
  GridControl* typeGrid = nullptr;
  GridControl* rankGrid = nullptr;
  std::vector<std::shared_ptr<platform::Sprite>> icons;

  const List<Ref<PlayerData>>& players() const { return _players; }

  // The kinds this edition ranks, with their list texts.
  static std::vector<std::pair<StatsType, std::string>> RankTypes();
  static std::string HeaderText(StatsType type);
  static int CountOf(const PlayerStats& stats, StatsType type);
  // value1 / value2 with one decimal, "0.0" for a value2 of 0 or below.
  static std::string GetRate(float value1, float value2);

  void LoadRankTypes();
  void LoadPlayers();
  void Row_OnSelected(RowControl* row);
  void SetHeader(StatsType type);
  void LoadRanks(StatsType type);

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  List<Ref<PlayerData>> _players;
  int _selRowIndex = 0;
};
