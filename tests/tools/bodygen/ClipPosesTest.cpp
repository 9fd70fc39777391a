#include <gtest/gtest.h>

#include "../../../tools/bodygen/ClipBook.h"
#include "../../../tools/bodygen/ClipSampler.h"
#include "../../../tools/bodygen/Skeleton.h"

namespace {

using bodygen::Clip;
using bodygen::ClipSampler;
using bodygen::Skeleton;
using platform::Matrix4;
using platform::Vector3;

// World positions of the bones of a clip at a time, the body placed at its root.
std::vector<Vector3> Bones(const Clip& clip, float time) {
  const Skeleton& s = Skeleton::Footballer();
  ClipSampler::Frame f = ClipSampler::Sample(clip, time);
  std::vector<Matrix4> world(s.Count());
  std::vector<Vector3> out(s.Count());
  for (int b = 0; b < s.Count(); ++b) {
    const auto& bone = s.bones()[b];
    Vector3 t = b == 0 ? f.root : bone.name == "Hips" ? f.hips : s.LocalRest(b);
    Matrix4 local = glm::translate(Matrix4(1), t) * glm::mat4_cast(f.rotations[b]);
    world[b] = bone.parent < 0 ? local : world[bone.parent] * local;
    out[b] = Vector3(world[b][3]);
  }
  return out;
}

Vector3 Bone(const Clip& clip, float time, const char* name) {
  return Bones(clip, time)[Skeleton::Footballer().Find(name)];
}

// At the contact of a foot kick the kicking foot swings through low and ahead of the standing
// foot, faster there than at the start of the clip.
TEST(ClipPoses, FootKicksMeetTheBallWithTheKickingFootAtTheirContact) {
  int kicks = 0;
  for (const Clip& clip : bodygen::ClipBook::All()) {
    bool foot = clip.name.size() > 2 && (clip.name.ends_with("_R") || clip.name.ends_with("_L")) &&
                (clip.name.starts_with("Shot_") || clip.name.starts_with("Pass_") || clip.name.starts_with("Kick_"));
    if (!foot || clip.name.starts_with("Shot_4") || clip.name.starts_with("Pass_3")) continue;
    const char* kicking = clip.name.ends_with("_R") ? "RightToes" : "LeftToes";
    const char* standing = clip.name.ends_with("_R") ? "LeftToes" : "RightToes";
    ASSERT_FALSE(clip.events.empty()) << clip.name;
    float contact = clip.events.back().time;
    Vector3 toe = Bone(clip, contact, kicking), other = Bone(clip, contact, standing);
    Vector3 root = ClipSampler::Sample(clip, contact).root;
    EXPECT_LT(toe.y, 0.25f) << clip.name;
    EXPECT_GT(toe.z - root.z, other.z - root.z - 0.05f) << clip.name << " kicks forward";
    float dt = 1.0f / 30;
    float swing = glm::length(Bone(clip, contact + dt, kicking) - Bone(clip, contact - dt, kicking));
    EXPECT_GT(swing / (2 * dt), 2.0f) << clip.name << " swings the foot through the ball";
    ++kicks;
  }
  EXPECT_EQ(kicks, 16) << "Shot_1 to Shot_3, Pass_2, Pass_4, Pass_5, Kick_1 and Kick_2 of both feet";
}

// Loops end where they start, moved on by their travel: no jump at the seam.
TEST(ClipPoses, LoopsJoinSmoothly) {
  for (const Clip& clip : bodygen::ClipBook::All()) {
    if (!clip.loop) continue;
    ClipSampler::Frame a = ClipSampler::Sample(clip, 0), b = ClipSampler::Sample(clip, clip.length);
    for (size_t i = 1; i < a.rotations.size(); ++i)
      EXPECT_GT(std::fabs(glm::dot(a.rotations[i], b.rotations[i])), 0.9999f) << clip.name << " bone " << i;
    EXPECT_NEAR(glm::length(b.root - a.root - clip.cycleTravel), 0.0f, 1e-4f) << clip.name;
  }
}

// A still standing body keeps its feet on the ground; the hips' height is a real footballer's.
TEST(ClipPoses, StandingClipsKeepTheFeetOnTheGround) {
  for (const char* name : {"Idle", "Ref_Idle", "Ready", "WallPos_0", "Posture_0", "ReadyAway"}) {
    const Clip* clip = bodygen::ClipBook::Find(name);
    ASSERT_NE(clip, nullptr) << name;
    for (float t : {0.0f, clip->length * 0.5f}) {
      for (const char* foot : {"LeftFoot", "RightFoot"}) {
        float y = Bone(*clip, t, foot).y;
        EXPECT_GT(y, 0.04f) << name << " " << foot;
        EXPECT_LT(y, 0.14f) << name << " " << foot;
      }
      EXPECT_GT(Bone(*clip, t, "Head").y, 1.4f) << name;
    }
  }
}

}  // namespace
