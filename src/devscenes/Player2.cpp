/*
 * Drives one footballer through a walk to his point, dribbling, and a slowed playback of what was
 * recorded. Each frame playback gets first claim, and the control step runs only when playback
 * declines; after animation the pose of body and ball is appended to the recording. The
 * isDribbling flag decides who moves him: root motion while it is set, the motor otherwise. Most
 * calls tolerate a missing ball, motor or animator, so the component also runs in scenes that set
 * up only some of them.
 */
#include "devscenes/Player2.h"

#include <algorithm>

#include "devscenes/Ball2.h"
#include "devscenes/CharacterLocomotion2.h"
#include "devscenes/CharacterMotor2.h"
#include "footballers/LookController.h"
#include "footballers/ModelPlayer.h"
#include "footballers/PartFinder.h"
#include "footballers/PlayerLoader.h"
#include "footballers/input/InputManager.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/CharacterController.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/HumanBone.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
Transform* PointOf(const ContentReader& r, const char* key) {
  SceneObject* o = r.Object(key);
  return o ? &o->transform() : nullptr;
}
}  // namespace

void Player2::Read(const ContentReader& r) {
  r.Get("isLook", isLook);
  r.Get("isDribbling", isDribbling);
  r.Get("speedRate", speedRate);
  // An entry that is no string, or whose path resolves to nothing, is reported and skipped, so
  // points holds no nulls but may be shorter than the list.
  if (const Json* list = r.List("points"))
    for (const Json& p : *list) {
      if (SceneObject* o = p.is_string() ? r.Resolve(p.get<std::string>()) : nullptr) points.push_back(&o->transform());
      else r.Damaged("points", "paths of scene objects");
    }
  moveTarget = PointOf(r, "moveTarget");
  lookTarget = PointOf(r, "lookTarget");
  ballPoint = PointOf(r, "ballPoint");
  r.Get("headPref", headPref);
}

void Player2::OnCreate() {
  animator = GetComponent<Animator>();
  controller = GetComponent<CharacterController>();
  motor = GetComponent<CharacterMotor2>();
  locomotion = GetComponent<CharacterLocomotion2>();
  lc = GetComponent<LookController>();
  InputManager::Initialize();
}

void Player2::OnStart() {
  AddHead();
  if (Ball2* b = ball()) _ballAnim = b->GetComponent<Animator>();
  _recording = true;
  _frames.clear();
  if (motor && moveTarget)
    motor->Go(moveTarget->position(), lookTarget ? lookTarget->position() : moveTarget->position(), kStoppingDistance);
}

// Does nothing unless animator, template name, head bone and engine are all there; the loop below
// can therefore use Engine::current unchecked.
void Player2::AddHead() {
  Transform* bone = animator && !headPref.empty() ? animator->GetBoneTransform(HumanBone::Head) : nullptr;
  SceneObject* head = bone && Engine::current ? Engine::current->Instantiate(headPref, bone) : nullptr;
  if (!head) return;
  head->transform().SetLocalPosition(Vector3(0));
  head->transform().SetLocalScale(Vector3(1));
  head->transform().SetLocalRotation(ModelPlayer::_headRotation);
  // Style parts are named "h1", "h2" and so on. Counting starts at 2, so "h1" is left on: with a
  // hairStyleCount of 3, h2 and h3 are destroyed.
  for (int i = 2; i <= PlayerLoader::hairStyleCount; ++i)
    if (SceneObject* hair = PartFinder::Find(*head, "h" + std::to_string(i))) Engine::current->Destroy(*hair);
}

Ball2* Player2::ball() const { return Ball2::current.get(); }

Vector3 Player2::position() const { return VectorXZ::XZ(transform().position()); }
void Player2::SetPosition(Vector3 p) { transform().SetPosition(VectorXZ::XZ(p)); }
Vector3 Player2::direction() const { return VectorXZ::Normalize(transform().forward()); }
// Measures from the raw transform position, not from position(), so a difference in height counts.
float Player2::Distance(Vector3 point) const { return glm::length(point - transform().position()); }
// Without a ball the distance is huge rather than 0, so tests for "close enough" fail.
float Player2::DistanceToBall() const { return ball() ? Distance(ball()->position()) : 1e9f; }
float Player2::DistanceToBallXZ() const {
  return ball() ? VectorXZ::Distance(ball()->position(), transform().position()) : 1e9f;
}

void Player2::OnFrame() {
  if (Input::GetKeyUp(KeyCode::Space) && _recording) StartPlayback();
  if (PlaybackStep()) return;
  ControlStep();
}

void Player2::StartPlayback() {
  _recording = false;
  // Recording has already ended at this point, even when there are too few frames to play.
  if (_frames.size() < 2) return;
  _playing = true;
  _playTime = _frames.front().time;
  // Kinematic, so that physics does not pull the ball away from the positions that playback sets.
  if (Ball2* b = ball(); b && b->rigidbody) b->rigidbody->SetIsKinematic(true);
}

// The recording plays at a slower time scale until less than a frame of it is left.
bool Player2::PlaybackStep() {
  if (!_playing) return false;
  // With the last frame at 10.00 s, a play time of 9.99 and a 0.016 s frame, playback ends here.
  // Returning false hands this same frame to ControlStep, and the time scale must go back to 1
  // first.
  if (_frames.back().time - _playTime <= Time::unscaledDeltaTime()) {
    _playing = false;
    Time::SetTimeScale(1);
    return false;
  }
  Time::SetTimeScale(kPlaybackScale);
  // deltaTime follows the time scale: at 0.8, a real frame of 0.02 s advances the play time by
  // 0.016 s.
  _playTime += Time::deltaTime();
  // Finds the first frame not earlier than the play time, with no blending: for frames at 1.00,
  // 1.02 and 1.04, a play time of 1.03 shows 1.04. The search needs _frames sorted by time, which
  // holds because Record only appends.
  auto it = std::lower_bound(_frames.begin(), _frames.end(), _playTime,
                             [](const Frame& f, double t) { return f.time < t; });
  const Frame& f = it == _frames.end() ? _frames.back() : *it;
  transform().SetPositionAndRotation(f.bodyPosition, f.bodyRotation);
  if (Ball2* b = ball()) b->transform().SetPosition(f.ballPosition);
  return true;
}

void Player2::ControlStep() {
  Vector3 input = InputManager::GetDirection();
  // The first input switches dribbling on and letting go of the keys does not switch it off, so he
  // then stops with the ball instead of going back to his motor.
  if (glm::length(input) > 0) isDribbling = true;
  if (!isDribbling || !locomotion) return;
  speedRate = InputManager::GetKeyHeld(Key::PressSprint) ? locomotion->sprintSpeedRate : locomotion->runSpeedRate;
  _stop = glm::length(input) == 0;
  Ball2* b = ball();
  // He heads for the ball, not along the input, until he has it under control. With the ball
  // farther than kControlDistance he keeps running to it even when no key is held.
  Vector3 runDirection = b ? VectorXZ::Normalize(b->position() - transform().position()) : input;
  if (b && DistanceToBall() < kControlDistance) {
    float a = VectorXZ::Angle(input, direction());
    Vector3 animVelocity = animator ? animator->velocity() : Vector3(0);
    if (a > kHoldAngle || _stop) {
      if (b->rigidbody) b->rigidbody->SetIsKinematic(true);
      // The held ball is drawn in towards ballPoint at 2 m/s: a gap of 0.5 m is 0.3 m after 0.1 s.
      // It starts from the gap stored at the last touch and stops at 0.
      _lastDist = std::max(0.0f, _lastDist - 2 * Time::deltaTime());
      if (ballPoint) b->transform().SetPosition(ballPoint->position() + ballPoint->forward() * _lastDist);
      b->Rotate(animVelocity);
      runDirection = input;
    } else if (Time::time() - _lastHitTime > kTouchInterval && DistanceToBall() < kTouchDistance) {
      // At 4 m/s, a touch 10 degrees off his forward gives 4 + 2 = 6 m/s, and one at 40 degrees
      // gives 4 * 0.5 + 2 = 4, which keeps the ball closer in a turn.
      float speed = glm::length(animVelocity) * (a > kSoftTouchAngle ? 0.5f : 1.0f) + kTouchExtraSpeed;
      b->Hit(input, speed);
      _lastHitTime = Time::time();
      _lastDist = ballPoint ? b->Distance(ballPoint->position()) : 0;
    }
  }
  DoLocomotion(runDirection, speedRate, !_stop);
}

void Player2::DoLocomotion(Vector3 runDirection, float rate, bool) {
  if (!motor || !locomotion) return;
  SpeedController& sc = motor->sc;
  if (glm::length(runDirection) == 0) {
    sc.Moving(0);
    sc.SetIsStopping(true);
  } else {
    // Remembered so that he keeps his last heading while slowing down after the direction has
    // dropped to zero; it is cleared below once the speed reaches 0.
    _inputDirection = runDirection;
    sc.Moving(rate);
    sc.SetIsStopping(false);
  }
  float angle = 0;
  if (sc.speed() != 0) angle = VectorXZ::SignedAngle(transform().forward(), _inputDirection);
  else _inputDirection = Vector3(0);
  sc.direction = _inputDirection;
  locomotion->Move(sc.speed(), angle);
  Rotate(runDirection, kTurnRate);
}

// Turns a fraction of the remaining angle each frame: at rate 2.75 and 0.02 s that is 0.055 of it.
// The clamp keeps a long frame from turning past the wanted direction, and a zero direction is
// refused because it defines no rotation.
void Player2::Rotate(Vector3 dir, float speed) {
  if (speed <= 0 || glm::length(dir) == 0) return;
  Quaternion want = Rotations::LookRotation(VectorXZ::Normalize(dir));
  transform().SetRotation(Rotations::Slerp(transform().rotation(), want, std::clamp(Time::deltaTime() * speed, 0.0f, 1.0f)));
}

void Player2::MoveBall(Vector3 target, float speed) {
  Ball2* b = ball();
  if (!b) return;
  Vector3 p = b->position(), d = target - p;
  float step = speed * Time::deltaTime();
  // Landing on the target when it is within one step prevents overshoot, and also keeps a zero
  // vector out of normalize.
  b->transform().SetPosition(glm::length(d) <= step ? target : p + glm::normalize(d) * step);
}

void Player2::OnAfterAnimation() {
  // Playback neither turns his head nor records, so the recording is not extended by its own
  // replay.
  if (_playing) {
    if (animator && animator->isInitialized())
      Log::Info(std::string("forward: ") + (animator->GetCurrentStateName(0) == "Forward" ? "yes" : "no"));
    return;
  }
  if (isLook && lc && lookTarget && lc->isSetup() && !lc->segments.empty()) lc->Look(lookTarget->position());
  if (_recording) Record();
}

// Appends the current pose, with the origin standing for a missing ball, then drops the oldest
// frames until the span is within kMaxRecording. At least two frames are kept, the number
// StartPlayback asks for.
void Player2::Record() {
  Ball2* b = ball();
  _frames.push_back({Time::time(), transform().position(), transform().rotation(),
                     b ? b->position() : Vector3(0)});
  while (_frames.size() > 2 && _frames.back().time - _frames.front().time > kMaxRecording) _frames.erase(_frames.begin());
}

// Root motion moves him while he dribbles; otherwise his motor does.
void Player2::OnAnimatorMove(Animator& a) {
  // During playback the recorded pose must stand, so root motion is ignored.
  if (_playing || !isDribbling) return;
  if (controller) controller->Move(a.velocity() * Time::deltaTime());
  transform().SetRotation(a.rootRotation());
}
