#pragma once
#include <vector>

#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "data/players/PlayerData.h"
#include "data/players/PointType.h"
#include "foundation/Ref.h"
#include "platform/PointerHandler.h"
#include "ui/UIComponent.h"

class BoardSlot;

// A player's piece on the tactics board: his photo, name, position and ratings, standing on a
// bench or pitch slot. It is picked up and dragged with the finger or the mouse.
class TacticalPlayer : public UIComponent, public platform::PointerHandler {
 public:
  // A dragged piece stands this share of its height above the pointer: on a phone above the
  // finger, elsewhere just above the mouse.
  static constexpr float kTouchLift = 0.8f;
  static constexpr float kMouseLift = 0.3f;
  static constexpr int kNameLength = 10;
  static constexpr const char* kGreyColor = "969696";

  Ref<PlayerData> data;
  BoardSlot* point = nullptr;
  bool isDraggable = true;
  platform::Vector2 dragStartPosition{0};
  bool isMoving = false;
  bool isDown = false;
  int pointerId = -1;
  platform::Vector2 lastPosition{0};

  // Every piece, in creation order (the order of the user team's players).
  static std::vector<TacticalPlayer*> players;
  static void ResetData() { players.clear(); }
  static void AddPlayer(TacticalPlayer* piece);
  static TacticalPlayer* FindPlayer(const PlayerData* player);
  static std::vector<TacticalPlayer*> GetPlayers(PointType type);
  static std::vector<TacticalPlayer*> GetTacticalPlayers(const std::vector<FieldPos>& positions);
  static void DoOnUpdate();
  static void DoUpdateStatus();

  bool isSubs() const;
  bool isTactical() const;
  bool isGoalkeeper() const;
  MainPos mainPos() const;
  FieldPos fieldPos() const;
  int ovr() const { return data ? data->ovr : 0; }
  int posOvr() const;
  bool isMatchFit() const;
  platform::Vector2 position() const;
  void SetPosition(platform::Vector2 p);
  platform::Color bodyColor() const;
  // By field position, in FieldPos order.
  int CompareTo(const TacticalPlayer& other) const;

  void SetData(const Ref<PlayerData>& player);
  void UpdateStatus();
  void UpdatePhoto();
  void UpdateOvrs();
  void UpdateStrength();
  void Foreground();
  void OnUpdate();

  unsigned pointerEvents() const override { return Down | Up; }
  void OnPointerDown(const platform::PointerEventData& d) override;
  void OnPointerUp(const platform::PointerEventData& d) override;

  void OnCreate() override;
  void OnDestroy() override;
};
