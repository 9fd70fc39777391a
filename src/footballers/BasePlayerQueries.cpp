// Where he is and what he sees: position, direction, distances, view and area tests, the
// team's geometry around him, and contact tests on his bone points.
#include "footballers/BasePlayer.h"

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "foundation/geometry/Area.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/PositionManager.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
constexpr Vector3 kZero{0};
// His back point is this far (m) behind him; he kicks a ball within the kick reach (m) where it
// is, else from that far towards it.
constexpr float kBackPointDistance = 0.3f;
constexpr float kKickReach = 1;
// He follows a pushed ball faster than the follow speed (m/s) by heading for it while it is at
// least the near distance (m) from him and within the follow angle (degrees) of his way, else
// for a point a metre ahead of it.
constexpr float kFollowBallSpeed = 3;
constexpr float kFollowBallAngle = 60;
constexpr float kFollowBallNear = 0.2f;
// Body contacts are only tested within this distance (m).
constexpr float kContactRange = 5;
}  // namespace

// Position and direction.

Vector3 BasePlayer::position() const { return VectorXZ::XZ(transform().position()); }

// The height is dropped and he is put at 0, in keeping with position(), which is flat as well.
void BasePlayer::SetPosition(Vector3 p) { transform().SetPosition({p.x, 0, p.z}); }

Vector3 BasePlayer::direction() const { return VectorXZ::Normalize(transform().forward()); }

void BasePlayer::SetDirection(Vector3 d) {
  // A direction that is zero or straight up has no flat part, and he then keeps his facing.
  Vector3 flat = VectorXZ::Normalize(d);
  if (flat != kZero) transform().SetForward(flat);
}

// Without a ball controller or its marker this is simply his position.
Vector3 BasePlayer::frontPoint() const {
  platform::Transform* marker = bc ? bc->dribblingPoint : nullptr;
  return marker ? VectorXZ::XZ(marker->position()) : position();
}

Vector3 BasePlayer::backPoint() const { return position() - direction() * kBackPointDistance; }

Vector3 BasePlayer::shotPoint() const {
  Ball* b = ball();
  if (!b) return position();
  Vector3 at = b->positionXZ();
  // A ball 0.6 m away is kicked where it lies; for one 4 m away the point is 1 m from him on the
  // line to it.
  return VectorXZ::Distance(position(), at) < kKickReach ? at : Geom::MovePoint(position(), at, kKickReach);
}

Vector3 BasePlayer::ballDirection() const {
  Ball* b = ball();
  Vector3 d = b ? VectorXZ::Normalize(b->positionXZ() - position()) : kZero;
  // With no ball, or with the ball exactly on his position, his facing stands in, so callers get a
  // usable direction.
  return d == kZero ? direction() : d;
}

// Picks the way to run after a moving ball. A slow ball is simply headed for; a fast one is either
// headed for or led by a metre.
Vector3 BasePlayer::ballMotionDirection() const {
  Ball* b = ball();
  if (!b) return direction();
  Vector3 velocity = b->GetVelocityXZ();
  if (VectorXZ::Magnitude(velocity) <= kFollowBallSpeed) return ballDirection();
  Vector3 toBall = ballDirection();
  Vector3 move = motor ? motor->moveDirection() : kZero;
  // A missing direction on either side counts as aligned, so a standing footballer heads straight
  // for the ball.
  bool aligned = toBall == kZero || VectorXZ::XZ(move) == kZero || VectorXZ::Angle(toBall, move) <= kFollowBallAngle;
  if (platform::Vectors::Distance(position(), b->positionXZ()) >= kFollowBallNear && aligned) return toBall;
  // The normalised velocity is one metre long whatever the speed. For a ball at (0, 0, 3) rolling
  // along x at 5 m/s, with him at the origin also running along x, the angle is 90, over the 60
  // allowed, so he heads for (1, 0, 3).
  Vector3 ahead = b->positionXZ() + VectorXZ::Normalize(velocity);
  Vector3 d = VectorXZ::Normalize(ahead - position());
  return d == kZero ? direction() : d;
}

// Distances and angles.

float BasePlayer::DistanceXZ(Vector3 v) const { return VectorXZ::Distance(transform().position(), v); }
// Without a ball the distance is 0, which reads as very near. Callers for whom that matters must
// test for the ball themselves, as BallInArea does.
float BasePlayer::DistanceToBallXZ() const { return ball() ? DistanceXZ(ball()->position()) : 0; }
// Measured in space, so a ball high above him is far by this and near by DistanceXZ.
float BasePlayer::Distance(Vector3 v) const { return platform::Vectors::Distance(transform().position(), v); }
float BasePlayer::Distance(const BasePlayer& p) const { return Distance(p.transform().position()); }
float BasePlayer::DistanceToBall() const { return ball() ? Distance(ball()->position()) : 0; }
float BasePlayer::GetPointAngle(Vector3 point) const { return GetDirectionAngle(point - position()); }
float BasePlayer::GetDirectionAngle(Vector3 dir) const { return VectorXZ::Angle(transform().forward(), dir); }
bool BasePlayer::PointInView(Vector3 point, float viewAngle) const { return GetPointAngle(point) < viewAngle; }
// The angle is taken from backPoint, 0.3 m behind him, so a ball at his feet isn't lost. One 0.1 m
// behind his centre lies 0.2 m ahead of that point and gives 0 degrees, where from his position it
// would give 180.
bool BasePlayer::BallInViewArea(float viewAngle) const {
  return ball() && GetDirectionAngle(ball()->positionXZ() - backPoint()) < viewAngle;
}
bool BasePlayer::BallInViewArea(float viewAngle, float viewDistance) const {
  // A missing ball passes the distance test with 0, and the null check in the other overload turns
  // it down.
  return DistanceToBallXZ() < viewDistance && BallInViewArea(viewAngle);
}
bool BasePlayer::BallInArea(float maxDistance, float maxHeight) const {
  return ball() && ball()->height() < maxHeight && DistanceToBallXZ() < maxDistance;
}
bool BasePlayer::InArea(const Area& a) const { return a.InArea(position()); }
bool BasePlayer::InAreas(const Area& a1, const Area& a2) const { return InArea(a1) || InArea(a2); }
bool BasePlayer::InArea(const PolygonArea& zone) const { return zone.InArea(position()); }
bool BasePlayer::InAreas(const PolygonArea& a1, const PolygonArea& a2, const PolygonArea* a3,
                         const PolygonArea* a4) const {
  // The last two zones are optional, and null ones are skipped.
  return InArea(a1) || InArea(a2) || (a3 && InArea(*a3)) || (a4 && InArea(*a4));
}

int BasePlayer::GetAreaLevel() const {
  PositionManager* m = pm();
  return m ? m->GetAreaLevel(position()) : 0;
}

Side BasePlayer::GetWingSide() const {
  PositionManager* m = pm();
  return m ? m->GetWingSide(position()) : Side::Center;
}

Vector3 BasePlayer::GetAttackDirection() const {
  PositionManager* m = pm();
  // Zero means that no direction is known, so it must be checked before use as a facing.
  return m && _player ? m->GetAttackDirection(*_player) : kZero;
}

float BasePlayer::GetAttackDistance() const {
  Goal* g = rivalGoal();
  // With no rival goal the result is 0, the same as standing level with it.
  return g ? g->DistanceX(position()) : 0;
}

// Contact tests.

bool BasePlayer::CheckBallFootsCollision(float radius, float angle) const {
  Ball* b = ball();
  if (!b) return false;
  Vector3 centre = b->position();
  Vector3 forward = transform().forward();
  for (platform::Transform* foot : {bones.leftFoot, bones.rightFoot}) {
    if (!foot) continue;
    Vector3 at = foot->position();
    // The distance is in space but the angle is flat: the ball must be near the foot and on the
    // side he faces, seen from that foot and not from his centre.
    if (platform::Vectors::Distance(centre, at) < radius && VectorXZ::Angle(forward, centre - at) < angle) return true;
  }
  return false;
}

bool BasePlayer::CheckBallContact(float footRadius) const {
  Ball* b = ball();
  if (!b) return false;
  for (platform::Transform* foot : {bones.leftFoot, bones.rightFoot})
    if (foot && platform::Vectors::Distance(foot->position(), b->position()) < b->radius + footRadius) return true;
  return false;
}

bool BasePlayer::CheckPlayerContact(const BasePlayer& player, float bodyRadius, float footRadius) const {
  // Saves the bone tests for footballers too far apart to touch.
  if (Distance(player) >= kContactRange) return false;
  // Each body counts as a ball of bodyRadius around the spine, so two of them touch below twice
  // that radius: with 0.3, below 0.6 m.
  if (bones.spine && player.bones.spine &&
      platform::Vectors::Distance(bones.spine->position(), player.bones.spine->position()) < 2 * bodyRadius)
    return true;
  // Either foot of one against either foot of the other, four pairs at most; a missing bone only
  // drops its own pairs.
  for (platform::Transform* mine : {bones.leftFoot, bones.rightFoot})
    for (platform::Transform* his : {player.bones.leftFoot, player.bones.rightFoot})
      if (mine && his && platform::Vectors::Distance(mine->position(), his->position()) < 2 * footRadius) return true;
  return false;
}
