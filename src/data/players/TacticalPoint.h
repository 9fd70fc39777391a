#pragma once
#include <cstdint>

#include "data/Side.h"
#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "data/players/PointType.h"
#include "foundation/Ref.h"
#include "platform/Math.h"

class PosInfo;

// A slot of the tactics board: its id, kind, place within its position area, the position of
// that area, where it stands on the board, and its positional-rating entry.
class TacticalPoint {
 public:
  std::int32_t id = 0;
  PointType type = PointType::Tactical;
  Side side = Side::Center;
  MainPos mainPos = MainPos::None;
  FieldPos fieldPos = FieldPos::None;
  platform::Vector2 position{0, 0};  // anchored position on the board, in interface units
  platform::Vector3 worldPosition{0};  // where it stands on the pitch for the side-1 team
  Ref<PosInfo> info;

  bool isSubs() const { return type == PointType::Subs; }
  bool isTactical() const { return type == PointType::Tactical; }
  // By field position, in FieldPos order: -1, 0 or 1.
  int CompareTo(const TacticalPoint& other) const;

  // Every registered slot, the bench slots and the pitch slots, in registration order.
  static List<Ref<TacticalPoint>> points;
  static List<Ref<TacticalPoint>> subsPoints;
  static List<Ref<TacticalPoint>> tacticalPoints;

  static void ResetData();
  static void AddPoint(const Ref<TacticalPoint>& point);
  // The first pitch slot with that id, or null.
  static Ref<TacticalPoint> FindTacticalPoint(std::int32_t id);
  // Team sheets need the board's pitch slots even where no board was opened (a match scene
  // started on its own, the simulator): when none are registered, the shipped board's slots
  // are, each with its rating entry. False when there are still none (the shipped board is
  // missing or damaged, which is logged once).
  static bool EnsureBoard();

 private:
  static bool _boardMissing;
};
