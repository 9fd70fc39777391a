/*
 * Loads glTF models from a body document built in memory and checks both what a good one yields
 * and how a broken one is turned down. Tests take a GltfBuilder from TestBody::Build, change its
 * doc or append buffer data, and serialise it as JSON text or GLB afterwards, since later edits
 * would not reach the bytes. A rejected model comes back null with its reason on stderr, so
 * failure tests capture that stream around the load. GoogleTest allows one stderr capture at a
 * time, so each has to be closed with GetCapturedStderr before another begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "TestBody.h"
#include "platform/Engine.h"
#include "platform/GltfReader.h"
#include "platform/ImageCodec.h"
#include "platform/MeshRenderer.h"
#include "platform/Model.h"
#include "platform/SkinnedMeshRenderer.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Loads bytes and returns the model with what was logged on the way.
std::shared_ptr<Model> LoadLogged(const std::vector<std::uint8_t>& bytes, std::string& log) {
  // The capture spans the parse alone, and its text replaces whatever log held, so one string can
  // serve several loads in a row.
  testing::internal::CaptureStderr();
  auto model = Model::FromBytes(bytes, "test.gltf");
  log = testing::internal::GetCapturedStderr();
  return model;
}

// An ASSERT in here returns from this helper, not from the calling test. Sizes are asserted ahead
// of the indexing that depends on them, so a short list ends the check instead of being read past
// its end.
void ExpectBody(const Model& m) {
  ASSERT_EQ(m.nodes().size(), 7u);
  EXPECT_EQ(m.nodes()[TestBody::Head].name, "Head");
  EXPECT_EQ(m.nodes()[TestBody::Head].parent, TestBody::Spine);
  EXPECT_EQ(m.nodes()[TestBody::Hips].children, (std::vector<int>{TestBody::Spine, TestBody::LeftUpperLeg}));
  EXPECT_FLOAT_EQ(m.nodes()[TestBody::Hips].pose.position.y, 1.0f);
  // Body and Ball are roots beside the skeleton, so the skinned mesh is not a child of the bones
  // that move it.
  EXPECT_EQ(m.roots(), (std::vector<int>{TestBody::Root, TestBody::Body, TestBody::Ball}));

  const Model::Node& body = m.nodes()[TestBody::Body];
  ASSERT_TRUE(body.skinnedMesh);
  // The order of this list is the numbering that vertices and bind poses use: Head stands third,
  // which is why the checks below look for bone 2.
  EXPECT_EQ(body.joints, (std::vector<int>{TestBody::Hips, TestBody::Spine, TestBody::Head, TestBody::LeftUpperLeg}));
  EXPECT_EQ(body.skinnedMesh->boneCount(), 4);
  EXPECT_EQ(body.skinnedMesh->submeshes.size(), 2u);
  // Both primitives are merged into one vertex array of 8 + 8, so the second primitive's vertices
  // begin at index 8.
  EXPECT_EQ(body.skinnedMesh->positions.size(), 16u);
  // The head box's vertices follow the Head joint; the inverse bind undoes its rest position.
  EXPECT_EQ(body.skinnedMesh->boneIndices[8][0], 2);
  Vector4 rest = body.skinnedMesh->bindposes[2] * Vector4(0, 1.7f, 0, 1);
  EXPECT_NEAR(rest.y, 0.0f, 1e-5f);
  ASSERT_EQ(body.slotMaterials.size(), 2u);
  EXPECT_EQ(m.materials()[body.slotMaterials[1]]->name, "Skin");
  EXPECT_FLOAT_EQ(m.materials()[body.slotMaterials[0]]->color().r, 0.9f);
  ASSERT_EQ(m.nodes()[TestBody::Ball].parts.size(), 1u);
  EXPECT_EQ(m.nodes()[TestBody::Ball].parts[0].mesh->indices.size(), 36u);

  auto kick = m.FindClip("Kick");
  ASSERT_TRUE(kick);
  EXPECT_FLOAT_EQ(kick->length(), 1.0f);
  ASSERT_EQ(kick->events().size(), 1u);
  EXPECT_EQ(kick->events()[0].name, "Contact");
  EXPECT_EQ(kick->events()[0].intParameter, 7);
  EXPECT_TRUE(m.FindClip("Walk")->loop);
  EXPECT_FALSE(kick->loop);
  int leg = kick->FindTrack("LeftUpperLeg");
  ASSERT_GE(leg, 0);
  Quaternion q = kick->SampleRotation(kick->tracks()[leg].rotation, 0.4f);
  EXPECT_NEAR(Rotations::Angle(q, Rotations::Identity()), 60.0f, 0.01f);
}

TEST(ModelTest, ReadsTreeSkinMaterialsAndClipsFromTextAndBinary) {
  GltfBuilder b = TestBody::Build();
  std::string log;
  auto text = LoadLogged(Bytes(b.Text()), log);
  ASSERT_TRUE(text) << log;
  ExpectBody(*text);
  auto binary = LoadLogged(b.Glb(), log);
  ASSERT_TRUE(binary) << log;
  ExpectBody(*binary);
}

TEST(ModelTest, ReadsBuffersBesideTheFileFromContent) {
  TestEngine engine;
  GltfBuilder b = TestBody::Build();
  // With a uri in place of embedded data the reader has to fetch the bytes itself. The name is
  // relative to the model's folder, so body.bin is looked up as models/body.bin.
  b.doc["buffers"] = {{{"byteLength", b.buffer.size()}, {"uri", "body.bin"}}};
  engine.content.Write("models/body.gltf", b.doc.dump());
  engine.content.Write("models/body.bin", std::string(b.buffer.begin(), b.buffer.end()));
  auto model = Model::Load("models/body.gltf");
  ASSERT_TRUE(model);
  EXPECT_EQ(Model::Load("models/body.gltf"), model);  // shared
  EXPECT_TRUE(Model::LoadClip("models/body.gltf#Wave"));
  // Both failing loads run inside one capture, so their two messages are looked for in the same
  // text.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Model::LoadClip("models/body.gltf#Dance"));
  EXPECT_FALSE(Model::Load("models/none.glb"));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("no clip \"Dance\""), std::string::npos);
  EXPECT_NE(log.find("model file missing: models/none.glb"), std::string::npos);
}

TEST(ModelTest, InstancesAreSceneObjectsWithRenderersOnTheirBones) {
  TestEngine engine;
  // The instance takes its name from the last part of this path without the extension:
  // models/figure.gltf gives figure.
  auto model = Model::FromBytes(Bytes(TestBody::Build().Text()), "models/figure.gltf");
  ASSERT_TRUE(model);
  SceneObject* a = model->Instantiate();
  SceneObject* b = model->Instantiate();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "figure");
  Transform* head = a->transform().Find("Root/Hips/Spine/Head");
  ASSERT_TRUE(head);
  EXPECT_NEAR(head->position().y, 1.7f, 1e-5f);

  auto* skinned = a->transform().Find("Body")->object().GetComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(skinned);
  EXPECT_TRUE(skinned->isActiveAndEnabled());
  EXPECT_EQ(skinned->boneCount(), 4);
  // Bone 2 must be the Transform found in this very instance. With two figures in the scene, a
  // bone bound to the other copy would leave this mesh still while its skeleton moves.
  EXPECT_EQ(skinned->bone(2), head);
  EXPECT_EQ(skinned->materials.size(), 2u);
  // The bounds follow the bones: moving the head moves the top of the box.
  EXPECT_NEAR(skinned->bounds().max().y, 1.9f, 1e-4f);
  // The spine is at 1.3, so a local height of 1.4 puts the head at 2.7, and the box reaches 0.2
  // above it: 2.9. No frame runs in between, so the bounds have to be worked out from the bones
  // when asked for.
  head->SetLocalPosition({0, 1.4f, 0});
  EXPECT_NEAR(skinned->bounds().max().y, 2.9f, 1e-4f);

  auto* ball = a->transform().Find("Ball")->object().GetComponent<MeshRenderer>();
  ASSERT_TRUE(ball);
  // Instances share the loaded mesh by pointer, so a change made to it through one figure would
  // show in the other.
  EXPECT_EQ(ball->mesh, b->transform().Find("Ball")->object().GetComponent<MeshRenderer>()->mesh);
}

TEST(ModelTest, TexturesComeFromEmbeddedImagesTheRightWayUp) {
  // A 1 × 2 image, red over blue; glTF texture coordinates count from the image's top.
  ImageCodec::Pixels image{1, 2, {0, 0, 255, 255, 255, 0, 0, 255}};  // bottom row first
  std::vector<std::uint8_t> png = ImageCodec::EncodePNG(image);
  GltfBuilder b = TestBody::Build();
  // View appends the PNG to the builder's buffer and returns the index of its view, so the image
  // travels inside the GLB.
  b.doc["images"] = {{{"bufferView", b.View(png.data(), png.size())}, {"mimeType", "image/png"}}};
  b.doc["textures"] = {{{"source", 0}}};
  b.doc["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
  // Every vertex of the first primitive at the image's top left.
  b.doc["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"] = b.Floats(std::vector<float>(16, 0.0f), "VEC2", 8);
  std::string log;
  auto model = LoadLogged(b.Glb(), log);
  ASSERT_TRUE(model) << log;
  auto texture = model->materials()[0]->mainTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->height(), 2);
  const auto& mesh = *model->nodes()[TestBody::Body].skinnedMesh;
  // Loaded coordinate and loaded texture are tested together: were one of them turned over without
  // the other, this corner would land on the blue row.
  Color c = texture->GetPixelBilinear(mesh.uvs[0].x, mesh.uvs[0].y);
  EXPECT_GT(c.r, 0.9f);
  EXPECT_LT(c.b, 0.1f);
  EXPECT_EQ(mesh.uvs[8], Vector2(0));  // the second primitive had none
}

// One broken input. bytes is a function, so a document is built when its case runs; message is a
// fragment the log has to contain, not the whole line.
struct Damage {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
  const char* message;
};

// harm runs before the text is made, so it may also append buffer data through Floats, Ints or
// Shorts and point the document at the accessor index they return.
std::vector<std::uint8_t> Damaged(const std::function<void(GltfBuilder&)>& harm) {
  GltfBuilder b = TestBody::Build();
  harm(b);
  return Bytes(b.Text());
}

TEST(ModelTest, DamagedFilesGiveNullAndSayWhy) {
  using B = GltfBuilder;
  std::vector<Damage> cases = {
      {"not glTF", [] { return Bytes("hello"); }, "is damaged"},
      {"empty", [] { return std::vector<std::uint8_t>(); }, "empty"},
      {"truncated GLB",
       [] {
         auto glb = TestBody::Build().Glb();
         // The GLB header states the total length, which half the bytes contradict.
         glb.resize(glb.size() / 2);
         return glb;
       },
       "is damaged"},
      {"accessor past its view", [] { return Damaged([](B& b) { b.doc["accessors"][0]["count"] = 100000; }); },
       "reaches past"},
      {"view past its buffer",
       [] { return Damaged([](B& b) { b.doc["bufferViews"][0]["byteOffset"] = 1 << 30; }); }, "is damaged"},
      {"child out of range", [] { return Damaged([](B& b) { b.doc["nodes"][2]["children"].push_back(99); }); },
       "child out of range"},
      {"two parents", [] { return Damaged([](B& b) { b.doc["nodes"][0]["children"].push_back(3); }); },
       "two parents"},
      {"cycle",
       [] {
         // Node 3 gets its ancestor, node 1, as a child, closing a ring. Node 0 gives up its
         // children so that node 1 keeps a single parent; otherwise the two-parents check could
         // answer first.
         return Damaged([](B& b) {
           b.doc["nodes"][3]["children"] = {1};
           b.doc["scenes"][0]["nodes"] = {5, 6};
           b.doc["nodes"][0].erase("children");
         });
       },
       "cycle"},
      {"joint out of range", [] { return Damaged([](B& b) { b.doc["skins"][0]["joints"][1] = 40; }); },
       "joint out of range"},
      {"too many joints",
       [] {
         return Damaged([](B& b) {
           auto& joints = b.doc["skins"][0]["joints"];
           while (joints.size() < 65) joints.push_back(1);
         });
       },
       "65 joints"},
      {"index past the vertices",
       [] {
         return Damaged([](B& b) {
           auto& prim = b.doc["meshes"][0]["primitives"][0];
           // The primitive has 8 vertices, so 0 and 1 are good and 99 is the index that has to be
           // caught.
           prim["indices"] = b.Ints({0, 1, 99});
         });
       },
       "index points past"},
      {"vertex with a joint the skin lacks",
       [] {
         return Damaged([](B& b) {
           auto& prim = b.doc["meshes"][0]["primitives"][0];
           // 32 values are four joints for each of 8 vertices. The skin has 4 joints, so index 9
           // names none of them.
           prim["attributes"]["JOINTS_0"] = b.Shorts(std::vector<std::uint16_t>(32, 9), "VEC4", 8);
         });
       },
       "joint the skin lacks"},
      {"key times going back",
       [] {
         return Damaged([](B& b) {
           auto& sampler = b.doc["animations"][0]["samplers"][0];
           sampler["input"] = b.Floats({1, 0}, "SCALAR", 2);
         });
       },
       "increasing"},
      {"rotation keys of three",
       [] {
         return Damaged([](B& b) {
           auto& sampler = b.doc["animations"][0]["samplers"][0];
           // Two keys of three numbers match the key count but not the type, since a rotation is a
           // quaternion of four.
           sampler["output"] = b.Floats({0, 0, 0, 0, 0, 0}, "VEC3", 2);
         });
       },
       "wrong type"},
      {"sparse accessor",
       [] { return Damaged([](B& b) { b.doc["accessors"][0]["sparse"] = {{"count", 1}, {"indices", {{"bufferView", 0}, {"componentType", 5125}}}, {"values", {{"bufferView", 0}}}}; }); },
       "sparse"},
      {"buffer file missing",
       [] {
         GltfBuilder b = TestBody::Build();
         b.doc["buffers"] = {{{"byteLength", b.buffer.size()}, {"uri", "gone.bin"}}};
         return Bytes(b.doc.dump());
       },
       "is damaged"},
      {"event without a name",
       [] { return Damaged([](B& b) { b.doc["animations"][4]["extras"]["events"][0].erase("name"); }); },
       "event needs a time and a name"},
      {"positions without bytes behind them",
       [] { return Damaged([](B& b) { b.doc["accessors"][0].erase("bufferView"); }); }, "no bytes behind it"},
      {"four million positions without bytes",
       [] {
         return Damaged([](B& b) {
           auto& ball = b.doc["meshes"].back()["primitives"][0];
           // A few characters of JSON ask for 4194303 × 12 bytes, about 48 MiB, with nothing
           // behind them. The count divides by three, so dropping the indices still leaves whole
           // triangles and the missing bytes are what must be reported.
           b.doc["accessors"].push_back({{"componentType", 5126}, {"count", 4194303}, {"type", "VEC3"}});
           ball["attributes"]["POSITION"] = b.doc["accessors"].size() - 1;
           ball.erase("indices");
         });
       },
       "no bytes behind it"},
      {"event time beyond a float",
       [] { return Damaged([](B& b) { b.doc["animations"][4]["extras"]["events"][0]["time"] = 1e300; }); },
       "event needs a time and a name"},
  };
  for (const Damage& d : cases) {
    std::string log;
    auto model = LoadLogged(d.bytes(), log);
    EXPECT_FALSE(model) << d.name;
    EXPECT_NE(log.find(d.message), std::string::npos) << d.name << ": " << log;
  }
}

// Counts a mesh once for every node that uses it, skinned or not.
size_t Vertices(const Model& m) {
  size_t n = 0;
  for (const Model::Node& node : m.nodes()) {
    if (node.skinnedMesh) n += node.skinnedMesh->positions.size();
    for (const auto& part : node.parts) n += part.mesh->positions.size();
  }
  return n;
}

TEST(ModelTest, MeshesOverTheSameBytesAddUpToTheModelsVertexAndValueLimits) {
  GltfBuilder b = TestBody::Build();
  std::vector<std::uint8_t> plain = Bytes(b.Text());
  auto one = GltfReader::Read(plain, "one", "");
  ASSERT_TRUE(one);
  size_t ball = one->nodes()[TestBody::Ball].parts[0].mesh->positions.size();
  size_t vertices = Vertices(*one);
  // Twenty more meshes of the ball's accessors, each on a node of its own.
  const Json primitive = b.doc["meshes"][b.doc["nodes"][TestBody::Ball]["mesh"].get<int>()]["primitives"][0];
  // The copies reuse the ball's accessors and add no buffer data, so the file's size says little
  // about how many vertices it unfolds to.
  for (int i = 0; i < 20; ++i) {
    int node = b.Node("copy" + std::to_string(i));
    b.doc["nodes"][node]["mesh"] = b.Mesh("copy", {primitive});
  }
  std::vector<std::uint8_t> copies = Bytes(b.Text());
  GltfReader::Limits limits;
  // vertices already holds the original ball, so 20 more give the exact total. A model right at
  // the limit must load, and one vertex less of allowance must refuse it.
  limits.vertices = vertices + 20 * ball;
  auto many = GltfReader::Read(copies, "many", "", limits);
  ASSERT_TRUE(many);
  EXPECT_EQ(Vertices(*many), limits.vertices);

  --limits.vertices;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(GltfReader::Read(copies, "many", "", limits));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("more than"), std::string::npos);
  GltfReader::Limits values;
  // Three floats for each position use up this allowance exactly, so the remaining attributes have
  // to push the count over it.
  values.values = 3 * vertices;  // the positions alone
  testing::internal::CaptureStderr();
  EXPECT_FALSE(GltfReader::Read(plain, "one", "", values));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("values"), std::string::npos);
}

// Numbers of the document swapped for hostile ones: negative, huge, of the wrong kind.
void Harm(Json& j, std::mt19937& rng, int& budget) {
  if (budget <= 0) return;
  if (j.is_object() || j.is_array()) {
    for (auto& v : j)
      if (rng() % 6 == 0) Harm(v, rng, budget);
    return;
  }
  if (!j.is_number() || rng() % 2) return;
  // The random entry, 0 to 39, can be an index that exists, which gives a document that is
  // plausible but wired wrongly.
  const Json hostile[] = {-1, 1 << 30, static_cast<int>(rng() % 40), 1e30, "x", nullptr};
  j = hostile[rng() % 6];
  --budget;
}

TEST(ModelTest, RandomDamageIsReportedAndNeverCrashes) {
  // A fixed seed makes mt19937 repeat the same sequence, so a failing round can be run again.
  std::mt19937 rng(7);
  GltfBuilder base = TestBody::Build();
  std::vector<std::uint8_t> glb = base.Glb();
  for (int i = 0; i < 400; ++i) {
    std::vector<std::uint8_t> bytes;
    if (i % 2) {
      bytes = glb;
      // The bound is drawn anew before every pass; at least one byte is overwritten and at most
      // eight.
      for (int k = 0; k < 1 + static_cast<int>(rng() % 8); ++k) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
      // The new size may be 0, which is why "empty" is an accepted message below.
      if (rng() % 5 == 0) bytes.resize(rng() % bytes.size());
    } else {
      GltfBuilder b = base;
      int budget = 1 + rng() % 4;
      Harm(b.doc, rng, budget);
      bytes = Bytes(b.Text());
    }
    std::string log;
    auto model = LoadLogged(bytes, log);
    // Damage may leave a loadable model. Building its objects must then hold up too, since bad
    // values could surface there first.
    if (model)
      model->CreateObject();
    else
      EXPECT_TRUE(log.find("is damaged") != std::string::npos || log.find("empty") != std::string::npos) << log;
  }
}

}  // namespace
