/*
 * Turns the camera while a pointer holds the pad. OnPointerDown records the pointer and the
 * starting angles, OnFrame feeds the drag or the mouse axes to RotateCamera, and OnPointerUp or
 * Hide lets go. RotateCamera works out a target from the stored angles, limits it, and eases the
 * camera towards it.
 */
#include "footballers/input/EyeJoy.h"

#include <cmath>

#include "app/App.h"
#include "footballers/input/InputManager.h"
#include "foundation/color/ColorX.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/Screen.h"
#include "platform/Time.h"

using namespace platform;

Weak<EyeJoy> EyeJoy::_current;

namespace {
constexpr float kGoalLimit = 45;
float PerPixel(int size) { return size > 0 ? 1.0f / static_cast<float>(size) : 0.0f; }
}  // namespace

Transform* EyeJoy::CameraTransform() const {
  if (camera) return &camera->transform();
  Camera* main = Camera::main();
  return main ? &main->transform() : nullptr;
}

bool EyeJoy::PointerPosition(Vector2& position) const {
  if (_pointerId == PointerDispatcher::kMouseId) {
    position = Input::mousePosition();
    return Input::GetMouseButton(0);
  }
  Touch t;
  bool found = InputManager::GetTouch(_pointerId, t);
  position = t.position;
  return found;
}

void EyeJoy::Tint(const char* html, float alpha) {
  if (image) image->color = ColorX::ToColor(html, alpha);
}

void EyeJoy::Show() { SetVisibility(true); }

void EyeJoy::Hide() {
  _isDown = false;
  _pointerId = -1;
  Tint("FFFFFF", 0.5f);
  SetVisibility(false);
}

// Only the heading is held near the goal; the pitch stays as dragged.
float EyeJoy::ClampedYaw(float pitch, float yaw) const {
  // Without a goal direction there is nothing to measure from, so the yaw passes unchanged.
  Vector3 goal = goalDirection ? VectorXZ::Normalize(goalDirection()) : Vector3(0);
  if (goal == Vector3(0)) return yaw;
  Vector3 heading = VectorXZ::Normalize(Rotations::Euler(pitch, yaw, 0) * Vectors::forward());
  Vector3 limited = Geom::ClampDir(goal, heading, -kGoalLimit, kGoalLimit);
  // Back from a ground direction to a yaw, where 0 looks along +z and 90 along +x.
  return std::atan2(limited.x, limited.z) * Rad2Deg;
}

void EyeJoy::RotateCamera(float x, float y) {
  float pitch;
  if (App::isMobile()) {
    // On a phone the drag is measured from where it began, so each frame starts from _startAngles:
    // at rotationSpeed 1 a drag over half the width turns 90 degrees. Mouse axes are per-frame
    // movements and add up instead.
    _angles.y = _startAngles.y + x * 180 * rotationSpeed * PerPixel(Screen::width());
    pitch = _startAngles.x - y * 90 * rotationSpeed * PerPixel(Screen::height());
  } else {
    _angles.y += x * 4.5f;
    pitch = _angles.x - y * 4.5f;
  }
  _angles.x = Mathf::Clamp(pitch, rotationUpLimit, rotationDownLimit);
  Transform* cam = CameraTransform();
  if (!cam) return;
  // Only the target gets the limited heading; _angles.y keeps the yaw as dragged.
  Quaternion target = Rotations::Euler(_angles.x, ClampedYaw(_angles.x, _angles.y), 0);
  // Covers a share of the remaining turn: lerpSpeed 5 and a 0.02 s frame give a tenth. The clamp
  // keeps a long frame from overshooting.
  cam->SetRotation(Rotations::Slerp(cam->rotation(), target, Mathf::Clamp01(lerpSpeed * Time::deltaTime())));
}

void EyeJoy::OnPointerDown(const PointerEventData& eventData) {
  Vector2 unused;
  // A second finger is ignored while the first still holds, but a hold whose pointer has gone can
  // be taken over without a release event.
  if (_isDown && PointerPosition(unused)) return;
  _isDown = true;
  _pointerId = eventData.pointerId;
  _startPosition = Vector3(eventData.position, 0);
  Transform* cam = CameraTransform();
  _angles = cam ? Geom::NormalizeAngles(cam->eulerAngles()) : Vector3(0);
  _startAngles = _angles;
  Tint("FF9900", 0.8f);
}

void EyeJoy::OnPointerUp(const PointerEventData& eventData) {
  // The release of some other finger must not end the hold.
  if (!_isDown || eventData.pointerId != _pointerId) return;
  _isDown = false;
  _pointerId = -1;
  Tint("FFFFFF", 0.5f);
}

void EyeJoy::OnFrame() {
  // The swipe control takes precedence: the camera rests while it is pressed, though the pad stays
  // held.
  if (!_isDown || SwipeDown()) return;
  if (!App::isMobile()) {
    RotateCamera(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
    return;
  }
  Vector2 at;
  if (PointerPosition(at)) RotateCamera(at.x - _startPosition.x, at.y - _startPosition.y);
}

void EyeJoy::Read(const ContentReader& r) {
  r.Get("lerpSpeed", lerpSpeed);
  r.Get("rotationSpeed", rotationSpeed);
  r.Get("rotationUpLimit", rotationUpLimit);
  r.Get("rotationDownLimit", rotationDownLimit);
  Camera* cam = nullptr;
  r.Ref("camera", cam);
  // Without an authored reference, a camera set earlier is kept.
  if (cam) camera = cam;
}

void EyeJoy::OnCreate() {
  Initialize();
  _current = this;
}

void EyeJoy::OnStart() { Hide(); }
