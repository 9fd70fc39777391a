#include "footballers/BasePlayer.h"

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"

BasePlayer::BasePlayer() : tracer(this), stats(this) {}

void BasePlayer::OnCreate() {
  motor = GetComponent<CharacterMotor>();
  controller = GetComponent<BallController>();
}

platform::Vector3 BasePlayer::position() const { return VectorXZ::XZ(transform().position()); }

void BasePlayer::SetPosition(platform::Vector3 p) { transform().SetPosition({p.x, 0, p.z}); }

platform::Vector3 BasePlayer::shotPoint() const {
  Ball* b = Game::ball.get();
  if (!b) return position();
  platform::Vector3 ball = b->positionXZ();
  return VectorXZ::Distance(position(), ball) < 1 ? ball : Geom::MovePoint(position(), ball, 1);
}

platform::Vector3 BasePlayer::direction() const { return VectorXZ::Normalize(transform().forward()); }

bool BasePlayer::isGoalkeeper() const { return team && team->goalkeeper == this; }

AreaData* BasePlayer::area() const { return team ? team->area : nullptr; }

AreaData* BasePlayer::rivalArea() const { return team ? team->rivalArea() : nullptr; }

bool BasePlayer::InArea(const PolygonArea& zone) const { return zone.InArea(position()); }

bool BasePlayer::isBallControlled() const {
  Ball* b = Game::ball.get();
  return b && b->isDribbling() && b->owner() == this;
}

float BasePlayer::maxSpeed() const { return motor ? motor->sc.maxSpeed : 0; }
