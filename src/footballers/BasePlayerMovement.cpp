// Difficulty scaling, the movement values of pressing, support and meeting the ball, and his
// orientation.
#include "footballers/BasePlayer.h"

#include <algorithm>

#include "data/players/MainPos.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/ball/Ball.h"
#include "match/ball/TrajectoryPoint.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
constexpr Vector3 kZero{0};
// A press lasts this long (s) on amateur, longer near the ball (m) while the first presser is
// still far (m) from his target, and otherwise the normal time.
constexpr float kAmateurPressTime = 0.5f;
constexpr float kLongPressTime = 2;
constexpr float kPressTime = 1;
constexpr float kFirstPresserFar = 2;
constexpr float kPressNearBall = 5;
// A supporting player comes this share of the way from start to target: a winger, then by
// group defender, midfielder and forward (anyone else none).
constexpr float kWingerFollow = 0.6f;
constexpr float kDefenderFollow = 0.3f;
constexpr float kMidfielderFollow = 0.5f;
constexpr float kForwardFollow = 0.1f;
// The press speed rates (amateur, pro) by the rival's zone (up to the deep level) and whether
// he runs at the own goal (within the angle, degrees, of its back direction).
constexpr int kDeepAreaLevel = 3;
constexpr float kAtGoalAngle = 80;
constexpr float kDeepAtGoalAmateur = 0.85f, kDeepAtGoalPro = 0.95f;
constexpr float kDeepAmateur = 0.75f, kDeepPro = 0.85f;
constexpr float kHighAtGoalAmateur = 0.75f, kHighAtGoalPro = 0.85f;
constexpr float kHighAmateur = 0.7f, kHighPro = 0.8f;
// A solo presser keeps the rival's facing unless it is within this angle (degrees) of the own
// goal's back direction.
constexpr float kSoloPressAngle = 70;
// A ball rising above the fall height (m) and above the lift (m) now is met where it falls.
constexpr float kFallTakeHeight = 1.8f;
constexpr float kFallTakeLift = 0.5f;
}  // namespace

// Difficulty.

float BasePlayer::GetDifValue(float amateurValue, float proValue) const {
  return team ? team->GetDifValue(amateurValue, proValue) : proValue;
}

int BasePlayer::GetDifValue(int amateurValue, int proValue) const {
  return team ? team->GetDifValue(amateurValue, proValue) : proValue;
}

bool BasePlayer::RandomByDifficulty(int amateurValue, int proValue) const {
  return Utils::RandomPercent(static_cast<float>(GetDifValue(amateurValue, proValue)));
}

// Movement values.

float BasePlayer::GetPressTime() const {
  if (team && team->isAmateur()) return kAmateurPressTime;
  const Player* first = team ? team->press1Player : nullptr;
  if (first && first->Distance(first->pressTarget) > kFirstPresserFar && DistanceToBallXZ() < kPressNearBall)
    return kLongPressTime;
  return kPressTime;
}

float BasePlayer::GetPressDistance(float minDistance, float maxDistance) const {
  PositionManager* m = pm();
  Pitch* p = pitch();
  float length = p && p->length > 0 ? p->length : 105;
  float d = m ? m->GetAttackDistance() * maxDistance / length : minDistance;
  return std::clamp(d, minDistance, maxDistance);
}

Vector3 BasePlayer::GetFollowPoint(Vector3 start, Vector3 target, float minDistance) const {
  float a = platform::Vectors::Distance(start, target);
  if (a < minDistance) return start;
  float k = 0;
  if (isWinger())
    k = kWingerFollow;
  else if (tactics.mainPos == MainPos::DF)
    k = kDefenderFollow;
  else if (tactics.mainPos == MainPos::MF)
    k = kMidfielderFollow;
  else if (tactics.mainPos == MainPos::FW)
    k = kForwardFollow;
  float m = a * k;
  if (a - m < minDistance) m = a - minDistance;
  return Geom::MovePoint(start, target, m);
}

float BasePlayer::GetPressSpeed(const BasePlayer& rival) const {
  PositionManager* m = pm();
  int level = m ? m->GetAreaLevel(rival.position()) : 0;
  Vector3 back = directions().back;
  Vector3 facing = rival.direction();
  bool atGoal = VectorXZ::XZ(back) == kZero || facing == kZero || VectorXZ::Angle(back, facing) < kAtGoalAngle;
  if (level <= kDeepAreaLevel)
    return atGoal ? GetDifValue(kDeepAtGoalAmateur, kDeepAtGoalPro) : GetDifValue(kDeepAmateur, kDeepPro);
  return atGoal ? GetDifValue(kHighAtGoalAmateur, kHighAtGoalPro) : GetDifValue(kHighAmateur, kHighPro);
}

Vector3 BasePlayer::GetSoloPressDirection(const BasePlayer& rival, Vector3 attackPoint) const {
  Vector3 d = rival.direction();
  Vector3 back = directions().back;
  if (d != kZero && VectorXZ::XZ(back) != kZero && VectorXZ::Angle(d, back) >= kSoloPressAngle) return d;
  Goal* g = goal();
  PositionManager* m = pm();
  Vector3 toGoal = g && m ? m->GetAttackDirection(*g, attackPoint) : kZero;
  return toGoal == kZero ? d : toGoal;
}

Vector3 BasePlayer::GetBallTakePoint(float fallFrontDistance) const {
  Ball* b = ball();
  if (!b || !_player) return position();
  bool high = b->maxHeight() > kFallTakeHeight && b->height() > kFallTakeLift;
  Vector3 point = high ? b->GetFallPoint(*_player, fallFrontDistance) : b->GetTakePoint(*_player);
  Pitch* p = pitch();
  if (!p || p->gameArea.InArea(point) || !p->gameArea.InArea(b->position())) return point;
  Vector3 crossing, normal;
  if (!p->gameArea.SegmentIntersection(b->positionXZ(), point, crossing, normal)) return point;
  TrajectoryPoint hit;
  Vector3 closest;
  if (!b->RaycastPlane(platform::Plane::FromNormalAndPoint(normal, crossing), hit, closest)) return point;
  return VectorXZ::XZ(closest);
}

float BasePlayer::GetBallTakeDistance(float fallFrontDistance) const {
  return Distance(GetBallTakePoint(fallFrontDistance));
}

// Orientation.

void BasePlayer::RotateTransform(platform::Transform& t, Vector3 dir, float speed) {
  if (speed <= 0 || dir == kZero) return;
  platform::Quaternion target = platform::Rotations::LookRotation(dir);
  t.SetRotation(platform::Rotations::Slerp(t.rotation(), target, platform::Time::deltaTime() * speed));
}

void BasePlayer::Rotate(Vector3 dir, float speed) { RotateTransform(transform(), dir, speed); }

void BasePlayer::RotateByPoint(Vector3 point, float speed) {
  Rotate(VectorXZ::Normalize(point - position()), speed);
}

void BasePlayer::ResetPosition(Vector3 pos) {
  SetPosition(pos);
  if (motor) motor->Stop();
}

void BasePlayer::ResetPosition(Vector3 pos, Vector3 look) {
  SetPosition(pos);
  LookAt(look);
  if (motor) {
    motor->Stop();
    motor->SetLookPoint(look);
  }
}
