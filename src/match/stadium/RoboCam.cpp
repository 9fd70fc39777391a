/*
 * Turns a stand robot toward the match camera while that is within activeDistance. Read builds the
 * joints, OnCreate finds the aiming points beside each one, and OnFrame aims the lens and steps
 * every joint through StepBone.
 */
#include "match/stadium/RoboCam.h"

#include "foundation/util/RandomX.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/camera/CameraController.h"
#include "platform/ContentReader.h"
#include "platform/Time.h"

using platform::Vector3;

void RoboCam::Read(const platform::ContentReader& r) {
  if (platform::SceneObject* o = r.Object("cam")) cam = &o->transform();
  std::vector<std::string> paths;
  std::vector<float> speeds;
  r.Get("bones", paths);
  r.Get("rotationSpeeds", speeds);
  bones.clear();
  for (size_t i = 0; i < paths.size(); ++i) {
    platform::SceneObject* o = r.Resolve(paths[i]);
    if (!o) continue;
    BoneInfo b;
    b.transform = &o->transform();
    // Speeds go by the index of the path, so an unresolved path does not shift the others. A joint
    // without a speed gets 0 and never turns.
    b.rotationSpeed = i < speeds.size() ? speeds[i] : 0;
    bones.push_back(b);
  }
}

void RoboCam::OnCreate() {
  for (BoneInfo& b : bones) {
    platform::Transform* parent = b.transform ? b.transform->parent() : nullptr;
    if (!parent) continue;
    b.p1 = parent->Find("p1");
    b.p2 = parent->Find("p2");
  }
}

void RoboCam::OnFrame() {
  CameraController* rig = Game::cam.get();
  if (!rig) return;
  Vector3 rigPos = rig->transform().position();
  if (platform::Vectors::Distance(transform().position(), rigPos) > activeDistance) return;
  if (cam) cam->LookAt(rigPos);
  for (BoneInfo& b : bones) StepBone(b);
}

void RoboCam::StepBone(BoneInfo& bone) {
  if (!bone.transform) return;
  float now = static_cast<float>(platform::Time::time());
  if (now > bone.nextUpdateTime) {
    // A new pick every 3 to 6 seconds, which may be the same point again. If the picked point is
    // missing the joint rests until the next pick.
    bone.target = Utils::RandomTrue() ? bone.p1 : bone.p2;
    bone.nextUpdateTime = now + RandomX::Range(3.0f, 6.0f);
  }
  if (!bone.target) return;
  Vector3 to = bone.target->position() - bone.transform->position();
  // At almost no distance there is no direction to look in.
  if (platform::Vectors::Magnitude(to) < 1e-5f) return;
  platform::Quaternion look = platform::Rotations::LookRotation(to, bone.transform->up());
  // The share of the remaining turn made this frame: 0.02 s at speed 2 gives 0.04, so the joint
  // slows as it nears its aim. The upper limit stops a long frame from overshooting.
  float t = platform::Mathf::Clamp(platform::Time::deltaTime() * bone.rotationSpeed, 0.0f, 1.0f);
  bone.transform->SetRotation(platform::Rotations::Slerp(bone.transform->rotation(), look, t));
}
