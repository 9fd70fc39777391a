#pragma once
#include "match/GameAction.h"
#include "match/team/SortType.h"
#include "platform/Component.h"

class PointManager;

// The set-piece markers of one kind of restart, below a PointManager. sortType tells how a
// player is matched to one of its spots.
class PointGroup : public platform::Component {
 public:
  GameAction action = GameAction::None;
  SortType sortType = SortType::Position;
  PointManager* manager = nullptr;

  // The group the manager lays out for viewing.
  bool isActive() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  // The manager above this object, found once.
  PointManager* FindManager();
};
