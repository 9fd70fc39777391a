/*
 * Checks how an AnimationClip stores its curves and reads them at a given time. AddCurve either
 * takes a whole curve into the track of its bone or refuses it with a logged reason, and the
 * sampling calls then read that track. The expected values are worked out by hand from small
 * curves with two or three keys.
 */
#include <gtest/gtest.h>

#include "platform/AnimationClip.h"

using namespace platform;

namespace {

using Interp = AnimationClip::Interpolation;
using Channel = AnimationClip::Channel;

struct Sample {
  Interp interpolation;
  float time;
  float expected;
};

TEST(AnimationClipTest, SamplesPositionsAtTimes) {
  // Keys 0 at 0 s, 2 at 1 s, 2 at 3 s; cubic tangents of 3 units a second at the middle key.
  std::vector<Sample> cases = {
      {Interp::Linear, -1, 0},   {Interp::Linear, 0.25f, 0.5f}, {Interp::Linear, 2, 2},  {Interp::Linear, 9, 2},
      {Interp::Step, 0.99f, 0},  {Interp::Step, 1, 2},          {Interp::CubicSpline, 0.5f, 1.0f + 0.125f * -3 * 1},
  };
  for (const Sample& s : cases) {
    AnimationClip clip("c");
    std::vector<float> values;
    if (s.interpolation == Interp::CubicSpline)
      values = {0, 0, 0, 0, 0, 0, 0, 0, 0, /**/ 3, 3, 3, 2, 2, 2, 0, 0, 0, /**/ 0, 0, 0, 2, 2, 2, 0, 0, 0};
    else
      values = {0, 0, 0, 2, 2, 2, 2, 2, 2};
    ASSERT_TRUE(clip.AddCurve("Bone", Channel::Position, s.interpolation, {0, 1, 3}, values));
    EXPECT_FLOAT_EQ(clip.length(), 3.0f);
    int track = clip.FindTrack("Bone");
    Vector3 v = clip.SampleVector(clip.tracks()[track].position, s.time);
    EXPECT_NEAR(v.x, s.expected, 1e-5f) << static_cast<int>(s.interpolation) << " at " << s.time;
  }
}

TEST(AnimationClipTest, RotationsTurnTheShortWayAndKeepTheirFirstFrameAsReference) {
  AnimationClip clip("c");
  float s = std::sin(45 * Deg2Rad), c = std::cos(45 * Deg2Rad);
  // 0° then 90° about y, the second written with the opposite sign (the same rotation).
  ASSERT_TRUE(clip.AddCurve("Bone", Channel::Rotation, Interp::Linear, {0, 1}, {0, 0, 0, 1, 0, -s, 0, -c}));
  const auto& t = clip.tracks()[0];
  // The sign must be matched before blending; otherwise the halfway rotation would be 135° the
  // other way round instead of 45°.
  Quaternion half = clip.SampleRotation(t.rotation, 0.5f);
  EXPECT_NEAR(Rotations::Angle(half, Rotations::Identity()), 45.0f, 0.01f);
  EXPECT_NEAR(Rotations::Angle(t.reference.rotation, Rotations::Identity()), 0.0f, 0.01f);
  BonePose pose;
  pose.position = {5, 5, 5};
  clip.SampleTrack(t, 1, pose);
  EXPECT_EQ(pose.position, Vector3(5, 5, 5));  // no position curve: left alone
}

TEST(AnimationClipTest, RefusesCurvesThatDoNotHoldTogether) {
  AnimationClip clip("c");
  testing::internal::CaptureStderr();
  // The four faults are three values where two keys need six, times that run backwards, a NaN, and
  // a cubic curve with 6 values where two keys need 18.
  EXPECT_FALSE(clip.AddCurve("B", Channel::Position, Interp::Linear, {0, 1}, {0, 0, 0}));
  EXPECT_FALSE(clip.AddCurve("B", Channel::Position, Interp::Linear, {1, 0}, {0, 0, 0, 1, 1, 1}));
  EXPECT_FALSE(clip.AddCurve("B", Channel::Rotation, Interp::Linear, {0}, {0, 0, 0, NAN}));
  EXPECT_FALSE(clip.AddCurve("B", Channel::Position, Interp::CubicSpline, {0, 1}, {0, 0, 0, 1, 1, 1}));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("do not fit"), std::string::npos);
  EXPECT_NE(log.find("not finite and increasing"), std::string::npos);
  // A refused curve leaves no empty track behind for its bone.
  EXPECT_TRUE(clip.tracks().empty());
}

}  // namespace
