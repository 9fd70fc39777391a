#pragma once
#include <vector>

#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "platform/Math.h"
#include "ui/UIComponent.h"

class BoardSlot;

// The part of the pitch drawing of one field position, with its slots: with its centre slot
// taken, the pieces of its side slots stand outwards to make room.
class TacticalArea : public UIComponent {
 public:
  // How far a side slot's piece moves out while the centre slot is taken, board units.
  static constexpr float kSideShift = 26;

  platform::Color color = platform::Color::White();
  MainPos mainPos = MainPos::None;
  FieldPos fieldPos = FieldPos::None;
  std::vector<BoardSlot*> points;

  void Setup(FieldPos position);
  void OnPlayerChanged();
};
