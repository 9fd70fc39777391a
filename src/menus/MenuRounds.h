#pragma once
#include "data/GameData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
namespace platform {
class Text;
}

// The two-panel view of a knockout round: this round's ties on the left, the next round's
// pairings (or its empty slots, before they are drawn) on the right. Registers as current.
class MenuRounds : public UIMenu {
 public:
  static MenuRounds* current;
  static void Reset() { current = nullptr; }
  // Panel places and widths: with the next round's empty slots, and with its pairings.
  static constexpr float kSlotsLeftX = -220;
  static constexpr float kPairsLeftX = -310;
  static constexpr float kRightX = 310;
  static constexpr float kSlotsRightWidth = 300;
  static constexpr float kPairsRightWidth = 480;
  // Rows apart when ties show both legs; a panel is sized for 1 to 4 rows.
  static constexpr int kTwoLegMargin = 20;
  static constexpr int kMaxRowsSized = 4;
  static constexpr const char* kUserColor = "A20D00";
  static constexpr const char* kPairColor = "F6D868";
  static constexpr const char* kSlotColor = "FFDD5D";
  static constexpr float kSlotAlpha = 0.6f;

  platform::Text* header1 = nullptr;
  platform::Text* header2 = nullptr;
  GridControl* grid1 = nullptr;
  GridControl* grid2 = nullptr;
  platform::RectTransform* panel1 = nullptr;
  platform::RectTransform* panel2 = nullptr;

  void LoadMatches(Phase phase);
  // mode 1: the phase's ties (both legs when showRounds and the phase has two), scores shown
  // when showScore; mode 2: empty slots for the round after it.
  void LoadPhaseMatches(const Ref<GameData>& game, Phase phase, int mode, GridControl* grid, bool showRounds,
                        bool showScore);
  static void UpdateGridSize(GridControl* grid);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
