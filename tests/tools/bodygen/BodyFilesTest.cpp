/*
 * Checks the generated glTF bodies, heads and clips against what the game looks for in them by
 * name, order and size. The fixture's File loads a model once and keeps it for the tests that
 * follow, and Clips does the same for the manifest. The first tests cover skeleton, material
 * slots, attached parts, skin weights and heads. The later ones read animation samplers and
 * compare their length and root travel with the manifest, so that the clip files and clips.json
 * cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "GltfFile.h"
#include "platform/Math.h"

namespace bodygen_test {

namespace {
using platform::Vector3;
const std::string kContent = std::string(TOUCHLINE_TEST_DATA) + "/../../content/";

// The 25 bones looked for by exact name in the first skin of all three models.
const std::vector<std::string> kBones{
    "Hips",          "Spine",         "Chest",        "UpperChest",   "Neck",         "Head",     "LeftEye",
    "RightEye",      "Jaw",           "LeftShoulder", "LeftUpperArm", "LeftLowerArm", "LeftHand", "RightShoulder",
    "RightUpperArm", "RightLowerArm", "RightHand",    "LeftUpperLeg", "LeftLowerLeg", "LeftFoot", "LeftToes",
    "RightUpperLeg", "RightLowerLeg", "RightFoot",    "RightToes"};

// The slot behind each material index of the three bodies, as PMat, PMat2 and PMat3 number them.
const std::map<std::string, std::vector<std::string>> kSlotOrders{
    {"body", {"kit", "legs", "arms", "hands", "skin", "boots", "neck", "num", "frontNum", "teamLogo", "kitLogo"}},
    {"body2", {"kit", "arms", "hands", "boots", "num", "legs", "skin", "frontNum", "kitLogo", "teamLogo", "neck"}},
    {"body3", {"kit", "arms", "hands", "boots", "num", "skin", "legs", "frontNum", "kitLogo", "teamLogo", "neck"}}};

class BodyFiles : public ::testing::Test {
 protected:
  // The map is static because googletest makes a new fixture object for every test. Returned
  // references stay valid as more files are added, since std::map does not move its elements. A
  // file that fails to load is stored as an empty GltfFile: the error is reported once, and later
  // callers get the empty file.
  static const GltfFile& File(const std::string& name) {
    static std::map<std::string, GltfFile> files;
    auto it = files.find(name);
    if (it == files.end()) {
      std::string error;
      auto f = GltfFile::Load(kContent + "models/" + name, error);
      // ASSERT returns from the function without a value, so it cannot be used in one that returns
      // a reference.
      EXPECT_TRUE(f.has_value()) << name << ": " << error;
      it = files.emplace(name, f ? std::move(*f) : GltfFile{}).first;
    }
    return it->second;
  }
  static const nlohmann::json& Clips() {
    static const nlohmann::json j = [] {
      std::ifstream in(kContent + "models/clips.json");
      return nlohmann::json::parse(in, nullptr, false);
    }();
    return j;
  }
};

TEST_F(BodyFiles, EveryModelHasTheHumanoidBonesInItsSkin) {
  for (const char* name : {"player.glb", "model.glb", "referee.glb"}) {
    const GltfFile& f = File(name);
    ASSERT_FALSE(f.model().skins.empty()) << name;
    std::set<std::string> joints;
    // A skin lists its joints as node indices; they are turned into names so that the order of the
    // joints does not matter.
    for (int j : f.model().skins[0].joints) joints.insert(f.NodeName(j));
    for (const auto& bone : kBones) EXPECT_TRUE(joints.count(bone)) << name << " lacks " << bone;
    // Hips must hang directly under Root, the node whose translation the root motion tests below
    // read.
    EXPECT_EQ(f.NodeName(f.Parent(f.Node("Hips"))), "Root") << name;
  }
}

TEST_F(BodyFiles, TheThreeBodiesCarryTheElevenSlotsInTheirOrders) {
  const GltfFile& f = File("player.glb");
  for (const auto& [body, slots] : kSlotOrders) {
    int node = f.Node(body);
    ASSERT_GE(node, 0) << body;
    const auto& mesh = f.model().meshes[f.model().nodes[node].mesh];
    // The primitives are compared by position with the slot list, so the sizes must agree before
    // the loop indexes both.
    ASSERT_EQ(mesh.primitives.size(), slots.size()) << body;
    for (size_t i = 0; i < slots.size(); ++i) {
      // The position decides the slot: the second primitive is "legs" in body but "arms" in body2
      // and body3. A reordered export would put materials on the wrong parts, even with all eleven
      // present.
      EXPECT_EQ(f.model().materials[mesh.primitives[i].material].name, slots[i]) << body << " slot " << i;
      EXPECT_GT(f.model().accessors[mesh.primitives[i].indices].count, 0u) << body << " slot " << i;
    }
    // The three bodies share skin 0, the one whose bones the test above checks.
    EXPECT_EQ(f.model().nodes[node].skin, 0) << body;
  }
  // Node gives -1 for a name the file does not have.
  EXPECT_EQ(File("model.glb").Node("body2"), -1) << "the menu model shows one body";
  const auto& referee = File("referee.glb");
  const auto& mesh = referee.model().meshes[referee.model().nodes[referee.Node("body")].mesh];
  EXPECT_EQ(referee.model().materials[mesh.primitives[0].material].name, "kit");
  EXPECT_EQ(referee.model().materials[mesh.primitives[1].material].name, "skin");
}

TEST_F(BodyFiles, PartsAndMarkersHangWhereTheyAreLookedFor) {
  // The parent matters as much as the node itself, because a node moves with its parent:
  // wristband_L has to hang under LeftLowerArm to follow the arm.
  struct Case {
    const char* file;
    const char* node;
    const char* parent;
  };
  const Case cases[] = {{"player.glb", "body", ""},
                        {"player.glb", "shadow", ""},
                        {"player.glb", "socks", ""},
                        {"player.glb", "gkGloves", ""},
                        {"player.glb", "halfGloves", ""},
                        {"player.glb", "armband", ""},
                        {"player.glb", "wristband_L", "LeftLowerArm"},
                        {"player.glb", "wristband_R", "RightLowerArm"},
                        {"player.glb", "nameText", "Chest"},
                        {"player.glb", "handPointL", "LeftHand"},
                        {"player.glb", "handPointR", "RightHand"},
                        {"player.glb", "footPointL", "LeftFoot"},
                        {"player.glb", "footPointR", "RightFoot"},
                        {"player.glb", "LFPoint1", "LeftFoot"},
                        {"player.glb", "LFPoint3", "LeftFoot"},
                        {"player.glb", "RFPoint2", "RightFoot"},
                        {"player.glb", "shotPoint", ""},
                        {"player.glb", "ballPoint", ""},
                        {"player.glb", "dribblingPoint", ""},
                        {"player.glb", "reachHandMax", ""},
                        {"model.glb", "ball", "ballPoint"},
                        {"model.glb", "shadow_ball", ""},
                        {"model.glb", "nameText", "Chest"},
                        {"referee.glb", "flag", "RightHand"},
                        {"referee.glb", "pipe", "RightHand"},
                        {"referee.glb", "redCard", "RightHand"},
                        {"referee.glb", "yellowCard", "RightHand"},
                        {"referee.glb", "pivotL", "LeftHand"},
                        {"referee.glb", "pivotR", "RightHand"},
                        {"referee.glb", "shadow", ""},
                        {"referee.glb", "wristband_L", "LeftLowerArm"}};
  for (const auto& c : cases) {
    const GltfFile& f = File(c.file);
    int node = f.Node(c.node);
    // Ends the test before a node that was not found is used to look up its parent.
    ASSERT_GE(node, 0) << c.file << " lacks " << c.node;
    EXPECT_EQ(f.NodeName(f.Parent(node)), c.parent) << c.file << " " << c.node;
  }
}

TEST_F(BodyFiles, SkinWeightsAreWholeAndTheBodyStandsOnTheGround) {
  const GltfFile& f = File("player.glb");
  size_t joints = f.model().skins[0].joints.size();
  for (const char* body : {"body", "body2", "body3"}) {
    // Start beyond any real height and the wrong way round, so that the first primitive sets both.
    float low = 1e9f, high = -1e9f;
    for (const auto& p : f.model().meshes[f.model().nodes[f.Node(body)].mesh].primitives) {
      auto weights = f.Floats(p.attributes.at("WEIGHTS_0"));
      auto bones = f.Ints(p.attributes.at("JOINTS_0"));
      // Weights and joint indices are flat arrays with four entries a vertex, so vertex 2 occupies
      // 8 to 11.
      for (size_t v = 0; v + 3 < weights.size(); v += 4) {
        float sum = weights[v] + weights[v + 1] + weights[v + 2] + weights[v + 3];
        // The weights of a vertex must add up to 1; another sum would scale the skinned vertex
        // towards or away from the origin.
        ASSERT_NEAR(sum, 1.0f, 1e-4f) << body;
        // A joint index points into the skin's joint list, so it must be below its size. The cast
        // makes a negative index huge, which fails as well.
        for (int k = 0; k < 4; ++k) ASSERT_LT(static_cast<size_t>(bones[v + k]), joints) << body;
      }
      // The position accessor carries its own minimum and maximum, so the height (component 1, y)
      // is known without reading the vertices.
      const auto& pos = f.model().accessors[p.attributes.at("POSITION")];
      low = std::min(low, static_cast<float>(pos.minValues[1]));
      high = std::max(high, static_cast<float>(pos.maxValues[1]));
    }
    // Taken over all primitives of the body, since the lowest and highest points lie in different
    // slots.
    EXPECT_NEAR(low, 0.0f, 0.005f) << body << " boots on the ground";
    EXPECT_GT(high, 1.55f) << body;
    EXPECT_LT(high, 1.7f) << body << " the neck ends under the head";
  }
}

TEST_F(BodyFiles, HeadsCarryTheHairStylesEyelidsAndTheBlink) {
  for (const char* name : {"head1.glb", "head2.glb"}) {
    const GltfFile& f = File(name);
    int root = f.model().scenes[0].nodes[0];
    // The fifteen hair nodes, h1 to h15, must sit directly under the scene's first root node, and
    // so must the eyelids.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.Parent(f.Node("h" + std::to_string(i))), root) << name << " h" << i;
    EXPECT_EQ(f.Parent(f.Node("eyelids")), root) << name;
    const auto* blink = f.Animation("blink");
    ASSERT_NE(blink, nullptr) << name;
    bool lids = false;
    // One channel that scales the eyelids is enough; the other channels of the blink may drive
    // whatever they like.
    for (const auto& c : blink->channels) lids |= f.NodeName(c.target_node) == "eyelids" && c.target_path == "scale";
    EXPECT_TRUE(lids) << name;
  }
}

TEST_F(BodyFiles, EveryClipOfTheManifestIsInItsFileWithItsLength) {
  ASSERT_TRUE(Clips().is_object());
  // Keeps a nearly empty manifest from passing, as the loop below would then have little or
  // nothing to check.
  ASSERT_GT(Clips()["clips"].size(), 100u);
  for (const auto& c : Clips()["clips"]) {
    std::string file = c["file"];
    // The manifest's path starts with "models/", which File adds itself, so it is cut off:
    // "models/clips_locomotion.glb" becomes "clips_locomotion.glb".
    const GltfFile& f = File(file.substr(std::string("models/").size()));
    const auto* a = f.Animation(c["name"]);
    ASSERT_NE(a, nullptr) << c["name"] << " in " << file;
    // The key times of the first sampler speak for the clip: the last one is its length, and their
    // number is its frame count.
    auto times = f.Floats(a->samplers[0].input);
    EXPECT_NEAR(times.back(), c["length"].get<float>(), 1e-5f) << c["name"];
    EXPECT_EQ(times.size(), c["frames"].get<size_t>()) << c["name"];
  }
}

TEST_F(BodyFiles, RootMotionOfAClipMovesTheRootAsFarAsTheManifestSays) {
  const GltfFile& f = File("clips_locomotion.glb");
  for (const auto& c : Clips()["clips"]) {
    // Two clips are compared here, one running and one turning.
    if (c["name"] != "Loco_Run" && c["name"] != "Loco_TurnLeft") continue;
    const auto* a = f.Animation(c["name"]);
    ASSERT_NE(a, nullptr);
    for (const auto& ch : a->channels) {
      if (f.NodeName(ch.target_node) != "Root" || ch.target_path != "translation") continue;
      auto v = f.Floats(a->samplers[ch.sampler].output);
      // The output holds three floats a key, so the last key starts three from the end: with 31
      // keys there are 93 values and it starts at 90.
      size_t last = v.size() - 3;
      // The difference between last and first key is compared, so a clip need not start at the
      // origin.
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(v[last + k] - v[k], c["rootTravel"][k].get<float>(), 1e-4f) << c["name"];
    }
    EXPECT_TRUE(c["rootMotion"].get<bool>());
  }
  // Speed is forward travel (z) over length: a walk of 1.2 s would have to cover 1.8 m, within the
  // tolerance.
  for (const auto& c : Clips()["clips"])
    if (c["name"] == "Loco_Walk")
      EXPECT_NEAR(c["rootTravel"][2].get<float>() / c["length"].get<float>(), 1.5f, 0.05f) << "walking at 1.5 m/s";
}

// Each locomotion clip carries the root the way its name says, at its speed, and the manifest
// says the same: the sideways clips to his right (+x) and to his left (-x), the back clips
// behind him (-z).
TEST_F(BodyFiles, LocomotionClipsTravelTheWayTheirNamesSay) {
  const struct {
    const char* file;
    const char* clip;
    Vector3 direction;
    float speed;
  } cases[] = {{"clips_locomotion.glb", "Loco_Walk", {0, 0, 1}, 1.5f},
               {"clips_locomotion.glb", "Loco_WalkBack", {0, 0, -1}, 1.4f},
               {"clips_locomotion.glb", "Loco_JogBack", {0, 0, -1}, 2.8f},
               {"clips_locomotion.glb", "Loco_WalkRight", {1, 0, 0}, 1.3f},
               {"clips_locomotion.glb", "Loco_WalkLeft", {-1, 0, 0}, 1.3f},
               {"clips_locomotion.glb", "Loco_JogRight", {1, 0, 0}, 2.8f},
               {"clips_locomotion.glb", "Loco_JogLeft", {-1, 0, 0}, 2.8f},
               {"clips_officials.glb", "Ref_SideRight", {1, 0, 0}, 2.8f},
               {"clips_officials.glb", "Ref_SideLeft", {-1, 0, 0}, 2.8f}};
  for (const auto& c : cases) {
    const GltfFile& f = File(c.file);
    const auto* a = f.Animation(c.clip);
    ASSERT_NE(a, nullptr) << c.clip;
    Vector3 travel(0);
    // Stays 0 when the clip has no translation channel for Root. The ASSERT_GT after the loop then
    // stops the test before a zero travel is normalized.
    float length = 0;
    for (const auto& ch : a->channels) {
      if (f.NodeName(ch.target_node) != "Root" || ch.target_path != "translation") continue;
      auto v = f.Floats(a->samplers[ch.sampler].output);
      size_t last = v.size() - 3;
      travel = Vector3(v[last], v[last + 1], v[last + 2]) - Vector3(v[0], v[1], v[2]);
      length = f.Floats(a->samplers[ch.sampler].input).back();
    }
    ASSERT_GT(length, 0) << c.clip << " moves its root";
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 allows
    // about 8 degrees off the named direction. A clip exported with its sides swapped gives about
    // -1.
    EXPECT_GT(glm::dot(glm::normalize(travel), c.direction), 0.99f) << c.clip;
    // Distance over time: a 1 s Loco_WalkLeft has to end about 1.3 m along -x.
    EXPECT_NEAR(glm::length(travel) / length, c.speed, 0.05f) << c.clip;
    // Compares the manifest with the travel measured from the file, component by component, so a
    // wrong sign in either shows up.
    for (const auto& m : Clips()["clips"])
      if (m["name"] == c.clip)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(m["rootTravel"][k].get<float>(), travel[k], 1e-4f) << c.clip;
  }
}

}  // namespace
}  // namespace bodygen_test
