/*
 * Describes the footballer's body as surfaces: functions that turn (along, around), each from 0 to
 * 1, into a position, normal, texture coordinate and bone weights. Small tables give the
 * cross-section at points along each part, and the surfaces bend an ellipse or a squarer oval to
 * fit. Weights depend on position alone, so layers such as shirt and trunk patches that share a
 * weight function bend together. The body stands in its rest pose with arms stretched sideways;
 * side is +1 for the right and -1 for the left.
 */
#include "BodyShape.h"

#include <cmath>

#include "Profile.h"
#include "Skeleton.h"

namespace bodygen {

namespace {
constexpr float kPi = 3.14159265358979f;

int Bone(const char* name) { return Skeleton::Footballer().Find(name); }
std::string Sided(float side, const char* limb) { return std::string(side > 0 ? "Right" : "Left") + limb; }
int SidedBone(float side, const char* limb) { return Skeleton::Footballer().Find(Sided(side, limb)); }

// An S-shaped step from 0 at a to 1 at b, flat at both ends. With a above b it falls instead:
// Smooth(0.99, 0.9, y) is 0 at y = 0.99, 0.5 at 0.945 and 1 from 0.9 down. a and b must differ.
float Smooth(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// Raises the size of v to a power and keeps its sign, since pow of a negative base with a
// fractional power is not a number. For sines and cosines, a power below 1 pushes values towards 1
// and so squares off a round section: 0.25 at power 0.5 becomes 0.5.
float Shaped(float v, float power) { return std::copysign(std::pow(std::fabs(v), power), v); }

// Bones along a chain: bones[0] below bounds[0], bones[i] between bounds[i - 1] and bounds[i],
// blended over blend metres either side of each bound.
Influence Chain(float s, std::initializer_list<float> bounds, std::initializer_list<int> bones, float blend) {
  std::vector<float> b(bounds);
  std::vector<int> n(bones);
  for (size_t i = 0; i < b.size(); ++i) {
    if (s < b[i] - blend) return Influence::One(n[i]);
    if (s <= b[i] + blend) return Influence::Blend(n[i], n[i + 1], Smooth(b[i] - blend, b[i] + blend, s));
  }
  return Influence::One(n.back());
}

// y, half width, front depth, back depth, centre z.
const Profile<5>& TrunkProfile() {
  static const Profile<5> p{{0.83f, 0.148f, 0.083f, 0.092f, 0.0f},    {0.92f, 0.166f, 0.094f, 0.110f, 0.0f},
                            {1.00f, 0.158f, 0.090f, 0.100f, 0.005f},  {1.08f, 0.145f, 0.089f, 0.088f, 0.01f},
                            {1.18f, 0.154f, 0.101f, 0.090f, 0.01f},   {1.28f, 0.170f, 0.114f, 0.094f, 0.005f},
                            {1.36f, 0.180f, 0.108f, 0.095f, -0.005f}, {1.42f, 0.184f, 0.088f, 0.090f, -0.015f},
                            {1.47f, 0.134f, 0.074f, 0.078f, -0.02f},  {1.515f, 0.071f, 0.063f, 0.065f, -0.018f}};
  return p;
}

// reach from the body's centre line, vertical radius, depth radius, height offset.
const Profile<4>& ArmProfile() {
  static const Profile<4> p{{0.10f, 0.072f, 0.066f, -0.005f}, {0.17f, 0.062f, 0.060f, 0.0f},
                            {0.25f, 0.051f, 0.051f, 0.0f},    {0.36f, 0.046f, 0.044f, 0.0f},
                            {0.45f, 0.037f, 0.040f, 0.0f},    {0.52f, 0.041f, 0.040f, 0.0f},
                            {0.65f, 0.031f, 0.028f, 0.0f},    {0.715f, 0.025f, 0.022f, 0.0f}};
  return p;
}

// height, side radius, depth radius, centre x, centre z.
const Profile<5>& LegProfile() {
  static const Profile<5> p{{0.075f, 0.031f, 0.036f, 0.1f, -0.012f}, {0.13f, 0.030f, 0.033f, 0.1f, -0.005f},
                            {0.25f, 0.040f, 0.043f, 0.1f, -0.008f},  {0.36f, 0.052f, 0.058f, 0.1f, -0.014f},
                            {0.45f, 0.050f, 0.054f, 0.1f, 0.0f},     {0.52f, 0.052f, 0.055f, 0.1f, 0.01f},
                            {0.60f, 0.063f, 0.063f, 0.099f, 0.012f}, {0.75f, 0.076f, 0.079f, 0.097f, 0.006f},
                            {0.90f, 0.088f, 0.090f, 0.094f, 0.0f},   {0.98f, 0.092f, 0.095f, 0.092f, -0.005f}};
  return p;
}

// reach, half width, half thickness.
const Profile<3>& HandProfile() {
  static const Profile<3> p{{0.705f, 0.028f, 0.023f}, {0.74f, 0.042f, 0.024f}, {0.80f, 0.046f, 0.02f},
                            {0.84f, 0.044f, 0.016f},  {0.88f, 0.038f, 0.012f}, {0.897f, 0.022f, 0.006f}};
  return p;
}

// z along the foot, half width, height.
const Profile<3>& BootProfile() {
  static const Profile<3> p{{-0.078f, 0.034f, 0.070f}, {-0.06f, 0.042f, 0.095f}, {-0.02f, 0.046f, 0.112f},
                            {0.03f, 0.049f, 0.095f},   {0.09f, 0.052f, 0.064f},  {0.14f, 0.049f, 0.048f},
                            {0.18f, 0.040f, 0.036f},   {0.205f, 0.020f, 0.020f}};
  return p;
}
}  // namespace

// u goes once around the trunk: 0 is the back, 0.25 the right side (x positive), 0.5 the front and
// 0.75 the left. grow scales the section about its centre and leaves y alone.
Vector3 BodyShape::TrunkPoint(float y, float u, float grow) {
  auto r = TrunkProfile().At(y);
  float phi = 2 * kPi * u;
  float s = std::sin(phi), c = -std::cos(phi);
  float x = r[1] * Shaped(s, 0.8f) * grow;
  // Front and back have their own depths. Both halves meet where c is 0, so the switch leaves no
  // step.
  float z = r[4] + (c > 0 ? r[2] : r[3]) * Shaped(c, 0.85f) * grow;
  return {x, y, z};
}

// Starts from the spine's chain by height, then mixes in up to 0.6 of a shoulder high on the outer
// chest and up to 0.5 of a thigh low on the hips.
Influence BodyShape::TrunkInfluence(Vector3 p) {
  Influence trunk = Chain(p.y, {1.03f, 1.14f, 1.26f, 1.47f},
                          {Bone("Hips"), Bone("Spine"), Bone("Chest"), Bone("UpperChest"), Bone("Neck")}, 0.04f);
  // Both side weights are zero near the centre line (|x| up to 0.10 and 0.03), so the change of
  // side at x = 0 causes no crease.
  float side = p.x >= 0 ? 1.0f : -1.0f;
  float shoulder = Smooth(0.10f, 0.18f, std::fabs(p.x)) * Smooth(1.33f, 1.43f, p.y) * 0.6f;
  trunk = Influence::Mix(trunk, Influence::One(SidedBone(side, "Shoulder")), shoulder);
  float thigh = Smooth(0.97f, 0.86f, p.y) * Smooth(0.03f, 0.12f, std::fabs(p.x)) * 0.5f;
  return Influence::Mix(trunk, Influence::One(SidedBone(side, "UpperLeg")), thigh);
}

// The first two bounds are exactly two blends apart, so their blends meet at 0.155 without
// overlapping.
Influence BodyShape::ArmInfluence(float side, float reach) {
  return Chain(reach, {0.11f, 0.2f, 0.465f, 0.715f},
               {Bone("UpperChest"), SidedBone(side, "Shoulder"), SidedBone(side, "UpperArm"),
                SidedBone(side, "LowerArm"), SidedBone(side, "Hand")},
               0.045f);
}

Influence BodyShape::LegInfluence(float side, float y) {
  return Chain(y, {0.085f, 0.505f, 0.9f},
               {SidedBone(side, "Foot"), SidedBone(side, "LowerLeg"), SidedBone(side, "UpperLeg"), Bone("Hips")},
               0.05f);
}

MeshBuilder::Surface BodyShape::Trunk(Span h, float grow, const KitLayout::Region& uv) {
  return [=](float along, float around) {
    float y = h.from + (h.to - h.from) * along;
    // Only enlarged layers flare, by up to 5% towards the hem: at y = 0.9 a growth of 1.035
    // becomes 1.035 * 1.05 = 1.087. A growth of 1 keeps the plain section.
    float flare = grow > 1 ? 1 + 0.05f * Smooth(0.99f, 0.9f, y) : 1;
    Vector3 p = TrunkPoint(y, around, grow * flare);
    auto r = TrunkProfile().At(y);
    float v = (y - h.from) / (h.to - h.from);
    return MeshBuilder::Sample{p, Vector3(p.x, 0, p.z - r[4]), uv.At(around, v), TrunkInfluence(p)};
  };
}

// A piece of the trunk's surface between turns u0 and u1, pushed out by lift along the horizontal
// normal so that it stands clear of the surface it follows.
MeshBuilder::Surface BodyShape::TrunkPatch(float u0, float u1, Span h, float lift, bool front) {
  return [=](float along, float around) {
    float y = h.from + (h.to - h.from) * along;
    float u = u0 + (u1 - u0) * around;
    // Wraps a range that crosses the middle of the back into 0 to 1: -0.085 becomes 0.915.
    u -= std::floor(u);
    Vector3 p = TrunkPoint(y, u);
    auto r = TrunkProfile().At(y);
    Vector3 out = glm::normalize(Vector3(p.x, 0, p.z - r[4]));
    (void)front;
    return MeshBuilder::Sample{p + out * lift, out, {around, along}, TrunkInfluence(p)};
  };
}

MeshBuilder::Surface BodyShape::Neck(Span h, float grow) {
  return [=](float along, float around) {
    float y = h.from + (h.to - h.from) * along;
    // The neck narrows from 0.064 to 0.057 as it rises, while its centre moves forward from z =
    // -0.02 to -0.008.
    float radius = (0.064f - 0.007f * Smooth(1.44f, 1.6f, y)) * grow;
    float z = -0.02f + 0.012f * Smooth(1.44f, 1.62f, y);
    float phi = 2 * kPi * around;
    Vector3 out(std::sin(phi), 0, -std::cos(phi));
    Vector3 p = Vector3(0, y, z) + out * radius;
    Influence inf = Chain(y, {1.47f, 1.585f}, {Bone("UpperChest"), Bone("Neck"), Bone("Head")}, 0.03f);
    return MeshBuilder::Sample{p, out, {around, along}, inf};
  };
}

// around = 0 is the top of the arm. Both x and z change sign with side, which amounts to a half
// turn about the vertical, so both arms are wound the same way round.
MeshBuilder::Surface BodyShape::Arm(float side, Span reach, float grow, const KitLayout::Region& uv) {
  return [=](float along, float around) {
    float a = reach.from + (reach.to - reach.from) * along;
    auto r = ArmProfile().At(a);
    float phi = 2 * kPi * around;
    Vector3 out(0, std::cos(phi), side * std::sin(phi));
    Vector3 c(side * a, 1.445f + r[3], -0.02f);
    Vector3 p = c + Vector3(0, r[1] * out.y, r[2] * out.z) * grow;
    return MeshBuilder::Sample{p, out, uv.At(around, along), ArmInfluence(side, a)};
  };
}

// The power of 0.6 makes the section a rounded box rather than an ellipse. The weights pass from
// lower arm to hand around 0.715, the arm's own bound, though over a shorter blend.
MeshBuilder::Surface BodyShape::Hand(float side, float grow) {
  return [=](float along, float around) {
    float a = 0.705f + (0.897f - 0.705f) * along;
    auto r = HandProfile().At(a);
    float phi = 2 * kPi * around;
    float cy = std::cos(phi), sz = std::sin(phi);
    Vector3 out(0, cy, side * sz);
    Vector3 p(side * a, 1.445f + r[2] * Shaped(cy, 0.6f) * grow, -0.02f + side * r[1] * Shaped(sz, 0.6f) * grow);
    Influence inf = Chain(a, {0.715f}, {SidedBone(side, "LowerArm"), SidedBone(side, "Hand")}, 0.015f);
    return MeshBuilder::Sample{p, out, {around, along}, inf};
  };
}

MeshBuilder::Surface BodyShape::Thumb(float side, float grow) {
  return [=](float along, float around) {
    Vector3 a(side * 0.722f, 1.437f, 0.012f), b(side * 0.79f, 1.426f, 0.068f);
    Vector3 axis = glm::normalize(b - a);
    // n1 is simply up, not square to the slightly sloping axis; n2 is square to both. The thumb
    // moves rigidly with the hand and tapers from 0.0125 to 0.0085 before growth.
    Vector3 n1(0, 1, 0), n2 = glm::normalize(glm::cross(axis, n1));
    float radius = (0.0125f - 0.004f * along) * grow;
    float phi = 2 * kPi * around;
    Vector3 out = n1 * std::cos(phi) + n2 * std::sin(phi);
    return MeshBuilder::Sample{
        a + (b - a) * along + out * radius, out, {around, along}, Influence::One(SidedBone(side, "Hand"))};
  };
}

MeshBuilder::Surface BodyShape::Leg(float side, Span h, float grow, const KitLayout::Region& uv) {
  return [=](float along, float around) {
    // Runs downwards, from h.to at along = 0 to h.from at along = 1. v is taken from the height,
    // so the texture's v still rises with y, as on the trunk.
    float y = h.to + (h.from - h.to) * along;
    auto r = LegProfile().At(y);
    float phi = 2 * kPi * around;
    Vector3 out(side * std::sin(phi), 0, -std::cos(phi));
    Vector3 p(side * r[3] + out.x * r[1] * grow, y, r[4] + out.z * r[2] * grow);
    float v = (y - h.from) / (h.to - h.from);
    return MeshBuilder::Sample{p, out, uv.At(around, v), LegInfluence(side, y)};
  };
}

MeshBuilder::Surface BodyShape::Boot(float side) {
  return [=](float along, float around) {
    float z = -0.078f + (0.205f - -0.078f) * along;
    auto r = BootProfile().At(z);
    float phi = 2 * kPi * around;
    float cx = std::sin(phi), sy = -std::cos(phi);
    // Maps the section's bottom to y = 0 and its top to the table's height, so the sole stays on
    // the ground along the whole foot.
    float y = r[2] * 0.5f * (1 + Shaped(sy, 0.75f));
    Vector3 p(side * (0.1f + r[1] * Shaped(cx, 0.7f)), y, z);
    Vector3 out(side * cx, sy, 0);
    // Foot passes to toes between z = 0.08 and 0.14, which lets the boot bend at the ball of the
    // foot.
    Influence inf = Chain(z, {0.11f}, {SidedBone(side, "Foot"), SidedBone(side, "Toes")}, 0.03f);
    return MeshBuilder::Sample{p, out, {around, along}, inf};
  };
}

}  // namespace bodygen
