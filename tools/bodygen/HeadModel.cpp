/*
 * Shapes a head from an ellipsoid with bumps and writes it, with hair and eyelids, as one binary
 * glTF. Surface turns a texture coordinate into a position; the head, the hair shells and the
 * eyelids all sample it, so they stay aligned when the face changes. Head and hair vertices pass
 * through Turned, which undoes the head rotation, while the eyelids keep upright vertices and get
 * that turn from their node. Build adds the head node first because the other nodes name it as
 * their parent.
 */
#include "HeadModel.h"

#include <cmath>

#include "GltfDocument.h"

namespace bodygen {

namespace {
constexpr float kPi = 3.14159265358979f;

// The bump is 1 at its centre and falls to 1/e, about 0.37, at a distance of su or sv along one
// axis, so the widths are not standard deviations.
float Gauss(float du, float dv, float su, float sv) { return std::exp(-(du * du) / (su * su) - (dv * dv) / (sv * sv)); }
float Smooth(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// Distance around the head between two u values, wrapping.
float Du(float a, float b) {
  // Both values must lie within one turn: 0.95 and 0.05 differ by 0.9, which gives 0.1 across the
  // seam.
  float d = std::fabs(a - b);
  return std::min(d, 1 - d);
}

// front and back shift the hairline in v, negative values lowering it; volume scales an extra bump
// and has no effect on shapes 2, 3 and 8.
struct Style {
  float thickness, front, back, volume;
  int shape;  // 0 plain shell, 1 quiff, 2 afro, 3 curls, 4 long, 5 ponytail, 6 mohawk, 7 bun, 8 spikes
};
// Entry i belongs to HairNames()[i] and to node "h" plus i + 1, so both lists must keep the same
// order.
const Style kStyles[HeadModel::kHairStyles] = {
    {0.004f, 0.0f, 0.0f, 0, 0},      {0.008f, 0.0f, 0.0f, 0, 0},    {0.011f, -0.03f, 0.0f, 0, 0},
    {0.012f, 0.0f, 0.0f, 0.012f, 0}, {0.01f, 0.0f, 0.0f, 0.03f, 1}, {0.062f, -0.02f, -0.03f, 0, 2},
    {0.02f, -0.01f, 0.0f, 0, 3},     {0.016f, -0.02f, -0.2f, 0, 4}, {0.009f, 0.0f, 0.0f, 0, 5},
    {0.003f, 0.0f, 0.0f, 0.04f, 6},  {0.009f, 0.0f, 0.0f, 0, 7},    {0.014f, 0.0f, 0.0f, 0, 8},
    {0.012f, 0.03f, 0.0f, 0, 0},     {0.006f, 0.07f, 0.0f, 0, 0},   {0.024f, -0.01f, -0.15f, 0, 3}};

float Hairline(const Style& s, float u) {
  float c1 = std::cos(2 * kPi * u), c2 = std::cos(4 * kPi * u);
  // Before the style's shifts this gives 0.72 at the forehead, 0.55 at the sides and 0.33 at the
  // nape. The long style would reach 0.33 - 0.3 = 0.03 at the nape, and the clamp stops it at
  // 0.14, above the head mesh's lower edge.
  float line = 0.5375f - 0.195f * c1 - 0.0125f * c2;
  float front = Smooth(0.3f, 0.0f, Du(u, 0.5f)), back = Smooth(0.3f, 0.0f, Du(u, 0.0f));
  // The hair at the nape comes down to the top of the neck.
  return std::clamp(line + s.front * front + (s.back - 0.1f) * back, 0.14f, 0.95f);
}

float HairDepth(const Style& s, float u, float v) {
  float t = s.thickness;
  float top = Gauss(Du(u, 0.5f), v - 0.82f, 0.12f, 0.14f);
  switch (s.shape) {
    case 1:
      t += s.volume * Gauss(Du(u, 0.5f), v - 0.78f, 0.09f, 0.08f);
      break;
    case 2:
      t *= 0.6f + 0.4f * Smooth(0.4f, 0.9f, v);
      break;
    case 3:
      // The factor runs from 0.25 to 1.25, and the whole number of waves around the head makes the
      // depth meet itself at the seam.
      t *= 0.75f + 0.5f * std::sin(u * 2 * kPi * 22) * std::sin(v * 2 * kPi * 14);
      break;
    case 6:
      // The factor 4 narrows the ridge to 0.05 / 4 = 0.0125 in u. With dv at zero only Smooth
      // shapes it in height, from nothing at v 0.55 to full at 0.7.
      t += s.volume * Gauss(Du(u, 0.5f) * 4, 0, 0.05f, 1) * Smooth(0.55f, 0.7f, v);
      break;
    case 8:
      t *= 0.8f + 0.9f * std::pow(std::fabs(std::sin(u * 2 * kPi * 13) * std::sin(v * 2 * kPi * 9)), 2.0f);
      break;
    default:
      t += s.volume * top;
      break;
  }
  return t;
}

Influence Rigid() { return Influence::One(0); }

MeshBuilder::Sample Turned(MeshBuilder::Sample s) {
  Quaternion back = glm::inverse(HeadModel::HeadRotation());
  s.position = back * s.position;
  s.outward = back * s.outward;
  return s;
}
}  // namespace

Quaternion HeadModel::HeadRotation() {
  // The rightmost turn acts first: 90 degrees about z, then -90 about x.
  return glm::angleAxis(glm::radians(0.0f), Vector3(0, 1, 0)) * glm::angleAxis(glm::radians(-90.0f), Vector3(1, 0, 0)) *
         glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1));
}

const std::vector<std::string>& HeadModel::HairNames() {
  static const std::vector<std::string> names{"buzz", "crop",   "fringe",       "side part", "quiff",
                                              "afro", "curls",  "long",         "ponytail",  "mohawk",
                                              "bun",  "spikes", "slicked back", "receding",  "locks"};
  return names;
}

Vector3 HeadModel::Surface(Face face, float u, float v) {
  bool broad = face == Face::Broad;
  // v runs from the bottom pole to the top one; u is the back at 0, +x at 0.25 and the front at
  // 0.5.
  float th = -kPi / 2 + kPi * v, ph = 2 * kPi * u;
  Vector3 dir(std::cos(th) * std::sin(ph), std::sin(th), -std::cos(th) * std::cos(ph));
  Vector3 radii(broad ? 0.085f : 0.082f, 0.123f, 0.103f);
  // The jaw narrows and the back of the skull rounds out.
  // The jaw keeps its width down to the jaw line, then turns in under the chin to the neck.
  float jaw = Smooth(Features::cheekV + 0.025f, Features::chinV - 0.035f, v);
  float under = Smooth(Features::chinV - 0.02f, 0.1f, v);
  radii.x *= 1 - 0.1f * jaw - 0.25f * under;
  // At v 0.1 both ramps are full, so the width shrinks to 0.65 of its radius and the depth to 0.8
  // in front and 0.68 at the back.
  radii.z *= 1 - 0.12f * jaw * Smooth(0.2f, 0.0f, Du(u, 0.0f)) - 0.2f * under;
  // f is the distance from the face's midline, equal on both sides, so one term in f, such as the
  // eye sockets, shapes left and right alike.
  float f = Du(u, 0.5f);
  float d = 0;
  d += (broad ? 0.019f : 0.026f) * Gauss(f, v - Features::noseV, broad ? 0.032f : 0.022f, 0.06f);
  d += 0.008f * Gauss(f, v - (Features::noseV + 0.06f), 0.018f, 0.05f);
  d += 0.006f * Gauss(f, v - (Features::noseV - 0.045f), 0.05f, 0.02f);
  d -= 0.007f * Gauss(Du(f, Features::eyeU), v - Features::eyeV, 0.03f, 0.028f);
  d += 0.006f * Gauss(f, v - Features::browV, 0.12f, 0.022f);
  d += (broad ? 0.008f : 0.005f) * Gauss(f, v - Features::mouthV, 0.045f, 0.025f);
  d -= 0.003f * Gauss(f, v - (Features::mouthV - 0.03f), 0.04f, 0.01f);
  d += 0.012f * Gauss(f, v - Features::chinV, 0.05f, 0.05f);
  d += 0.008f * Gauss(Du(f, 0.14f), v - (Features::chinV + 0.03f), 0.04f, 0.06f);
  d += 0.005f * Gauss(Du(f, 0.11f), v - Features::cheekV, 0.04f, 0.05f);
  d += 0.011f * Gauss(Du(u, 0.25f), v - Features::earV, 0.022f, 0.06f) +
       0.011f * Gauss(Du(u, 0.75f), v - Features::earV, 0.022f, 0.06f);
  Vector3 centre(0, 0.105f, 0.012f);
  // Below the nose the face comes forward over the round of the skull to the chin, and the chin
  // hangs lower, so that the face stands upright above the neck.
  float lower = Smooth(Features::noseV + 0.02f, Features::chinV, v) * Smooth(0.1f, Features::chinV - 0.04f, v) *
                Smooth(0.34f, 0.02f, f);
  // The shift is full at the chin on the midline and back to zero at v 0.1, so the neck edge stays
  // where it is.
  Vector3 forward(0, -0.012f * lower, 0.032f * lower);
  return centre + dir * radii + dir * d + forward;
}

MeshBuilder HeadModel::HeadMesh(Face face) {
  MeshBuilder m(1);
  m.Loft(0, 30, 36, [face](float along, float around) {
    // Sampling starts at v 0.1, short of the bottom pole, where the neck joins.
    float v = 0.1f + 0.9f * along;
    Vector3 p = Surface(face, around, v);
    return Turned({p, p - Vector3(0, 0.105f, 0.012f), {around, v}, Rigid()});
  });
  return m;
}

MeshBuilder HeadModel::HairMesh(Face face, int style) {
  // style indexes the table directly and must be from 0 to kHairStyles - 1.
  const Style& s = kStyles[style];
  MeshBuilder m(1);
  m.Loft(0, 14, 32, [&](float along, float around) {
    float line = Hairline(s, around);
    float v = line + (1 - line) * along;
    float edge = Smooth(0.0f, 0.12f, along);
    Vector3 p = Surface(face, around, v);
    Vector3 out = glm::normalize(p - Vector3(0, 0.105f, 0.012f));
    // At the hairline the shell lies 0.002 under the skin and rises to its full depth by along
    // 0.12, so no gap shows below its edge.
    float depth = HairDepth(s, around, v) * edge - 0.002f * (1 - edge);
    return Turned({p + out * depth, out, {around, v}, Rigid()});
  });
  auto blob = [&](Vector3 c, Vector3 r) {
    m.Loft(0, 10, 16, [=](float along, float around) {
      float th = -kPi / 2 + kPi * along, ph = 2 * kPi * around;
      Vector3 dir(std::cos(th) * std::sin(ph), std::sin(th), std::cos(th) * std::cos(ph));
      return Turned({c + dir * r, dir, {around, along}, Rigid()});
    });
  };
  if (s.shape == 5) blob(Vector3(0, 0.04f, -0.115f), Vector3(0.022f, 0.07f, 0.022f));
  if (s.shape == 7) blob(Vector3(0, 0.225f, -0.05f), Vector3(0.03f, 0.026f, 0.03f));
  return m;
}

MeshBuilder HeadModel::EyelidMesh(Face face) {
  MeshBuilder m(1);
  Vector3 eyes(0, 0, 0);
  for (float side : {-1.0f, 1.0f}) {
    m.Loft(0, 4, 8, [=](float along, float around) {
      // Each lid is a small patch around its eye, for example u 0.538 to 0.598 and v 0.475 to
      // 0.525 on the side above 0.5.
      float u = 0.5f + side * Features::eyeU + (around - 0.5f) * 0.06f;
      float v = Features::eyeV + (along - 0.5f) * 0.05f;
      Vector3 p = Surface(face, u, v);
      Vector3 out = glm::normalize(p - Vector3(0, 0.105f, 0.012f));
      Vector3 centre = Surface(face, 0.5f + side * Features::eyeU, Features::eyeV);
      p += out * 0.0025f;
      // The lids close over the eye: stored relative to the eye line, which the clip scales.
      Vector3 eyeLine(0, centre.y, 0);
      // Unlike the other meshes this one is not turned back, because the scale in y must act along
      // the upright axis before the node's rotation.
      return MeshBuilder::Sample{p - Vector3(0, eyeLine.y, 0), out, {u, v}, Rigid()};
    });
  }
  (void)eyes;
  return m;
}

std::vector<std::uint8_t> HeadModel::Build(Face face) {
  GltfDocument doc;
  int head = doc.AddNode(face == Face::Narrow ? "head1" : "head2", -1);
  int skinMat = doc.AddMaterial("head", {0.85f, 0.62f, 0.5f});
  doc.SetMesh(head, doc.AddMesh("head", HeadMesh(face).Primitives({0}, {skinMat}, false)));
  int hairMat = doc.AddMaterial("hair", {0.15f, 0.1f, 0.07f});
  for (int i = 0; i < kHairStyles; ++i) {
    int node = doc.AddNode("h" + std::to_string(i + 1), head);
    doc.SetMesh(node, doc.AddMesh("h" + std::to_string(i + 1), HairMesh(face, i).Primitives({0}, {hairMat}, false)));
    doc.SetNodeExtras(node, {{"style", HairNames()[i]}});
  }
  float eyeY = Surface(face, 0.5f + Features::eyeU, Features::eyeV).y;
  Quaternion back = glm::inverse(HeadRotation());
  // The parent's space is already turned, so the offset is turned back too. The y scale of 0.05
  // flattens the lids to a line at rest, which leaves the eyes open.
  int lids = doc.AddNode("eyelids", head, back * Vector3(0, eyeY, 0), back, Vector3(1, 0.05f, 1));
  doc.SetMesh(lids, doc.AddMesh("eyelids", EyelidMesh(face).Primitives({0}, {skinMat}, false)));
  // The blink closes and opens the lids; it also holds the head's own turn at rest, so that the
  // menu model's after-animation turn by the head rotation starts from the same place each frame.
  std::vector<float> times{0, 0.05f, 0.1f, kBlinkLength};
  // Three numbers per time: the lids are shut from 0.05 to 0.1 seconds and flat again at the end.
  GltfDocument::Channel scale{lids, "scale", {1, 0.05f, 1, 1, 1, 1, 1, 1, 1, 1, 0.05f, 1}};
  // glTF stores quaternions as x, y, z, w, so no turn is 0, 0, 0, 1 here, while the Quaternion
  // constructor takes w first.
  GltfDocument::Channel turn{head, "rotation", {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}};
  doc.AddAnimation("blink", times, {scale, turn}, {{"length", kBlinkLength}, {"loop", false}});
  return doc.Glb();
}

}  // namespace bodygen
