#pragma once
#include <vector>

#include "data/TacticalPointData.h"
#include "data/players/PosGroup.h"
#include "data/players/TacticalPoint.h"
#include "foundation/Ref.h"
#include "ui/UIComponent.h"

class TacticalArea;
class TacticalPlayer;

// A slot of the tactics board on screen: a bench slot or a pitch slot, with the board record
// it stands for and the piece on it. Its anchored position is in the board layer's space.
class BoardSlot : public UIComponent {
 public:
  Ref<TacticalPoint> data;
  TacticalArea* area = nullptr;
  TacticalPlayer* player = nullptr;

  // Every registered slot, the bench slots and the pitch slots, in registration order.
  static std::vector<BoardSlot*> points;
  static std::vector<BoardSlot*> subsPoints;
  static std::vector<BoardSlot*> tacticalPoints;
  static void ResetData();
  static void AddPoint(BoardSlot* point);
  static void HideTacticalPoints();
  static void ShowTacticalPoints();
  // Only the markers of one position group.
  static void ShowTacticalPoints(PosGroup group);
  static BoardSlot* FindEmptySubsPoint();
  static BoardSlot* FindTacticalPoint(int id);
  // The nearest slot of the kind to p (only occupied ones when asked); ties keep the earlier
  // one, and the list's first slot answers when none qualifies.
  static BoardSlot* GetNearPoint(platform::Vector2 p, bool onlyFullPoints, PointType type);

  int id() const { return data ? data->id : 0; }
  bool isSubs() const { return data && data->isSubs(); }
  bool isTactical() const { return data && data->isTactical(); }
  bool isFull() const { return player != nullptr; }
  bool isEmpty() const { return player == nullptr; }
  bool isGoalkeeper() const { return mainPos() == MainPos::GK; }
  MainPos mainPos() const { return data ? data->mainPos : MainPos::None; }
  FieldPos fieldPos() const { return data ? data->fieldPos : FieldPos::None; }
  platform::Vector2 position() const;
  void SetPosition(platform::Vector2 p);
  platform::Vector2 editorPosition() const { return data ? data->position : platform::Vector2(0); }
  platform::Vector3 worldPosition() const { return data ? data->worldPosition : platform::Vector3(0); }
  float Distance(platform::Vector2 p) const;
  void SetMarker(bool visible);

  // Puts the piece here (or empties the slot); the area then rearranges its side slots.
  void SetPlayer(TacticalPlayer* piece);
  TacticalPointData GetData() const;

  void OnCreate() override;
  void OnDestroy() override;
};
