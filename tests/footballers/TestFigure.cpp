/*
 * Builds glTF models of figures made of boxes: a skeleton with skinned bodies, worn items, marker
 * points and two clips, or a separate head with hair styles and a blink. Build starts each figure
 * with Begin, which empties a shared index of names; the later steps record their nodes and
 * materials there and look up parents and joints by name. The skeleton therefore has to come
 * first, and a parent node before whatever hangs on it. Boxes are gathered in a Geometry and then
 * written as mesh primitives into the builder's JSON document. Head keeps its own node numbers and
 * does not touch the shared index.
 */
#include "footballers/TestFigure.h"

#include <map>

#include "footballers/ModelPlayer.h"
#include "platform/TestBody.h"

using platform::Color;
using platform::Vector3;

namespace {
using Box = TestFigure::Box;

// Offsets add up along the parents: the head is at 0.95 + 0.1 + 0.2 + 0.25 + 0.1 = 1.6. A parent
// must be listed before its children, because AddSkeleton looks it up while adding the child.
struct Bone {
  const char* name;
  const char* parent;
  Vector3 at;  // from the parent
};

// Rest positions: hips at 0.95 m, the head bone at 1.6 m; arms hang down.
const Bone kBones[] = {
    {"Root", nullptr, {0, 0, 0}},
    {"Hips", "Root", {0, 0.95f, 0}},
    {"Spine", "Hips", {0, 0.1f, 0}},
    {"Chest", "Spine", {0, 0.2f, 0}},
    {"Neck", "Chest", {0, 0.25f, 0}},
    {"Head", "Neck", {0, 0.1f, 0}},
    {"LeftUpperArm", "Chest", {-0.24f, 0.2f, 0}},
    {"LeftLowerArm", "LeftUpperArm", {0, -0.28f, 0}},
    {"LeftHand", "LeftLowerArm", {0, -0.26f, 0}},
    {"RightUpperArm", "Chest", {0.24f, 0.2f, 0}},
    {"RightLowerArm", "RightUpperArm", {0, -0.28f, 0}},
    {"RightHand", "RightLowerArm", {0, -0.26f, 0}},
    {"LeftUpperLeg", "Hips", {-0.1f, -0.05f, 0}},
    {"LeftLowerLeg", "LeftUpperLeg", {0, -0.43f, 0}},
    {"LeftFoot", "LeftLowerLeg", {0, -0.42f, 0}},
    {"RightUpperLeg", "Hips", {0.1f, -0.05f, 0}},
    {"RightLowerLeg", "RightUpperLeg", {0, -0.43f, 0}},
    {"RightFoot", "RightLowerLeg", {0, -0.42f, 0}},
};

// Names of the nodes and materials made so far, for the builder being written.
struct Names {
  const GltfBuilder* builder = nullptr;
  // Nodes are stored under their plain name and materials under "material:" plus the name, so the
  // shadow node and the shadow material do not overwrite each other.
  std::map<std::string, int> index;
};
Names& CurrentNames() {
  static Names names;
  return names;
}
void Begin(GltfBuilder& b) { CurrentNames() = {&b, {}}; }
// The index is that of the last Begin whichever builder is passed, so one figure must be finished
// before another is begun.
std::map<std::string, int>& NodeIndex(GltfBuilder&) { return CurrentNames().index; }

// Throws std::out_of_range when the node has not been added yet, so a wrong order of steps shows
// at once.
int NodeOf(GltfBuilder& b, const std::string& name) { return NodeIndex(b).at(name); }

// Lists the bones in table order without Root. JointIndex counts in the same way, and the two must
// stay in step or boxes would follow the wrong bones.
std::vector<int> Joints(GltfBuilder& b) {
  std::vector<int> joints;
  for (const Bone& bone : kBones)
    if (std::string(bone.name) != "Root") joints.push_back(NodeOf(b, bone.name));
  return joints;
}

// Root is skipped in the count, so Hips is 0, Spine 1 and Chest 2. A name that is not found, Root
// included, also gives 0 and so follows the hips.
int JointIndex(const std::string& name) {
  int i = 0;
  for (const Bone& bone : kBones) {
    if (std::string(bone.name) == "Root") continue;
    if (bone.name == name) return i;
    ++i;
  }
  return 0;
}

// Both windings, so that the boxes show from any side whatever their corners' order.
const std::vector<std::uint32_t> kBoxIndices = [] {
  // The numbers are corners as AddBox makes them: bit 1 is the x side, bit 2 the y side and bit 4
  // the z side. Two triangles per face give 36 indices, and the reversed copies double them to 72.
  std::vector<std::uint32_t> faces = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  std::vector<std::uint32_t> out = faces;
  for (size_t i = 0; i < faces.size(); i += 3) out.insert(out.end(), {faces[i], faces[i + 2], faces[i + 1]});
  return out;
}();

// The arrays grow together: each vertex has three positions, four joints and four weights.
// Unskinned meshes pass on only the positions and indices.
struct Geometry {
  std::vector<float> positions;
  std::vector<std::uint32_t> indices;
  std::vector<std::uint16_t> joints;
  std::vector<float> weights;
  // The centre is c and e holds half the size along each axis. The turn is applied to the finished
  // corner, so it swings the box about the origin and not about its own centre.
  void AddBox(Vector3 c, Vector3 e, int joint, const platform::Quaternion& turn = platform::Quaternion(1, 0, 0, 0)) {
    // Indices count from the first vertex of this box. For a second box the base is 8, so its
    // corner 2 is written as 10.
    auto base = static_cast<std::uint32_t>(positions.size() / 3);
    for (int i = 0; i < 8; ++i) {
      // Corner 5 has bits 1 and 4 set, which puts it at +x, -y, +z.
      Vector3 p = turn * (c + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z));
      positions.insert(positions.end(), {p.x, p.y, p.z});
      // glTF gives each vertex four joints with weights. The full weight goes to the first, so a
      // box moves rigidly with a single bone.
      joints.insert(joints.end(), {static_cast<std::uint16_t>(joint), 0, 0, 0});
      weights.insert(weights.end(), {1, 0, 0, 0});
    }
    for (std::uint32_t i : kBoxIndices) indices.push_back(base + i);
  }
};

const std::map<std::string, Color> kSlotColors = {
    {"kit", {0.9f, 0.9f, 0.9f, 1}},       {"legs", {0.85f, 0.65f, 0.5f, 1}}, {"arms", {0.85f, 0.65f, 0.5f, 1}},
    {"hands", {0.85f, 0.65f, 0.5f, 1}},   {"skin", {0.85f, 0.65f, 0.5f, 1}}, {"boots", {0.1f, 0.1f, 0.1f, 1}},
    {"neck", {0.85f, 0.65f, 0.5f, 1}},    {"num", {1, 1, 1, 1}},             {"frontNum", {1, 1, 1, 1}},
    {"teamLogo", {1, 1, 1, 1}},           {"kitLogo", {1, 1, 1, 1}},         {"shadow", {0, 0, 0, 0.4f}},
    {"gkGloves", {0.9f, 0.9f, 0.2f, 1}}, {"halfGloves", {0.2f, 0.2f, 0.2f, 1}}, {"armband", {1, 1, 0, 1}},
    {"wristband", {1, 1, 1, 1}},          {"ball", {1, 1, 1, 1}},            {"marker", {1, 0, 1, 1}}};

// Makes each material once per figure and returns the same number afterwards, so the socks share
// the kit material of the body. A name without a colour in the table becomes white.
int MaterialNamed(GltfBuilder& b, const std::string& name) {
  auto& index = NodeIndex(b);
  std::string key = "material:" + name;
  if (auto it = index.find(key); it != index.end()) return it->second;
  return index[key] = b.Material(name, kSlotColors.count(name) ? kSlotColors.at(name) : Color::White());
}

// Entry i holds the boxes of slot i in SlotNames; AddBody uses one number for both, so the orders
// must agree. Centres are measured from the figure's origin in the rest pose, not from the bone:
// the shirt box at 1.26 belongs to the Chest bone, which rests at 1.25.
std::vector<std::vector<Box>> PlayerSlots() {
  // Takes the right-hand box and mirrors its x for the left one, so c.x is given as positive.
  auto pair = [](Vector3 c, Vector3 e, const char* left, const char* right) {
    return std::vector<Box>{{{-c.x, c.y, c.z}, e, left}, {{c.x, c.y, c.z}, e, right}};
  };
  auto join = [](std::vector<Box> a, const std::vector<Box>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  return {
      {{{0, 1.26f, 0}, {0.17f, 0.22f, 0.1f}, "Chest"}, {{0, 0.86f, 0}, {0.17f, 0.11f, 0.1f}, "Hips"}},  // kit
      join(pair({0.1f, 0.62f, 0}, {0.065f, 0.17f, 0.065f}, "LeftUpperLeg", "RightUpperLeg"),
           pair({0.1f, 0.3f, 0}, {0.05f, 0.18f, 0.05f}, "LeftLowerLeg", "RightLowerLeg")),  // legs
      join(pair({0.24f, 1.33f, 0}, {0.05f, 0.12f, 0.05f}, "LeftUpperArm", "RightUpperArm"),
           pair({0.24f, 1.05f, 0}, {0.045f, 0.13f, 0.045f}, "LeftLowerArm", "RightLowerArm")),  // arms
      pair({0.24f, 0.86f, 0}, {0.04f, 0.05f, 0.03f}, "LeftHand", "RightHand"),                 // hands
      {{{0, 1.53f, 0}, {0.05f, 0.05f, 0.05f}, "Neck"}},                                           // skin
      pair({0.1f, 0.045f, 0.04f}, {0.05f, 0.045f, 0.11f}, "LeftFoot", "RightFoot"),              // boots
      {{{0, 1.48f, 0}, {0.09f, 0.02f, 0.07f}, "Chest"}},                                          // neck
      {{{0, 1.3f, -0.106f}, {0.08f, 0.08f, 0.004f}, "Chest"}},                                    // num
      {{{0, 1.2f, 0.106f}, {0.05f, 0.05f, 0.004f}, "Chest"}},                                     // frontNum
      {{{-0.08f, 1.38f, 0.106f}, {0.03f, 0.03f, 0.004f}, "Chest"}},                               // teamLogo
      {{{0.08f, 1.38f, 0.106f}, {0.03f, 0.03f, 0.004f}, "Chest"}}};                               // kitLogo
}

// Adds a box that moves with its parent node without skinning, centred on the node. The position
// is relative to the parent, and an empty parent name puts the node at the top level.
int AddStaticBox(GltfBuilder& b, const std::string& node, Vector3 at, const std::string& parent, Vector3 extents,
                 const std::string& material) {
  int n = b.Node(node, at, parent.empty() ? -1 : NodeOf(b, parent));
  NodeIndex(b)[node] = n;
  Geometry g;
  // The joint number is only a filler here, since joints and weights are not handed to the
  // primitive.
  g.AddBox(Vector3(0), extents, 0);
  b.doc["nodes"][n]["mesh"] = b.Mesh(node, {b.Primitive(g.positions, g.indices, MaterialNamed(b, material))});
  return n;
}

// Adds one mesh whose boxes each follow their own joint. Unlike AddStaticBox the node has no
// parent, and the boxes are placed in the figure's own space.
void AddSkinned(GltfBuilder& b, const std::string& node, const std::vector<Box>& boxes, const std::string& material) {
  int n = b.Node(node);
  NodeIndex(b)[node] = n;
  Geometry g;
  for (const Box& box : boxes) g.AddBox(box.center, box.extents, JointIndex(box.joint));
  b.doc["nodes"][n]["mesh"] =
      b.Mesh(node, {b.Primitive(g.positions, g.indices, MaterialNamed(b, material), g.joints, g.weights)});
  // Skin 0 is the one AddSkeleton makes, so the skeleton must already be there.
  b.doc["nodes"][n]["skin"] = 0;
}
}  // namespace

const std::vector<std::string>& TestFigure::SlotNames() {
  static const std::vector<std::string> names = {"kit",  "legs",     "arms",     "hands",    "skin",   "boots",
                                                 "neck", "num",      "frontNum", "teamLogo", "kitLogo"};
  return names;
}

void TestFigure::AddSkeleton(GltfBuilder& b) {
  for (const Bone& bone : kBones) NodeIndex(b)[bone.name] = b.Node(bone.name, bone.at, bone.parent ? NodeOf(b, bone.parent) : -1);
  // The skin comes after the loop because it needs the node numbers of all the bones.
  b.Skin(Joints(b));
}

// Primitive i shows slot slotOfPrimitive[i] and carries that slot's material. Each slot gets its
// own primitive, so its material can be exchanged separately.
void TestFigure::AddBody(GltfBuilder& b, const std::string& name, const std::vector<int>& slotOfPrimitive,
                         const std::vector<std::vector<Box>>& slots) {
  int n = b.Node(name);
  NodeIndex(b)[name] = n;
  std::vector<platform::Json> primitives;
  for (int slot : slotOfPrimitive) {
    Geometry g;
    for (const Box& box : slots[static_cast<size_t>(slot)]) g.AddBox(box.center, box.extents, JointIndex(box.joint));
    primitives.push_back(b.Primitive(g.positions, g.indices, MaterialNamed(b, SlotNames()[static_cast<size_t>(slot)]),
                                     g.joints, g.weights));
  }
  b.doc["nodes"][n]["mesh"] = b.Mesh(name, primitives);
  b.doc["nodes"][n]["skin"] = 0;
}

// Worn items are a little thicker than the part they cover, so they show outside it: a sock is
// 0.056 from its middle to its side, the shin under it 0.05. They also need the bones, as joints
// or as parents.
void TestFigure::AddItems(GltfBuilder& b) {
  AddStaticBox(b, "shadow", {0, 0.005f, 0}, "", {0.3f, 0.004f, 0.3f}, "shadow");
  AddSkinned(b, "socks", {{{-0.1f, 0.27f, 0}, {0.056f, 0.16f, 0.056f}, "LeftLowerLeg"},
                          {{0.1f, 0.27f, 0}, {0.056f, 0.16f, 0.056f}, "RightLowerLeg"}}, "kit");
  AddSkinned(b, "gkGloves", {{{-0.24f, 0.86f, 0}, {0.05f, 0.06f, 0.04f}, "LeftHand"},
                             {{0.24f, 0.86f, 0}, {0.05f, 0.06f, 0.04f}, "RightHand"}}, "gkGloves");
  AddSkinned(b, "halfGloves", {{{-0.24f, 0.88f, 0}, {0.045f, 0.03f, 0.035f}, "LeftHand"},
                               {{0.24f, 0.88f, 0}, {0.045f, 0.03f, 0.035f}, "RightHand"}}, "halfGloves");
  AddSkinned(b, "armband", {{{-0.24f, 1.36f, 0}, {0.056f, 0.03f, 0.056f}, "LeftUpperArm"}}, "armband");
  AddStaticBox(b, "wristband_L", {0, -0.2f, 0}, "LeftLowerArm", {0.05f, 0.02f, 0.05f}, "wristband");
  AddStaticBox(b, "wristband_R", {0, -0.2f, 0}, "RightLowerArm", {0.05f, 0.02f, 0.05f}, "wristband");
}

// The points are children of the hand and foot bones and so follow every pose. The name text is a
// bare node without a mesh, 0.9 above the chest, which is 2.15 above the ground at rest.
void TestFigure::AddMarkers(GltfBuilder& b) {
  AddStaticBox(b, "handPointL", {0, -0.06f, 0}, "LeftHand", {0.01f, 0.01f, 0.01f}, "marker");
  AddStaticBox(b, "handPointR", {0, -0.06f, 0}, "RightHand", {0.01f, 0.01f, 0.01f}, "marker");
  AddStaticBox(b, "footPointL", {0, -0.02f, 0.1f}, "LeftFoot", {0.01f, 0.01f, 0.01f}, "marker");
  AddStaticBox(b, "footPointR", {0, -0.02f, 0.1f}, "RightFoot", {0.01f, 0.01f, 0.01f}, "marker");
  NodeIndex(b)["nameText"] = b.Node("nameText", {0, 0.9f, 0}, NodeOf(b, "Chest"));
}

void TestFigure::AddClips(GltfBuilder& b) {
  using C = GltfBuilder::Channel;
  auto turn = [](float degrees, Vector3 axis) { return TestBody::Rotation(degrees, axis); };
  // Both keys are the same, so Idle lasts a second and loops without moving the figure.
  b.Animation("Idle", {C{NodeOf(b, "Spine"), "rotation", {0, 1}, TestBody::Keys({turn(0, {1, 0, 0}), turn(0, {1, 0, 0})})}},
              {{"loop", true}});
  // Turns the left upper arm from 0 to -30 degrees about z within a second, which gives tests a
  // visible pose that differs from Idle.
  b.Animation("ReadyHome",
              {C{NodeOf(b, "LeftUpperArm"), "rotation", {0, 1}, TestBody::Keys({turn(0, {0, 0, 1}), turn(-30, {0, 0, 1})})}});
}

GltfBuilder TestFigure::Build(Kind kind) {
  GltfBuilder b;
  Begin(b);
  AddSkeleton(b);
  std::vector<std::vector<Box>> slots = PlayerSlots();
  if (kind == Kind::Referee) {
    // A referee has only the kit, skin and boots slots, and none of the worn items.
    AddBody(b, "body", {0, 4, 5}, slots);
  } else {
    AddBody(b, "body", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, slots);
    // The same slots in the orders of the lower-detail bodies: primitive i shows slot s.
    if (kind == Kind::Player) {
      // Here primitive 1 shows slot 2, the arms, and primitive 5 slot 1, the legs. The third body
      // differs from this one only in primitives 5 and 6, where legs and skin change places, so
      // code that takes one body's order for another's dresses the wrong part.
      AddBody(b, "body2", {0, 2, 3, 5, 7, 1, 4, 8, 10, 9, 6}, slots);
      AddBody(b, "body3", {0, 2, 3, 5, 7, 4, 1, 8, 10, 9, 6}, slots);
    }
    AddItems(b);
  }
  AddMarkers(b);
  if (kind == Kind::Model) {
    // The point is entered in the index first because the ball is hung on it by name. Its height
    // equals the ball's half size, so the ball rests on the ground.
    NodeIndex(b)["ballPoint"] = b.Node("ballPoint", {0, 0.11f, 0.35f});
    AddStaticBox(b, "ball", Vector3(0), "ballPoint", {0.11f, 0.11f, 0.11f}, "ball");
    AddStaticBox(b, "shadow_ball", {0, 0.005f, 0.35f}, "", {0.12f, 0.004f, 0.12f}, "shadow");
  }
  AddClips(b);
  return b;
}

GltfBuilder TestFigure::Head(Color headColor) {
  GltfBuilder b;
  // The boxes are laid out upright and then turned by the inverse of the head rotation, so
  // applying ModelPlayer::_headRotation brings them upright again.
  platform::Quaternion back = glm::inverse(ModelPlayer::_headRotation);
  int head = b.Node("head");
  // The face and the eyelids share this material, and all the hair styles share the next one.
  int skin = b.Material("head", headColor);
  int hair = b.Material("hair", {0.2f, 0.15f, 0.1f, 1});
  Geometry face;
  face.AddBox({0, 0.11f, 0.01f}, {0.085f, 0.11f, 0.1f}, 0, back);
  b.doc["nodes"][head]["mesh"] = b.Mesh("head", {b.Primitive(face.positions, face.indices, skin)});
  // The styles h1 to h15 differ in height so that they can be told apart. The lower edge stays at
  // 0.17, while the upper edge is 0.23 + 0.004 * i: 0.234 for h1 and 0.29 for h15.
  for (int i = 1; i <= 15; ++i) {
    int h = b.Node("h" + std::to_string(i), Vector3(0), head);
    Geometry g;
    g.AddBox({0, 0.2f + 0.002f * i, -0.01f}, {0.09f, 0.03f + 0.002f * i, 0.1f}, 0, back);
    b.doc["nodes"][h]["mesh"] = b.Mesh("h" + std::to_string(i), {b.Primitive(g.positions, g.indices, hair)});
  }
  int lids = b.Node("eyelids", Vector3(0), head);
  Geometry g;
  g.AddBox({0, 0.13f, 0.11f}, {0.06f, 0.01f, 0.004f}, 0, back);
  b.doc["nodes"][lids]["mesh"] = b.Mesh("eyelids", {b.Primitive(g.positions, g.indices, skin)});
  using C = GltfBuilder::Channel;
  // The lids shrink to a tenth of their height at 0.08 s and are back at full size at 0.16 s. The
  // head's own channel repeats one key, so the head does not turn during the blink.
  b.Animation("blink", {C{lids, "scale", {0, 0.08f, 0.16f}, {1, 1, 1, 1, 0.1f, 1, 1, 1, 1}},
                        C{head, "rotation", {0, 0.16f}, TestBody::Keys({{0, 0, 0, 1}, {0, 0, 0, 1}})}});
  return b;
}
