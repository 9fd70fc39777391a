#pragma once
#include <string>
#include <vector>

#include "data/players/FieldPos.h"
#include "platform/Math.h"
#include "ui/UIComponent.h"

class BoardSlot;
class TacticalArea;
class TacticalPlayer;

// The tactics board: the pitch drawing with one area per field position and its slots, and
// the drag-and-drop of the squad's pieces between pitch and bench slots. A drop on an empty
// pitch slot changes the formation, on an occupied slot the two pieces swap; during a match a
// swap with the bench records a substitution. Registers as current.
class TacticsEditor : public UIComponent {
 public:
  static TacticsEditor* current;
  static void Reset() { current = nullptr; }
  // A drop counts within this distance of a slot; a drop target lights up nearer than it.
  static constexpr float kNearRadius = 50;
  // Glide speeds, board units per second: to a new slot, and back or out of the way.
  static constexpr float kDropSpeed = 500;
  static constexpr float kReturnSpeed = 1250;
  static constexpr int kForegroundIndex = 100;
  static constexpr const char* kLockedColor = "B50303";
  static constexpr const char* kTargetColor = "FFFF00";
  // The board's own drawing spans the pitch length of this many metres.
  static constexpr float kPitchLength = 105;

  std::vector<TacticalArea*> areas;
  TacticalPlayer* selPlayer = nullptr;
  BoardSlot* lastNearPoint = nullptr;

  const std::string& formationName() const { return _formationName; }

  void OnPlayerSelect(TacticalPlayer* piece);
  void OnPlayerDrop(TacticalPlayer* piece);
  void ShowNearHandler(TacticalPlayer* piece, float radius);
  void BlinkPoint(BoardSlot* point, bool blink);
  void OnFormationChanged();
  int GetPlayerCount(const std::vector<FieldPos>& positions) const;
  // The name for a line-up by its occupied slots per area, the keeper not counted.
  static std::string FormationName(int d, int dm, int cm, int am, int m, int f);
  platform::Vector2 ScreenToEditorPosition(platform::Vector3 screen) const;
  platform::Vector3 EditorToWorldPosition(platform::Vector2 p) const;
  TacticalArea* FindArea(FieldPos position) const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Which slots a piece may go to: only occupied ones for a bench piece or the keeper.
  bool OnlyFull(const TacticalPlayer& piece) const;
  int SearchType(const TacticalPlayer& piece, bool forDrop) const;
  void FinishMove(TacticalPlayer* piece);

  std::string _formationName;
};
