/*
 * Records a finger's path on the screen, projects it at release onto planes through the ball and
 * the wall, and derives a shot from the resulting world points. Presses and drags feed
 * AddScreenPoint; lifting the finger or the time limit in OnFrame leads to Release, which passes a
 * valid swipe to OnShootoutStart and so to GetShotData. The angle and curve methods read the
 * stored start, end, wall and path points, so they are meaningful only after Release or SetSwipe
 * has filled them.
 */
#include "footballers/input/ShootoutController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "footballers/input/InputManager.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }
Vector3 Ground(Vector3 v) { return VectorXZ::XZ(v); }
Vector3 Screen(platform::Vector2 p) { return {p.x, p.y, 0}; }

// Penalty angles: the release's elevation doubled, less for a high fast release, at most 25
// degrees, and the speed given up for height; a low curved penalty bends at most 0.6 m.
constexpr float kPenaltyAngleFactor = 2, kPenaltyHighFactorMin = 1.4f, kPenaltyHighSpeed = 36;
// Release heights, in metres, between which a penalty's angle factor is reduced for fast swipes.
constexpr float kPenaltyHighMin = 1.8f, kPenaltyHighMax = 2.5f;
constexpr float kPenaltyMaxAngle = 25, kPenaltySpeedTurn = 1.8f;
constexpr float kPenaltyLowAngle = 10, kPenaltyLowRadius = 0.6f;
// Free kicks: lifted over a wall in the bend, at most 25 cos(v) degrees, the target pulled back
// by the release height, and a low bend of at most 0.9 m.
constexpr float kWallAngleTolerance = 5, kWallMinAngle = 16, kFreeMinAngle = 10, kFreeMaxAngle = 25;
constexpr float kTargetPullBack = 0.125f;
constexpr float kFreeLowAngle = 15, kFreeLowRadius = 0.9f;
constexpr float kLobAngle = 15;
// A swipe bends only when longer than this, metres; the bend is at most 6 % of its ground
// length and 2 m.
constexpr float kCurveMinSwipe = 4, kCurveShare = 0.6f / 10, kCurveMaxRadius = 2;
// The full width of the corridor; ScanWallPlayer compares distances with half of it.
constexpr float kWallCorridor = 1;
constexpr float kTrailLife = 1.2f, kTrailTail = 0.15f;
}  // namespace

Ball* ShootoutController::ball() const { return Game::ball.get(); }
GameSystem* ShootoutController::system() const { return Game::system.get(); }
platform::Camera* ShootoutController::cam() const {
  CameraController* c = Game::cam.get();
  return c ? c->activeCam() : nullptr;
}
Goal* ShootoutController::goal() const {
  GameSystem* s = system();
  return s ? s->activeGoal : nullptr;
}

void ShootoutController::Read(const platform::ContentReader& r) {
  r.Get("turnSpeed", turnSpeed);
  trail = r.Object("trail");
}

void ShootoutController::OnCreate() { Initialize(); }

void ShootoutController::OnDestroy() {
  // The trail is destroyed only while an engine exists, and the pointer is cleared so that later
  // null checks skip it.
  if (trail && platform::Engine::current) platform::Engine::current->Destroy(*trail);
  trail = nullptr;
}

float ShootoutController::BallRadius() const {
  Ball* b = ball();
  return b ? b->radius : 0.11f;
}

Vector3 ShootoutController::ProjectOn(Vector3 screenPoint, const platform::Plane& plane) const {
  platform::Camera* c = cam();
  // Without a camera the result is the world origin, not an error, so callers get a usable but
  // meaningless point.
  return c ? Geom::ScreenToPlanePoint(screenPoint, *c, plane) : Vector3(0);
}

// ---- the swipe ----

void ShootoutController::OnFrame() {
  UpdatePosition();
  // A finger that rests sends no new event, so the last reported position serves as the release
  // point. A press at 10.0 s is released in the first frame after 11.1 s.
  if (_isDown && Now() > _downTime + kAutoReleaseTime) Release(Screen(_lastPointer.position));
}

void ShootoutController::UpdatePosition() {
  platform::Camera* c = cam();
  Ball* b = ball();
  if (!c || !b) return;
  Vector3 screen = c->WorldToScreenPoint(b->position());
  float scale = rootCanvas ? rootCanvas->scaleFactor() : 1;
  if (scale <= 0) scale = 1;
  // Screen pixels are divided by the canvas scale: 600 pixels at scale 2 become 300 canvas units.
  // With the ball behind the camera the control keeps its last place.
  if (rectTransform && screen.z > 0) rectTransform->SetAnchoredPosition(platform::Vector2(screen.x, screen.y) / scale);
  platform::Transform& t = transform();
  // The turn is scaled by frame time, so 90 degrees per second is 1.5 degrees in a frame of 1/60
  // s.
  t.SetLocalRotation(t.localRotation() *
                     platform::Rotations::AngleAxis(turnSpeed * static_cast<float>(platform::Time::deltaTime()), {0, 0, 1}));
}

void ShootoutController::OnPointerDown(const platform::PointerEventData& eventData) {
  platform::Touch touch;
  // A second finger is ignored while the first is still reported; a press whose touch has vanished
  // is replaced.
  if (_isDown && InputManager::GetTouch(_pointerId, touch)) return;
  GameSystem* s = system();
  if (!s || !s->lastEvent || !s->lastEvent->isPlayerReady) return;
  Ball* b = ball();
  _isDown = true;
  _dragSpeed = 0;
  _downTime = Now();
  _pointerId = eventData.pointerId;
  _lastPointer = eventData;
  // The ball's position is frozen here, and the angles and the curve are later measured from it.
  _startPoint = b ? b->position() : Vector3(0);
  _screenPoints = {Screen(eventData.position)};
  _horWorldPoints.clear();
  _verWorldPoints.clear();
  platform::Camera* c = cam();
  Vector3 normal = c ? c->transform().forward() : Vector3(0, 0, 1);
  // This plane faces the camera and passes through the ball, so finger movement can be measured in
  // metres at the ball's depth.
  _trailPlane = platform::Plane::FromNormalAndPoint(normal, _startPoint);
  if (trail) trail->transform().SetPosition(_startPoint);
}

void ShootoutController::OnDrag(const platform::PointerEventData& eventData) {
  if (!_isDown || eventData.pointerId != _pointerId) return;
  _lastPointer = eventData;
  AddScreenPoint(Screen(eventData.position));
}

void ShootoutController::AddScreenPoint(Vector3 point) {
  if (!_screenPoints.empty()) {
    Vector3 last = _screenPoints.back();
    // A repeated point is dropped; it would add a zero-length segment to the path.
    if (glm::dot(point - last, point - last) < 1e-10f) return;
    float dt = static_cast<float>(platform::Time::deltaTime());
    // Two samples in one frame, or a paused frame, have no speed of their own.
    if (dt > 0) {
      float d = glm::length(ProjectOn(point, _trailPlane) - ProjectOn(last, _trailPlane));
      // The peak is kept, so slowing down before release does not weaken the shot: 0.4 m in 0.02 s
      // sets 20 m/s until a faster sample comes.
      _dragSpeed = std::max(_dragSpeed, d / dt);
    }
  }
  _screenPoints.push_back(point);
  if (trail) {
    Vector3 p = ProjectOn(point, _trailPlane);
    p.y = std::max(p.y, 0.0f);
    trail->transform().SetPosition(p);
  }
}

void ShootoutController::OnPointerUp(const platform::PointerEventData& eventData) {
  if (!_isDown || eventData.pointerId != _pointerId) return;
  Release(Screen(eventData.position));
}

void ShootoutController::Release(Vector3 screenPoint) {
  Goal* g = goal();
  Ball* b = ball();
  // The press ends before the early return below, so a missing goal or ball cannot leave it held.
  _isDown = false;
  _pointerId = -1;
  if (!g || !b) return;
  float r = BallRadius();
  // The release is first placed on the goal's front plane to find the direction from ball to
  // target; both projection planes are then built around that direction.
  Vector3 a = ProjectOn(screenPoint, g->planeFront);
  a.y = std::max(a.y, r);
  Vector3 d = a - b->position();
  d = glm::length(d) < 1e-5f ? Vector3(0, 0, 1) : glm::normalize(d);
  platform::Quaternion look = platform::Rotations::LookRotation(d);
  // The aiming plane contains the line to the target and the sideways direction, so it shows the
  // bend. The side plane contains the same line and the upward direction, so it shows the rise.
  platform::Plane aiming = platform::Plane::FromNormalAndPoint(look * Vector3(0, 1, 0), b->position());
  platform::Plane side = platform::Plane::FromNormalAndPoint(look * Vector3(1, 0, 0), b->position());
  GameSystem* s = system();
  Vector3 wall = s && s->lastEvent ? s->lastEvent->GetWallPoint() : b->position();
  Vector3 wallNormal = s && s->lastEvent ? s->lastEvent->goalDirection() : d;
  // A zero goal direction cannot serve as a plane normal, so the shot direction replaces it.
  if (glm::length(wallNormal) < 1e-5f) wallNormal = d;
  platform::Plane wallPlane = platform::Plane::FromNormalAndPoint(wallNormal, wall);
  _endPoint = ProjectOn(screenPoint, aiming);
  _endPoint.y = std::max(_endPoint.y, r);
  _wallPoint = ProjectOn(screenPoint, wallPlane);
  _wallPoint.y = std::max(_wallPoint.y, r);
  // Added before the projection loop, so that both world paths reach the release point; it can
  // also raise the peak speed.
  AddScreenPoint(screenPoint);
  _horWorldPoints.clear();
  _verWorldPoints.clear();
  for (Vector3 p : _screenPoints) {
    _horWorldPoints.push_back(ProjectOn(p, aiming));
    _verWorldPoints.push_back(ProjectOn(p, side));
  }
  if (IsValidSwipe()) OnShootoutStart();
}

// Drops the press without shooting. The recorded points stay until the next press or SetSwipe
// overwrites them.
void ShootoutController::OnCancel() {
  _isDown = false;
  _pointerId = -1;
}

void ShootoutController::SetSwipe(Vector3 startPoint, Vector3 endPoint, Vector3 wallPoint,
                                  std::vector<Vector3> horWorldPoints, std::vector<Vector3> verWorldPoints,
                                  float peakDragSpeed) {
  // Only stores the values; it neither checks the swipe nor starts a shot.
  _startPoint = startPoint;
  _endPoint = endPoint;
  _wallPoint = wallPoint;
  _horWorldPoints = std::move(horWorldPoints);
  _verWorldPoints = std::move(verWorldPoints);
  _dragSpeed = peakDragSpeed;
}

bool ShootoutController::IsValidSwipe() const {
  Goal* g = goal();
  if (!g || glm::length(_endPoint - _startPoint) <= kMinSwipeLength) return false;
  // The length test above includes height, but the direction is compared on the ground only, where
  // a swipe sideways or away from the goal is refused.
  Vector3 way = VectorXZ::Normalize(_endPoint - _startPoint), toGoal = VectorXZ::Normalize(g->position - _startPoint);
  return Geom::VectorAngle(way, toGoal) < 90;
}

void ShootoutController::OnShootoutStart() {
  GameSystem* s = system();
  // These guards allow a shot only before the shootout has started, with the player ready and not
  // already shooting; the next ones require a shooter under user control.
  if (!s || s->isShootoutStarted || !s->lastEvent || s->lastEvent->isShoting || !s->lastEvent->isPlayerReady) return;
  Player* shooter = s->shooterPlayer();
  if (!shooter || !shooter->isUserControl()) return;
  shooter->OnShootoutStart(GetShotData());
}

// ---- the shot ----

Vector3 ShootoutController::GetRaycastPoint(Vector3 rayPoint, Vector3 rayDirection, const std::vector<Vector3>& points) {
  // Finds where the path crosses the line through rayPoint. Each segment offers its point closest
  // to rayPoint, and the one whose direction deviates least from the line wins. Fewer than two
  // points make no segment and give the origin.
  if (points.size() < 2) return Vector3(0);
  Vector3 best(0);
  float bestAngle = 1e9f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    Vector3 c = Geom::PointSegmentClosest(rayPoint, points[i - 1], points[i], true);
    Vector3 to = c - rayPoint;
    // Both directions of the line count, so a point 170 degrees from rayDirection is only 10
    // degrees off. A path through rayPoint itself scores 0.
    float angle = glm::length(to) < 1e-6f ? 0 : std::min(Geom::VectorAngle(to, rayDirection), Geom::VectorAngle(to, -rayDirection));
    if (angle < bestAngle) bestAngle = angle, best = c;
  }
  return best;
}

void ShootoutController::GetCurveInfo(float& radius, int& side) const {
  Vector3 c = Geom::GetCenter(_startPoint, _endPoint);
  Vector3 chord = _endPoint - _startPoint;
  Vector3 right = glm::length(chord) < 1e-5f ? Vector3(1, 0, 0)
                                             : platform::Rotations::LookRotation(chord) * Vector3(1, 0, 0);
  // The bend is the sideways distance from the middle of the chord to the path: for a 20 m chord
  // whose path passes 1.5 m beside its midpoint, the radius is 1.5 before any limit.
  Vector3 r = GetRaycastPoint(c, right, _horWorldPoints);
  radius = glm::length(c - r);
  side = VectorXZ::SignedAngle(chord, r - c) > 0 ? 1 : -1;
}

CurveData ShootoutController::GetCurveData() const {
  CurveData data;
  data.startPoint = Ground(_startPoint);
  Vector3 way = VectorXZ::Normalize(_endPoint - _startPoint);
  // A default end 6 m along the swipe, which stands when there is no goal to cast against.
  data.endPoint = data.startPoint + way * kVerticalDistance;
  if (Goal* g = goal()) g->RaycastFrontPlane(data.startPoint, way, data.endPoint);
  GetCurveInfo(data.radius, data.side);
  // The limit grows with the swipe: 20 m on the ground allows 1.2 m of bend, and from about 33 m
  // on it stays at 2 m.
  data.ClampRadius(std::clamp(VectorXZ::Distance(_startPoint, _endPoint) * kCurveShare, 0.0f, kCurveMaxRadius));
  return data;
}

float ShootoutController::Elevation(Vector3 point) const {
  Vector3 to = point - _startPoint;
  Vector3 flat = Ground(to);
  // A point at the ball or straight above it has no ground direction, so it counts as level. A
  // point 11 m away and 2 m up gives about 10.3 degrees, and one below the ball a negative angle.
  if (glm::length(to) < 1e-5f || glm::length(flat) < 1e-5f) return 0;
  float a = Geom::VectorAngle(flat, to);
  return to.y < 0 ? -a : a;
}

float ShootoutController::GetLinearShotAngle() const {
  // A release lower than two ball radii, 0.22 m with the fallback radius, is treated as a shot
  // along the ground.
  if (_endPoint.y < BallRadius() * 2) return 0;
  return Elevation(_endPoint);
}

float ShootoutController::GetVerticalShotAngle(float distance) const {
  // The minimum keeps the sampling point on the chord when the swipe is shorter than the distance
  // asked for.
  Vector3 p = Geom::MovePoint(_startPoint, _endPoint, std::min(distance, glm::length(_endPoint - _startPoint)));
  Vector3 chord = _endPoint - _startPoint;
  Vector3 up = glm::length(chord) < 1e-5f ? Vector3(0, 1, 0) : platform::Rotations::LookRotation(chord) * Vector3(0, 1, 0);
  Vector3 r = GetRaycastPoint(p, up, _verWorldPoints);
  // A path that sags below the straight line there has no rise of its own, so the straight line's
  // angle is used.
  if (p.y > r.y) return GetLinearShotAngle();
  return Elevation(r);
}

float ShootoutController::GetWallAngle() const { return Elevation(_wallPoint); }

bool ShootoutController::ScanWallPlayer(const CurveData& curve) const {
  GameSystem* s = system();
  if (!s || !s->lastEvent) return false;
  // The curve is approximated by two straight legs, start to apex and apex to end; a wall player
  // closer than 0.5 m to either one blocks it.
  Vector3 apex = curve.GetMaxCurvePoint();
  for (Player* p : s->lastEvent->wallPlayers) {
    Vector3 at = Ground(p->position());
    if (Geom::PointSegmentDistance(at, curve.startPoint, apex, true) < kWallCorridor / 2 ||
        Geom::PointSegmentDistance(at, apex, curve.endPoint, true) < kWallCorridor / 2)
      return true;
  }
  return false;
}

float ShootoutController::GetShotSpeed(float min, float max) const { return std::clamp(_dragSpeed, min, max); }

float ShootoutController::CalcLobShotSpeed(float distance, float angle) {
  float g = std::fabs(platform::Physics::gravity().y);
  // The range formula for a flat flight: 20 m at 45 degrees with gravity 9.81 needs about 14 m/s.
  // The angle must lie strictly between 0 and 90 degrees, or the sine is not positive.
  return std::sqrt(g * distance / std::sin(2 * angle * platform::Deg2Rad));
}

ShootoutData ShootoutController::GetShotData() const {
  ShootoutData data;
  float v = GetShotSpeed(kMinDragSpeed, kMaxDragSpeed);
  float linear = GetLinearShotAngle(), vertical = GetVerticalShotAngle(kVerticalDistance);
  data.curveData = GetCurveData();
  data.shotStart = Ground(_startPoint);
  data.shotTarget = data.curveData.endPoint;
  data.shotTarget.y = std::max(data.shotTarget.y, 0.0f);
  // Decided before the low-shot limits below, which may shrink the radius but leave this flag as
  // it is.
  data.isCurve = glm::length(_endPoint - _startPoint) > kCurveMinSwipe && data.curveData.radius > BallRadius() * 2;
  float angle = 0, speed = v;
  if (Game::isFreeKicks()) {
    bool wall = ScanWallPlayer(data.curveData);
    // With a wall in the way, a path that rises much like the straight line takes the angle of the
    // wall point instead; one that differs by 5 degrees or more keeps its own rise.
    if (wall && std::fabs(linear - vertical) < kWallAngleTolerance) vertical = GetWallAngle();
    float lo = wall ? kWallMinAngle : kFreeMinAngle;
    // Faster swipes get a lower ceiling: about 23.8 degrees at 18 m/s and 21.7 at 30. It stays
    // above both lower bounds, so the range is never empty.
    float hi = kFreeMaxAngle * std::cos(v * platform::Deg2Rad);
    angle = 2 * vertical;
    if (angle < lo) angle = lo;
    else if (angle > hi) angle = hi;
    // A high, fast release shortens the distance used for the speed: 24 m/s at a height of 2 m
    // pulls the target back 6 m towards the ball.
    data.shotTarget = Geom::MovePoint(data.shotTarget, data.shotStart, kTargetPullBack * v * _endPoint.y);
    float g = std::fabs(platform::Physics::gravity().y);
    float distance = glm::length(data.shotTarget - data.shotStart);
    // The speed follows from distance and angle, not directly from the drag: 20 m at 20 degrees
    // gives about 17.5 m/s. The lower bound on the angle keeps the sine above zero.
    speed = std::sqrt(distance * g / std::sin(2 * angle * platform::Deg2Rad));
    if (angle < kFreeLowAngle) data.curveData.ClampRadius(kFreeLowRadius);
  } else {
    float k = kPenaltyAngleFactor;
    // Within the height band a swipe at 20 m/s gets a factor of 1.8, and one at 30 m/s is held at
    // 1.4 instead of 1.2.
    if (_endPoint.y > kPenaltyHighMin && _endPoint.y < kPenaltyHighMax)
      k = std::clamp(kPenaltyHighSpeed / v, kPenaltyHighFactorMin, kPenaltyAngleFactor);
    angle = std::clamp(k * linear, 0.0f, kPenaltyMaxAngle);
    // At 16 degrees a 25 m/s drag drops to about 21.9 m/s. The 25 degree limit keeps the cosine's
    // argument at 45 degrees or less.
    speed = v * std::cos(kPenaltySpeedTurn * angle * platform::Deg2Rad);
    if (angle < kPenaltyLowAngle) data.curveData.ClampRadius(kPenaltyLowRadius);
  }
  // A free kick with a wall in its way is always a lob, since its smallest angle, 16, exceeds this
  // threshold.
  data.isLob = angle > kLobAngle;
  data.shotAngle = angle;
  data.shotSpeed = std::clamp(speed, kMinShotSpeed, kMaxShotSpeed);
  // Taken from the clamped speed, so the strength runs from about 0.57 to 1.
  data.shotStrength = data.shotSpeed / kMaxShotSpeed;
  std::ostringstream line;
  // The vertical angle logged here is the one after any replacement by the wall angle, whereas the
  // drag speed is the unclamped peak.
  line << "Drag Speed : " << _dragSpeed << " | Linear Angle : " << linear << " | Vertical Angle : " << vertical;
  platform::Log::Info(line.str());
  return data;
}
