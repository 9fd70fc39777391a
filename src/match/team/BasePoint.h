#pragma once
#include "platform/Component.h"

class PointGroup;

// A set-piece marker below a PointGroup: the ball's spot or a player's.
class BasePoint : public platform::Component {
 public:
  PointGroup* group = nullptr;

  void OnCreate() override;
  // The group above this object, found once, and OnAwake run once after it; safe to call
  // before the engine creates the component.
  void Awake();
  PointGroup* FindGroup();

 protected:
  // Runs once the group is known.
  virtual void OnAwake() {}

 private:
  bool _awake = false;
};
