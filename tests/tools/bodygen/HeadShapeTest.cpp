#include <gtest/gtest.h>

#include <algorithm>

#include "../../../tools/bodygen/HeadModel.h"
#include "../../../tools/bodygen/Skeleton.h"

namespace {

using bodygen::HeadModel;
using bodygen::Skeleton;
using platform::Vector3;
using Features = HeadModel::Features;

// The heads on the rest skeleton: the face must sit on the skull where the rig puts the eyes,
// with its lower part standing under the mouth, or a standing footballer looks up with his chin
// raised on a long bare neck.
TEST(HeadShape, TheFaceStandsUprightWithItsEyesAtTheEyeBones) {
  const Skeleton& s = Skeleton::Footballer();
  const Vector3 head = s.bones()[s.Find("Head")].rest;
  const struct {
    const char* name;
    HeadModel::Face face;
  } heads[] = {{"narrow", HeadModel::Face::Narrow}, {"broad", HeadModel::Face::Broad}};
  for (const auto& h : heads) {
    auto at = [&](float u, float v) { return head + HeadModel::Surface(h.face, u, v); };
    // The lowest point of the face's centre line is the chin; the highest of the head the crown.
    Vector3 chin = at(0.5f, 1);
    float crown = -1;
    for (float v = 0.1f; v <= 1.0f; v += 0.002f) {
      Vector3 p = at(0.5f, v);
      if (p.y < chin.y) chin = p;
      for (float u = 0; u < 1; u += 0.05f) crown = std::max(crown, at(u, v).y);
    }
    for (const char* side : {"LeftEye", "RightEye"}) {
      Vector3 bone = s.bones()[s.Find(side)].rest;
      // Round the head u turns from his left (-x) across the face to his right.
      Vector3 eye = at(0.5f + (bone.x < 0 ? Features::eyeU : -Features::eyeU), Features::eyeV);
      EXPECT_NEAR(eye.y, bone.y, 0.01f) << h.name << ": the painted " << side << " at the height of its bone";
      EXPECT_NEAR(eye.x, bone.x, 0.01f) << h.name << " " << side;
    }
    float eyes = at(0.5f + Features::eyeU, Features::eyeV).y;
    EXPECT_NEAR(eyes, (chin.y + crown) / 2, 0.012f) << h.name << ": the eyes lie half-way from chin to crown";
    EXPECT_GT(chin.z, at(0.5f, Features::mouthV).z - 0.035f) << h.name << ": the chin stands under the mouth";
  }
}

}  // namespace
