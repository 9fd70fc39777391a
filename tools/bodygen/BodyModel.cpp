/*
 * Builds a footballer, menu model or referee as one binary glTF file. Build starts a Writer, which
 * lays down the skeleton's nodes and skin first, because everything later refers to bones by their
 * index in Writer::bones. Body meshes are lofted from BodyShape surfaces into numbered material
 * slots, with vertices in model space and bone weights. Rigid props and markers are then hung on
 * bones or at the file's root. Positions are in metres in the rest pose, with x positive on the
 * right side, y up and z forward.
 */
#include "BodyModel.h"

#include <cmath>

#include "BodyShape.h"
#include "KitLayout.h"
#include "Skeleton.h"

namespace bodygen {

namespace {
constexpr float kPi = 3.14159265358979f;
using Kind = BodyModel::Kind;

// Rings count the steps along a part and segments the steps around it.
struct Detail {
  int trunkRings, trunkSegments, limbRings, limbSegments, handRings, handSegments;
};
// The table has three rows, so lod must be 0, 1 or 2; nothing here checks it.
Detail LodDetail(int lod) {
  static const Detail d[] = {{26, 22, 14, 12, 6, 10}, {12, 14, 7, 8, 3, 6}, {6, 8, 4, 6, 2, 4}};
  return d[lod];
}

// For parts that use the full 0 to 1 texture square instead of a region of the kit layout.
const KitLayout::Region kWhole{0, 0, 1, 1};

// The index is the skeleton's own, which is also the index into Writer::bones.
int Bone(const std::string& name) { return Skeleton::Footballer().Find(name); }

// Takes a rest pose point in model space to a bone's own space: subtract the joint's position,
// then undo the bone's rotation. A point lying on the joint gives zero.
Vector3 Local(int bone, Vector3 world) {
  const auto& b = Skeleton::Footballer().bones()[bone];
  return glm::inverse(b.frame) * (world - b.rest);
}

// A rigid box in a mesh whose vertices are in some node's space.
void Box(MeshBuilder& m, int slot, Vector3 c, Vector3 h, Influence inf = Influence::One(0)) {
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 n(0);
      n[axis] = sign;
      Vector3 u(0), v(0);
      // u and v span the face along the two remaining axes, taken cyclically: for axis 2 (z) they
      // are x and y.
      u[(axis + 1) % 3] = h[(axis + 1) % 3];
      v[(axis + 2) % 3] = h[(axis + 2) % 3];
      Vector3 f = c + n * h[axis];
      auto s = [&](Vector3 p, Vector2 uv) { return MeshBuilder::Sample{p, n, uv, inf}; };
      m.Quad(slot, s(f - u - v, {0, 0}), s(f + u - v, {1, 0}), s(f + u + v, {1, 1}), s(f - u + v, {0, 1}));
    }
}

// A ring around a bone's axis, in the bone's own space (x along the bone).
MeshBuilder::Surface Band(float x0, float x1, float radius, Influence inf) {
  return [=](float along, float around) {
    float phi = 2 * kPi * around;
    Vector3 out(0, std::cos(phi), std::sin(phi));
    return MeshBuilder::Sample{Vector3(x0 + (x1 - x0) * along, 0, 0) + out * radius, out, {around, along}, inf};
  };
}

MeshBuilder::Surface Ground(float size, float height) {
  return [=](float along, float around) {
    Vector3 p((around - 0.5f) * size, height, (along - 0.5f) * size);
    return MeshBuilder::Sample{p, Vector3(0, 1, 0), {around, along}, Influence::One(0)};
  };
}

MeshBuilder::Surface Sphere(Vector3 c, float r) {
  return [=](float along, float around) {
    // th runs from the bottom pole (along 0, y = -r) to the top pole (along 1, y = +r).
    float th = kPi * along, phi = 2 * kPi * around;
    Vector3 out(std::sin(th) * std::sin(phi), -std::cos(th), std::sin(th) * std::cos(phi));
    return MeshBuilder::Sample{c + out * r, out, {around, along}, Influence::One(0)};
  };
}

// Holds the document being filled, with the node index of each bone and the skin that the skinned
// meshes share.
struct Writer {
  GltfDocument doc;
  int root = 0, skin = 0;
  std::vector<int> bones;

  // The model's parts and markers are the file's roots, so that they come out as children of the
  // object the model is instantiated as.
  explicit Writer(const std::string& name) {
    doc.SetSceneExtras({{"model", name}});
    root = -1;
    const Skeleton& s = Skeleton::Footballer();
    std::vector<Matrix4> ibm;
    // Each pass reads bones[bone.parent], so the skeleton must list a parent before its children.
    // One push per bone keeps bones and ibm in skeleton order, which is the order the bone weights
    // count in.
    for (int b = 0; b < s.Count(); ++b) {
      const auto& bone = s.bones()[b];
      int parent = bone.parent < 0 ? root : bones[bone.parent];
      bones.push_back(doc.AddNode(bone.name, parent, s.LocalRest(b), s.LocalFrame(b)));
      // The bone's rest transform in model space. Its inverse takes a vertex into the bone's
      // space, so a skeleton standing in its rest pose leaves the mesh undeformed.
      Matrix4 world = glm::translate(Matrix4(1), bone.rest) * glm::mat4_cast(bone.frame);
      ibm.push_back(glm::inverse(world));
    }
    skin = doc.AddSkin("skeleton", bones, ibm, bones[0]);
  }
  // For meshes modelled in model space and moved by bone weights; the node itself gets no offset.
  // Position i of order names the slot drawn with materials[i], so the two lists must run in
  // parallel.
  int Skinned(const std::string& name, const MeshBuilder& m, const std::vector<int>& order,
              const std::vector<int>& materials, const platform::Json& extras = {}) {
    int node = doc.AddNode(name, root);
    doc.SetMesh(node, doc.AddMesh(name, m.Primitives(order, materials, true), extras), skin);
    return node;
  }
  // For meshes modelled in the node's own space, which follow the parent node as a whole. Only
  // slot 0 is written, so a mesh with more slots has to add its node directly, as the referee's
  // flag does.
  int Rigid(const std::string& name, int parent, Vector3 at, const MeshBuilder& m, int material) {
    int node = doc.AddNode(name, parent, at);
    doc.SetMesh(node, doc.AddMesh(name, m.Primitives({0}, {material}, false)));
    return node;
  }
  // The position is given in model space and stored relative to the bone, so the marker sits there
  // at rest and then moves with the bone.
  int Marker(const std::string& name, const std::string& bone, Vector3 world) {
    int b = Bone(bone);
    return doc.AddNode(name, bones[b], Local(b, world));
  }
};

// Adds one material per entry of order and returns them in that order. Name and colour are looked
// up by slot, not by position: at lod 1, position 1 holds Arms, so it takes entry 2 of both
// tables. The colours must therefore stay in the order of the Slot enum.
std::vector<int> Materials(Writer& w, const std::vector<int>& order) {
  static const Color colours[] = {{1, 1, 1},
                                  {0.85f, 0.62f, 0.5f},
                                  {0.85f, 0.62f, 0.5f},
                                  {0.85f, 0.62f, 0.5f},
                                  {0.85f, 0.62f, 0.5f},
                                  {0.1f, 0.1f, 0.1f},
                                  {0.85f, 0.62f, 0.5f},
                                  {1, 1, 1},
                                  {1, 1, 1},
                                  {1, 1, 1},
                                  {1, 1, 1}};
  std::vector<int> mats;
  for (int slot : order) mats.push_back(w.doc.AddMaterial(BodyModel::SlotNames()[slot], colours[slot]));
  return mats;
}

void AddItems(Writer& w, int itemMaterialBase) {
  (void)itemMaterialBase;
  int kit = w.doc.AddMaterial("kit", {1, 1, 1});
  MeshBuilder socks(1);
  // These lie over the body's own socks: grown 1.1 against 1.06, and reaching up to 0.62 instead
  // of 0.46.
  for (float side : {-1.0f, 1.0f})
    socks.Loft(0, 12, 12,
               BodyShape::Leg(side, {0.075f, 0.62f}, 1.1f, side > 0 ? KitLayout::socksRight : KitLayout::socksLeft));
  w.Skinned("socks", socks, {0}, {kit});

  MeshBuilder gk(1), half(1);
  for (float side : {-1.0f, 1.0f}) {
    // A glove is the bare hand's surface grown outwards, with a cuff over the end of the forearm
    // and a thicker thumb, all in one slot.
    gk.Loft(0, 8, 12, BodyShape::Hand(side, 1.55f));
    gk.Loft(0, 4, 12, BodyShape::Arm(side, {0.66f, 0.73f}, 1.75f, kWhole));
    gk.Loft(0, 3, 8, BodyShape::Thumb(side, 1.7f));
    half.Loft(0, 3, 12, [side](float a, float r) {
      // Scaling along by 0.45 stops the glove partway down the hand, at reach 0.705 + 0.192 * 0.45
      // = 0.791, which leaves the fingers bare.
      auto s = BodyShape::Hand(side, 1.12f)(a * 0.45f, r);
      return s;
    });
  }
  w.Skinned("gkGloves", gk, {0}, {w.doc.AddMaterial("gkGloves", {0.9f, 0.9f, 0.2f})});
  w.Skinned("halfGloves", half, {0}, {w.doc.AddMaterial("halfGloves", {0.1f, 0.1f, 0.1f})});

  MeshBuilder band(1);
  // Left arm only. It lies within the sleeve's reach of 0.1 to 0.34, so it needs a growth above
  // the sleeve's 1.2 to show outside it.
  band.Loft(0, 2, 14, BodyShape::Arm(-1, {0.25f, 0.30f}, 1.32f, kWhole));
  w.Skinned("armband", band, {0}, {w.doc.AddMaterial("armband", {1, 0, 0})});

  int wrist = w.doc.AddMaterial("wristband", {1, 1, 1});
  for (float side : {-1.0f, 1.0f}) {
    int bone = Bone(side > 0 ? "RightLowerArm" : "LeftLowerArm");
    MeshBuilder ring(1);
    // The ring is built in the lower arm's space, so its node sits at the bone's origin without an
    // offset. Both wrists share one material.
    ring.Loft(0, 2, 12, Band(0.19f, 0.235f, 0.036f, Influence::One(0)));
    w.Rigid(side > 0 ? "wristband_R" : "wristband_L", w.bones[bone], Vector3(0), ring, wrist);
  }
}

// The quad floats 4 mm above y = 0 so that it does not coincide with a ground plane at that
// height. The material's alpha of 0.5 lets the ground show through.
void AddShadow(Writer& w, const std::string& name, float size) {
  MeshBuilder quad(1);
  quad.Loft(0, 1, 1, Ground(size, 0.004f));
  w.Rigid(name, w.root, Vector3(0), quad, w.doc.AddMaterial("shadow", {0, 0, 0, 0.5f}));
}

void AddMarkers(Writer& w) {
  for (float side : {-1.0f, 1.0f}) {
    const char* s = side > 0 ? "R" : "L";
    std::string hand = side > 0 ? "RightHand" : "LeftHand", foot = side > 0 ? "RightFoot" : "LeftFoot";
    // The same grip point that the referee's props use, mirrored by side.
    w.Marker(std::string("handPoint") + s, hand, {side * 0.775f, 1.425f, -0.015f});
    w.Marker(std::string("footPoint") + s, foot, {side * 0.1f, 0.0f, 0.05f});
    std::string f = side > 0 ? "RFPoint" : "LFPoint";
    w.Marker(f + "1", foot, {side * 0.1f, 0.035f, 0.2f});
    w.Marker(f + "2", foot, {side * 0.05f, 0.045f, 0.06f});
    w.Marker(f + "3", foot, {side * 0.1f, 0.045f, -0.075f});
  }
  // Above the head but tied to the chest, so that turning the head does not swing it.
  w.Marker("nameText", "Chest", {0, 2.12f, 0});
  // These two hang at the root and ignore the limbs' motion. Their height of 0.11 is the ball's
  // radius, the centre height of a ball resting on the ground.
  w.doc.AddNode("shotPoint", w.root, {0, 0.11f, 0.3f});
  w.doc.AddNode("dribblingPoint", w.root, {0, 0.11f, 0.5f});
  // Reach levels by limb: foot, knee, chest, head and the keeper's hands at full stretch.
  const char* limbs[] = {"Foot", "Knee", "Chest", "Head", "Hand"};
  // The first four bands meet end to end: 0.8 closes the knee's and opens the chest's. The hands'
  // band overlaps them all, from 0 to 2.35.
  const float lows[] = {0, 0.45f, 0.8f, 1.42f, 0}, highs[] = {0.45f, 0.8f, 1.42f, 1.95f, 2.35f};
  for (int i = 0; i < 5; ++i) {
    w.doc.AddNode(std::string("reach") + limbs[i] + "Min", w.root, {0, lows[i], 0.25f});
    w.doc.AddNode(std::string("reach") + limbs[i] + "Max", w.root, {0, highs[i], 0.25f});
  }
}

void AddRefereeHands(Writer& w) {
  int right = Bone("RightHand"), left = Bone("LeftHand");
  // One grip per hand, taken to bone space once. Every prop below is a child of the right hand at
  // gripR, so they occupy the same place, and nothing here chooses between them.
  Vector3 gripR = Local(right, {0.775f, 1.425f, -0.015f}), gripL = Local(left, {-0.775f, 1.425f, -0.015f});
  w.doc.AddNode("pivotR", w.bones[right], gripR);
  w.doc.AddNode("pivotL", w.bones[left], gripL);
  MeshBuilder flag(2);
  // The pole runs from z = -0.58 to 0.02 about the grip, so the hand holds it near one end; the
  // cloth fills z = -0.59 to -0.29 at the other.
  Box(flag, 0, {0, 0, -0.28f}, {0.007f, 0.007f, 0.3f});
  Box(flag, 1, {0, 0.13f, -0.44f}, {0.002f, 0.12f, 0.15f});
  int pole = w.doc.AddMaterial("flagPole", {0.2f, 0.2f, 0.2f}), cloth = w.doc.AddMaterial("flag", {1, 0.85f, 0.1f});
  int node = w.doc.AddNode("flag", w.bones[right], gripR);
  w.doc.SetMesh(node, w.doc.AddMesh("flag", flag.Primitives({0, 1}, {pole, cloth}, false)));
  MeshBuilder pipe(1), red(1), yellow(1);
  Box(pipe, 0, {0.02f, 0.0f, 0.0f}, {0.02f, 0.008f, 0.01f});
  // A card 0.1 long and 0.07 wide, starting 0.02 from the grip along the hand bone.
  Box(red, 0, {0.07f, 0.0f, 0.0f}, {0.05f, 0.0015f, 0.035f});
  Box(yellow, 0, {0.07f, 0.0f, 0.0f}, {0.05f, 0.0015f, 0.035f});
  w.Rigid("pipe", w.bones[right], gripR, pipe, w.doc.AddMaterial("pipe", {0.15f, 0.15f, 0.15f}));
  w.Rigid("redCard", w.bones[right], gripR, red, w.doc.AddMaterial("redCard", {0.85f, 0.05f, 0.05f}));
  w.Rigid("yellowCard", w.bones[right], gripR, yellow, w.doc.AddMaterial("yellowCard", {1, 0.85f, 0.05f}));
}

// The ball hangs on ballPoint, whose height equals its radius, so it touches y = 0. Its shadow
// hangs at the root instead and does not follow ballPoint.
void AddBall(Writer& w) {
  int point = w.doc.AddNode("ballPoint", w.root, {0.0f, 0.11f, 0.35f});
  MeshBuilder ball(1);
  ball.Loft(0, 12, 16, Sphere(Vector3(0), 0.11f));
  w.Rigid("ball", point, Vector3(0), ball, w.doc.AddMaterial("ball", {1, 1, 1}));
  AddShadow(w, "shadow_ball", 0.3f);
}
}  // namespace

// Indexed by Slot value, so a name must move whenever its enum entry does.
const std::vector<std::string>& BodyModel::SlotNames() {
  static const std::vector<std::string> names{"kit",  "legs", "arms",     "hands",    "skin",   "boots",
                                              "neck", "num",  "frontNum", "teamLogo", "kitLogo"};
  return names;
}

// The list for a lod drives the mesh's primitives, its materials and the "slots" extras together,
// so a change here stays consistent across all three. Each list must hold every slot exactly once.
// Lod 0 keeps the enum's order.
const std::vector<int>& BodyModel::SlotOrder(int lod) {
  static const std::vector<int> orders[] = {
      {Kit, Legs, Arms, Hands, Skin, Boots, Neck, Num, FrontNum, TeamLogo, KitLogo},
      {Kit, Arms, Hands, Boots, Num, Legs, Skin, FrontNum, KitLogo, TeamLogo, Neck},
      {Kit, Arms, Hands, Boots, Num, Skin, Legs, FrontNum, KitLogo, TeamLogo, Neck}};
  return orders[lod];
}

void BodyModel::AddTrunk(MeshBuilder& m, int lod, bool referee) {
  Detail d = LodDetail(lod);
  // A referee mesh has just three slots: 0 kit, 1 skin, 2 boots. The enum's Skin and Neck would be
  // out of its range.
  int skinSlot = referee ? 1 : Skin, neckSlot = referee ? 1 : Neck;
  // The minimum keeps a bend in the coarse bodies: 6 / 5 would leave a single ring at lod 2.
  m.Loft(Kit, std::max(2, d.trunkRings / 5), d.trunkSegments,
         BodyShape::Trunk({0.83f, 0.97f}, 1.0f, KitLayout::shorts));
  // Closes the bottom end (along = 0) with a centre 3 cm below the rim at 0.83.
  m.Cap(Kit, d.trunkSegments, 0, BodyShape::Trunk({0.83f, 0.97f}, 1.0f, KitLayout::shorts), {0, 0.8f, 0}, {0.5f, 0.2f});
  m.Loft(Kit, d.trunkRings, d.trunkSegments,
         BodyShape::Trunk({KitLayout::shirtBottom, KitLayout::shirtTop}, 1.035f, KitLayout::shirt));
  m.Loft(neckSlot, std::max(1, d.limbRings / 4), d.limbSegments, BodyShape::Neck({1.44f, 1.545f}, 1.0f));
  // Starts at 1.53, below the neck part's end at 1.545, and is slightly thinner, so the two
  // overlap without a gap or coinciding surfaces.
  m.Loft(skinSlot, std::max(1, d.limbRings / 4), d.limbSegments, BodyShape::Neck({1.53f, 1.66f}, 0.985f));
}

void BodyModel::AddArms(MeshBuilder& m, int lod, bool referee) {
  Detail d = LodDetail(lod);
  int arms = referee ? 1 : Arms, hands = referee ? 1 : Hands;
  for (float side : {-1.0f, 1.0f}) {
    const auto& sleeve = side > 0 ? KitLayout::sleeveRight : KitLayout::sleeveLeft;
    m.Loft(Kit, std::max(2, d.limbRings / 2), d.limbSegments, BodyShape::Arm(side, {0.1f, 0.34f}, 1.2f, sleeve));
    // The arm begins at 0.28, inside a sleeve that ends at 0.34, so its open inner end stays
    // hidden.
    m.Loft(arms, d.limbRings, d.limbSegments, BodyShape::Arm(side, {0.28f, 0.715f}, 1.0f, kWhole));
    m.Loft(hands, d.handRings, d.handSegments, BodyShape::Hand(side, 1.0f));
    // Closes the fingertips, with the centre 2 mm beyond the hand's end at 0.897.
    m.Cap(hands, d.handSegments, 1, BodyShape::Hand(side, 1.0f), {side * 0.899f, 1.445f, -0.02f}, {0.5f, 1});
    // Two segments fewer than the hand, but at least four: 10 gives 8, while 4 would give 2 and is
    // raised to 4.
    m.Loft(hands, std::max(1, d.handRings / 2), std::max(4, d.handSegments - 2), BodyShape::Thumb(side, 1.0f));
  }
}

void BodyModel::AddLegs(MeshBuilder& m, int lod, bool referee) {
  Detail d = LodDetail(lod);
  int legs = referee ? 1 : Legs, boots = referee ? 2 : Boots;
  for (float side : {-1.0f, 1.0f}) {
    const auto& shorts = side > 0 ? KitLayout::shortsRight : KitLayout::shortsLeft;
    const auto& socks = side > 0 ? KitLayout::socksRight : KitLayout::socksLeft;
    // Shorts, leg and socks overlap in height (0.69 to 0.74 and 0.4 to 0.46), and the cloth is
    // grown beyond the skin, so the leg's open ends stay covered.
    m.Loft(Kit, std::max(2, d.limbRings / 2), d.limbSegments, BodyShape::Leg(side, {0.69f, 0.915f}, 1.14f, shorts));
    m.Loft(legs, d.limbRings, d.limbSegments, BodyShape::Leg(side, {0.4f, 0.74f}, 1.0f, kWhole));
    m.Loft(Kit, d.limbRings, d.limbSegments, BodyShape::Leg(side, {0.075f, 0.46f}, 1.06f, socks));
    m.Loft(boots, d.limbRings, d.limbSegments, BodyShape::Boot(side));
    // Toe and heel are closed by separate caps, each centred 2 mm beyond the boot's end.
    m.Cap(boots, d.limbSegments, 1, BodyShape::Boot(side), {side * 0.1f, 0.012f, 0.207f}, {0.5f, 1});
    m.Cap(boots, d.limbSegments, 0, BodyShape::Boot(side), {side * 0.1f, 0.04f, -0.08f}, {0.5f, 0});
  }
}

// Uses slots from 7 up, so it must not be given a referee mesh. The first two arguments of a patch
// are turns around the trunk: 0 is the middle of the back and 0.5 the middle of the chest. The
// finer grid at lod 0 follows the trunk's curve more closely.
void BodyModel::AddPatches(MeshBuilder& m, int lod) {
  int rings = lod == 0 ? 4 : 1, segments = lod == 0 ? 6 : 2;
  m.Loft(Num, rings, segments, BodyShape::TrunkPatch(-0.085f, 0.085f, {1.12f, 1.36f}, 0.006f, false));
  m.Loft(FrontNum, rings, segments, BodyShape::TrunkPatch(0.455f, 0.545f, {1.17f, 1.27f}, 0.006f, true));
  m.Loft(TeamLogo, 1, segments, BodyShape::TrunkPatch(0.565f, 0.615f, {1.32f, 1.38f}, 0.006f, true));
  m.Loft(KitLogo, 1, segments, BodyShape::TrunkPatch(0.385f, 0.435f, {1.32f, 1.38f}, 0.006f, true));
}

MeshBuilder BodyModel::BodyMesh(int lod, bool referee) {
  MeshBuilder m(referee ? 3 : SlotCount);
  AddTrunk(m, lod, referee);
  AddArms(m, lod, referee);
  AddLegs(m, lod, referee);
  if (!referee) AddPatches(m, lod);
  return m;
}

// The kinds differ in their parts: the player has three bodies, the others one; player and model
// get items and markers; the referee gets wristbands and hand props.
std::vector<std::uint8_t> BodyModel::Build(Kind kind) {
  static const char* names[] = {"player", "model", "referee"};
  Writer w(names[static_cast<int>(kind)]);
  if (kind == Kind::Referee) {
    // The order must match the slot numbers that the Add methods use for a referee: 0 kit, 1 skin,
    // 2 boots.
    std::vector<int> mats{w.doc.AddMaterial("kit", {1, 1, 1}), w.doc.AddMaterial("skin", {0.85f, 0.62f, 0.5f}),
                          w.doc.AddMaterial("boots", {0.08f, 0.08f, 0.08f})};
    w.Skinned("body", BodyMesh(0, true), {0, 1, 2}, mats, {{"slots", {"kit", "skin", "boots"}}});
  } else {
    int lods = kind == Kind::Player ? 3 : 1;
    for (int lod = 0; lod < lods; ++lod) {
      platform::Json slots = platform::Json::array();
      for (int s : SlotOrder(lod)) slots.push_back(SlotNames()[s]);
      // Lod 0 is "body", lod 1 "body2" and lod 2 "body3". The "slots" extras name the slot behind
      // each material index.
      w.Skinned(lod == 0 ? "body" : "body" + std::to_string(lod + 1), BodyMesh(lod, false), SlotOrder(lod),
                Materials(w, SlotOrder(lod)), {{"slots", slots}});
    }
  }
  AddShadow(w, "shadow", 0.9f);
  if (kind == Kind::Referee) {
    int wrist = w.doc.AddMaterial("wristband", {1, 1, 1});
    for (float side : {-1.0f, 1.0f}) {
      MeshBuilder ring(1);
      ring.Loft(0, 2, 12, Band(0.19f, 0.235f, 0.036f, Influence::One(0)));
      w.Rigid(side > 0 ? "wristband_R" : "wristband_L", w.bones[Bone(side > 0 ? "RightLowerArm" : "LeftLowerArm")],
              Vector3(0), ring, wrist);
    }
    AddRefereeHands(w);
  } else {
    AddItems(w, 0);
    AddMarkers(w);
    if (kind == Kind::Model)
      AddBall(w);
    else
      w.doc.AddNode("ballPoint", w.root, {0.0f, 0.11f, 0.35f});
  }
  return w.doc.Glb();
}

}  // namespace bodygen
