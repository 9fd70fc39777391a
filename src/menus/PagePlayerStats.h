#pragma once
#include <array>

#include "data/players/MainPos.h"
#include "data/players/PlayerData.h"
#include "menus/PlayerPages.h"
#include "ui/UIMenu.h"

class GridControl;
class ModelViewer;
class OrgData;
class PlayerStats;
class RowControl;

// The players tabs' statistics page: the squad's make-up by position and the selected player's
// season in each competition, his suspension and injury and his details. Its statics are the
// selection the three player pages share.
class PagePlayerStats : public UIMenu {
 public:
  static float scrollPos;
  static int selRowIndex;
  static Ref<PlayerData> selPlayer;
  static void Reset() {
    scrollPos = 0;
    selRowIndex = 0;
    selPlayer = nullptr;
  }

  static constexpr const char* kContractText = "Contract Duration : 2 Seasons";
  static constexpr const char* kFitText = "Match Fit";
  static constexpr int kStatsRows = 3;
  static constexpr int kTeamNameLength = 20;
  // The gap between two segments of the position bar, layout units.
  static constexpr float kBarGap = 2;
  // Where the model viewer and its rotation handle sit on this page.
  static constexpr float kViewerX = 470;

  ModelViewer* modelViewer = nullptr;
  GridControl* gridPlayers = nullptr;
  GridControl* gridStats = nullptr;

  struct Segment {
    float x = 0, width = 0;
  };
  // "gk", "def", "mid", "fwd" across a bar of that width.
  static std::array<Segment, 4> PosBarSegments(const std::array<int, 4>& counts, int squadSize, float width);

  void ViewProfile(const Ref<PlayerData>& p);
  void UpdatePosCounts();
  void UpdatePosBar();
  void LoadPlayers();
  static int GetPlayerCount(MainPos pos);
  void OnRowClick(RowControl* row);
  void OnScroll();
  static PlayerPages::Info GetSuspensionInfo(const PlayerStats* stats);
  static PlayerPages::Info GetInjuryInfo(const PlayerData& player);
  void LoadStats(const PlayerData& player);
  static std::string GetCompName(OrgData& org);
  static std::string PersonalInfo(PlayerData& p);

  void OnShow() override;
  void OnDataChanged(UIMenu* sender) override;
  void OnLoad() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  // The header graphic, or the page itself when it has none.
  const platform::Component* headerPart() const;
  RowControl* _selRow = nullptr;
};
