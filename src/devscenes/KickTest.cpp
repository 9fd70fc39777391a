/*
 * Turns a swipe into a shot: Press resets the state, Drag records screen points and moves the
 * trail, and Release projects the points and draws the outcome. Mouse input and the demo swipe go
 * through the same three methods. The points stay in screen form until Release, because the two
 * shot planes depend on where the swipe ends. _mouseDown keeps the order: without a Press, Drag
 * and Release do nothing.
 */
#include "devscenes/KickTest.h"

#include <algorithm>

#include "devscenes/SwipeTrail.h"
#include "foundation/geometry/Geom.h"
#include "foundation/util/RandomX.h"
#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
constexpr float kPressTrailTime = 100;  // s: the trail keeps the whole swipe while it lasts
constexpr float kGizmoRadius = 0.1f;
const Color kLineColor{1, 0.92f, 0.016f, 1};
const Color kHorizontalColor{1, 0.15f, 0.15f, 1};
const Color kVerticalColor{0.2f, 0.4f, 1, 1};

Transform* PointOf(const ContentReader& r, const char* key) {
  SceneObject* o = r.Object(key);
  return o ? &o->transform() : nullptr;
}
}  // namespace

void KickTest::Read(const ContentReader& r) {
  r.Ref("cam", cam);
  goal = PointOf(r, "goal");
  ball = PointOf(r, "ball");
  shotDirection = PointOf(r, "shotDirection");
  r.Ref("trail", trail);
  r.Get("min", min);
  r.Get("max", max);
  if (const Json* list = r.List("demoSwipe"))
    for (const Json& p : *list) {
      // A point of the wrong shape is reported and not added to the swipe.
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
        demoSwipe.emplace_back(p[0].get<float>(), p[1].get<float>());
      else r.Damaged("demoSwipe", "screen fractions [x, y]");
    }
}

void KickTest::OnCreate() {
  // Both planes are fixed at creation, so moving the camera, ball or goal later does not shift
  // them.
  if (cam && ball) _trailPlane = Plane::FromNormalAndPoint(cam->transform().forward(), ball->position());
  if (goal) _goalPlane = Plane::FromNormalAndPoint(goal->forward(), goal->position());
}

void KickTest::OnStart() { Log::Info(std::to_string(0) + " - " + std::to_string(1)); }

void KickTest::OnFrame() {
  // R comes first and so shuts out the mouse while it is held. The press and release are tested
  // before the held button, so their frames do not go to Drag.
  if (Input::GetKey(KeyCode::R)) DrawRandom();
  else if (Input::GetMouseButtonDown(0)) Press(Input::mousePosition());
  else if (Input::GetMouseButtonUp(0)) Release(Input::mousePosition());
  else if (Input::GetMouseButton(0)) Drag(Input::mousePosition());
  else if (Engine::current && Engine::current->options().unattended) PlayDemo();
}

void KickTest::DrawRandom() {
  float v = RandomX::Range(min, max);
  // With a range of 0 to 1, a draw of exactly 0 or 1 gets the arrow line, 1.2 would be an error,
  // and 0.5 is logged beside a draw from the other generator.
  if (v == min || v == max) Log::Info(">>>>>>>>>>>>>>>>>>>>>>>>>>>> " + std::to_string(v));
  else if (v < min || v > max) Log::Error("----------------------(Error)-------- " + std::to_string(v));
  else Log::Info(std::to_string(v) + " | " + std::to_string(Random::Range(min, max)));
}

void KickTest::PlayDemo() {
  // The index is not reset, so the demo swipe plays once.
  if (_demoIndex >= demoSwipe.size()) return;
  Vector2 f = demoSwipe[_demoIndex];
  Vector2 screen(f.x * Screen::width(), f.y * Screen::height());
  // With four points, point 0 presses, 1 and 2 drag and 3 releases, one in each frame that has no
  // input.
  if (_demoIndex == 0) Press(screen);
  else if (_demoIndex + 1 == demoSwipe.size()) Release(screen);
  else Drag(screen);
  ++_demoIndex;
}

void KickTest::Press(Vector2) {
  if (trail) {
    trail->time = kPressTrailTime;
    // The trail is moved before it is cleared, so the jump from the last swipe's end to the ball
    // leaves no streak.
    if (ball) trail->transform().SetPosition(ball->position());
    trail->Clear();
  }
  _trailTime = Time::time();
  if (ball) _startPoint = ball->position();
  _verPoints.clear();
  _verPoints2.clear();
  _horPoints.clear();
  _horPoints2.clear();
  _mouseDown = true;
}

Vector3 KickTest::OnPlane(Vector2 screen, const Plane& plane) const {
  if (!cam) return Vector3(0);
  return Geom::ScreenToPlanePoint(Vector3(screen, 0), *cam, plane);
}

Vector3 KickTest::GetGoalPlanePoint(Vector2 screen) const { return OnPlane(screen, _goalPlane); }

void KickTest::Drag(Vector2 screen) {
  if (!_mouseDown) return;
  _verPoints.emplace_back(screen, 0);
  _horPoints.emplace_back(screen, 0);
  Vector3 p = OnPlane(screen, _trailPlane);
  // Only the trail's point is lifted to the minimum height; the recorded screen points stay as
  // they came.
  p.y = std::max(p.y, kMinHeight);
  if (!trail) return;
  trail->transform().SetPosition(p);
  trail->AddPosition(p);
}

void KickTest::Release(Vector2 screen) {
  if (!_mouseDown) return;
  _mouseDown = false;
  // A swipe of 0.5 s leaves a trail time of 0.65 s, in place of the long one set by Press.
  if (trail) trail->time = static_cast<float>(Time::time() - _trailTime) + kTrailTimeExtra;
  _endPoint = GetGoalPlanePoint(screen);
  // The end point is lifted before LookAt uses it, so the shot is never aimed below the minimum
  // height.
  _endPoint.y = std::max(_endPoint.y, kMinHeight);
  if (shotDirection && ball) {
    shotDirection->SetPosition(ball->position());
    shotDirection->SetRotation(Quaternion(1, 0, 0, 0));
    shotDirection->LookAt(_endPoint);
    // The planes are taken after LookAt, as they follow the turned axes: the right axis is the
    // normal of the upright plane, the up axis that of the flat one. Both pass through the ball.
    _verPlane = Plane::FromNormalAndPoint(shotDirection->right(), shotDirection->position());
    _horPlane = Plane::FromNormalAndPoint(shotDirection->up(), shotDirection->position());
  }
  // Drag filled both lists with the same screen points, so the results match index by index and
  // differ only in the plane.
  for (Vector3 p : _verPoints) _verPoints2.push_back(OnPlane(Vector2(p), _verPlane));
  for (Vector3 p : _horPoints) _horPoints2.push_back(OnPlane(Vector2(p), _horPlane));
  _hasShot = true;
  ShowShot();
}

void KickTest::ShowShot() {
  // Each group is replaced by name, so a new shot takes the place of the last one's markers.
  _gizmos.Line(transform(), "shot", _startPoint, _endPoint, kLineColor);
  _gizmos.Spheres(transform(), "horizontal", _horPoints2, kHorizontalColor, kGizmoRadius);
  _gizmos.Spheres(transform(), "vertical", _verPoints2, kVerticalColor, kGizmoRadius);
}
