#pragma once
#include <memory>
#include <vector>

#include "data/OrgData.h"
#include "data/players/PlayerData.h"
#include "data/players/TacticalPoint.h"
#include "foundation/Ref.h"
#include "platform/Math.h"
#include "ui/DefaultIcon.h"
#include "ui/UIMenu.h"

class AbilityChart;
class BoardSlot;
class GridControl;
class PositionViewer;
class TacticalPlayer;
class TacticsEditor;
namespace platform {
class Sprite;
}

// The squad and tactics tab: the board's pieces of the user's team on the pitch and the
// bench, the starting players' list and the chosen player's details. It makes the pieces when a
// career or quick match is entered, puts the saved line-up (or the best 4-4-2) on the board and
// writes the line-up back into the team's tactics record, which the next match's team sheet
// reads. Registers as current.
class TacticsPanel : public UIMenu {
 public:
  static TacticsPanel* current;
  static void Reset() { current = nullptr; }
  // Bench rows made from the row template, and how far apart they stand.
  static constexpr int kBenchRows = 6;
  static constexpr float kBenchRowStep = 96;
  // The board's pitch slots stand at their board places scaled by this.
  static constexpr float kBoardScale = 1.05f;
  static constexpr int kSideSize = 11;
  static constexpr int kShootoutSideSize = 8;

  platform::RectTransform* content = nullptr;
  TacticalPlayer* playerTemplate = nullptr;
  BoardSlot* pointTemplate = nullptr;
  AbilityChart* abilityChart = nullptr;
  PositionViewer* positionViewer = nullptr;
  GridControl* lineupGrid = nullptr;
  std::vector<int> activePoints;
  platform::Vector2 boardOffset{0};

  TacticsEditor* editor() const;
  // The competition whose bans count: the match's, else the next match's on the calendar.
  static Ref<OrgData> activeOrg();
  bool isLoaded() const { return _loadedTeamId != 0; }

  static void Locked(bool isLocked);
  static void Disabled(bool isDisabled);
  static platform::Vector2 ScreenToPanelPosition(platform::Vector3 v);
  static std::shared_ptr<platform::Sprite> GetSubsIcon(const PlayerData& player);
  static std::shared_ptr<platform::Sprite> GetStatusIcon(const PlayerData& player, DefaultIcon defaultIcon);
  static bool InSquad(const PlayerData& player);

  void Load();
  void Unload();
  void SaveTactics();
  void CheckAndMakeFit();
  void UpdateLineUpList();
  void ViewDetails(TacticalPlayer* piece);

  void OnLoad() override;
  void OnShow() override;
  void OnClose() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  platform::Routine DoReport();
  void OnDestroy() override;

 private:
  void SetupTacticalPoints();
  void LoadTacticalPlayers();
  void ResetFormation();
  void LoadSubstitutePlayers();
  void ShowOvrs(TacticalPlayer* piece);
  void ShowStatus(const PlayerData& player);
  void ShowAttribute(const std::string& name, int value);
  BoardSlot* MakeSlot(const Ref<TacticalPoint>& data, platform::Vector2 at);

  bool _pointsReady = false;
  std::int32_t _loadedTeamId = 0;
};
