#pragma once
#include "data/players/PlayerData.h"
#include "footballers/PlayerMatchStats.h"
#include "footballers/ShotTracer.h"
#include "foundation/Ref.h"
#include "platform/Component.h"
#include "platform/Math.h"

class AreaData;
class BallController;
class CharacterMotor;
class PolygonArea;
class Team;

// The in-match footballer's body as the match sees it: his team, record, motor, ball control,
// the trace of his last kick and his match statistics.
class BasePlayer : public platform::Component {
 public:
  BasePlayer();

  Team* team = nullptr;
  Ref<PlayerData> data;
  CharacterMotor* motor = nullptr;
  BallController* controller = nullptr;
  ShotTracer tracer;
  PlayerMatchStats stats;

  // On the ground: y is always 0.
  platform::Vector3 position() const;
  void SetPosition(platform::Vector3 p);
  // Where he kicks from: the ball's ground position when it is within 1 m, else the point 1 m
  // from him towards it.
  platform::Vector3 shotPoint() const;
  // The facing on the ground, unit length.
  platform::Vector3 direction() const;
  bool isGoalkeeper() const;
  // The zones of the end his team defends, and of the other end.
  AreaData* area() const;
  AreaData* rivalArea() const;
  bool InArea(const PolygonArea& zone) const;
  // He has the ball at his feet.
  bool isBallControlled() const;
  // His top speed: the speed controller's maximum.
  float maxSpeed() const;

  void OnCreate() override;
};
