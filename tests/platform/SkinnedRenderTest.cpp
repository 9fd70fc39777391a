/*
 * Draws a skinned arm and checks by its pixels that the mesh, its bounds and its shadow follow the
 * pose, and that a culled animator stands still. Arm() writes nodes, weights and clips as glTF in
 * memory and loads them as a Model. The fixture instantiates it, adds an animator whose states
 * find their clips by name, and swaps in a flat material. Tests pick a pose with Play(), giving a
 * normalized time, then call Frame(), which both animates and draws, and look where a world point
 * falls on the screen.
 */
#include <gtest/gtest.h>

#include "GltfBuilder.h"
#include "TestBody.h"
#include "platform/AnimationService.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/Model.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "platform/SkinnedMeshRenderer.h"
#include "support/RenderOptions.h"

using namespace platform;

namespace {

const Color kClear{0.1f, 0.1f, 0.3f, 1};

// An arm two units long along x, the elbow at the origin: the upper half follows UpperArm, the
// lower half LowerArm, the elbow column both by half. Clip "Bend" turns the elbow 90° about z
// over a second; "Swing" does it again and again.
std::shared_ptr<Model> Arm() {
  GltfBuilder b;
  b.Node("Arm");
  int upper = b.Node("UpperArm", {-1, 0, 0});
  // A child of the upper arm, one unit along from its place at x -1, which puts the elbow at the
  // origin.
  int lower = b.Node("LowerArm", {1, 0, 0}, upper);
  std::vector<float> positions;
  std::vector<std::uint16_t> joints;
  std::vector<float> weights;
  // Five columns from x -1 to 1 in steps of 0.5, each with a lower and an upper vertex, so column
  // c holds vertices 2c and 2c + 1.
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 2; ++r) {
      float x = -1 + c * 0.5f;
      positions.insert(positions.end(), {x, r ? 0.1f : -0.1f, 0});
      // Positions in the skin's joint list, not node numbers: 0 is the upper arm and 1 the lower,
      // in the order given to Skin below.
      joints.insert(joints.end(), {0, 1, 0, 0});
      // The weight of the lower arm: 0 for the first two columns, 0.5 at the elbow, 1 for the last
      // two. The upper arm takes the remainder, so each vertex sums to 1.
      float w = c < 2 ? 0 : (c == 2 ? 0.5f : 1);
      weights.insert(weights.end(), {1 - w, w, 0, 0});
    }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t c = 0; c < 4; ++c) {
    std::uint32_t a = c * 2, quad[6] = {a, a + 2, a + 3, a, a + 3, a + 1};
    indices.insert(indices.end(), quad, quad + 6);
    // The same two triangles with two corners swapped, which turns them to face the other way: for
    // c = 0, 0 2 3 and 0 3 1 are joined by 0 3 2 and 0 1 3.
    indices.insert(indices.end(), {quad[0], quad[2], quad[1], quad[3], quad[5], quad[4]});  // both faces
  }
  int green = b.Material("Arm", {0.1f, 0.9f, 0.2f, 1});
  b.doc["nodes"][0]["mesh"] = b.Mesh("Arm", {b.Primitive(positions, indices, green, joints, weights)});
  b.doc["nodes"][0]["skin"] = b.Skin({upper, lower});
  std::vector<float> bent = TestBody::Keys({TestBody::Rotation(0, {0, 0, 1}), TestBody::Rotation(90, {0, 0, 1})});
  b.Animation("Bend", {{lower, "rotation", {0, 1}, bent}});
  b.Animation("Swing", {{lower, "rotation", {0, 1}, bent}}, {{"loop", true}});
  // Kept in a variable so that begin and end belong to the same string.
  std::string text = b.Text();
  return Model::FromBytes({text.begin(), text.end()}, "arm.gltf");
}

// A headless engine drawing 320 × 180 frames, a camera at z = -5 looking at the arm.
class SkinnedRenderTest : public ::testing::Test {
 protected:
  SkinnedRenderTest() {
    engine = std::make_unique<Engine>(RenderOptions());
    engine->AddService(std::make_unique<AnimationService>());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    camera = &engine->CreateObject("camera").AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -5});
    camera->backgroundColor = kClear;
    model = Arm();
    arm = model->Instantiate();
    animator = &arm->AddComponent<Animator>();
    controller = AnimatorController::FromJson(
        Json::parse(R"({ "layers": [ { "name": "Base", "states": [ { "name": "Bend", "motion": "Bend" },
                                                                   { "name": "Swing", "motion": "Swing" } ] } ] })"),
        "arm", [this](const std::string& n) { return model->FindClip(n); });
    animator->SetController(controller);
    renderer = arm->transform().Find("Arm")->object().GetComponent<SkinnedMeshRenderer>();
    // Fatal assertions cannot be used in a constructor, so a missing renderer stays null here, and
    // the bend and shadow tests assert on it.
    if (!renderer) return;
    // Unlit, so that the test reads the colour as it is.
    auto flat = std::make_shared<Material>(Shader::Find("Unlit"));
    // The imported colour is read before the next line replaces the material that holds it.
    flat->SetColor(renderer->materials.at(0)->color());
    renderer->materials[0] = flat;
  }
  ~SkinnedRenderTest() override { engine.reset(); }
  std::shared_ptr<Texture> Frame() {
    engine->Frame();
    return render->CaptureFrame();
  }
  // The arm's green of 0.9 passes and the background's 0.1 fails. The point is projected with the
  // camera as it stands now, so the camera must not have moved since the frame was drawn.
  bool Painted(const Texture& frame, Vector3 world) {
    Vector3 s = camera->WorldToScreenPoint(world);
    Color c = frame.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    return c.g > 0.6f && c.r < 0.4f;
  }
  // Counts differing entries of the pixel data. Both frames must be the same size, as the length
  // of the first also indexes the second.
  static int Differences(const Texture& a, const Texture& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) n += a.pixels()[i] != b.pixels()[i];
    return n;
  }

  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;
  std::shared_ptr<Model> model;
  std::shared_ptr<AnimatorController> controller;
  SceneObject* arm = nullptr;
  Animator* animator = nullptr;
  SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedRenderTest, TheGpuBendsTheArmAtTheElbow) {
  if (!render->available()) GTEST_FAIL() << "no headless graphics";
  ASSERT_TRUE(model && renderer);
  animator->Play("Bend", 0, 0);
  auto straight = Frame();
  EXPECT_TRUE(Painted(*straight, {-0.6f, 0, 0}));
  EXPECT_TRUE(Painted(*straight, {0.6f, 0, 0}));
  EXPECT_FALSE(Painted(*straight, {0, 0.6f, 0}));

  // Time 1 is the end of the clip: 90° about z swings the lower half from +x up to +y, so what was
  // drawn at (0.6, 0) is now at (0, 0.6), and the tip reaches y = 1.
  animator->Play("Bend", 0, 1);
  auto bent = Frame();
  EXPECT_TRUE(Painted(*bent, {-0.6f, 0, 0}));
  EXPECT_FALSE(Painted(*bent, {0.6f, 0, 0}));
  EXPECT_TRUE(Painted(*bent, {0, 0.6f, 0}));
  EXPECT_TRUE(Painted(*bent, {0, 0.95f, 0}));
  EXPECT_NEAR(renderer->bounds().max().y, 1.0f, 1e-3f);
  EXPECT_TRUE(renderer->isVisible());

  // Two influences a vertex draw this arm as four do; one alone leaves the elbow to one bone.
  SkinnedMeshRenderer::SetQualitySkinWeights(SkinnedMeshRenderer::SkinWeights::TwoBones);
  // Bend does not loop and is at its end, so later frames hold the same pose and can differ only
  // by the number of weights used.
  auto two = Frame();
  SkinnedMeshRenderer::SetQualitySkinWeights(SkinnedMeshRenderer::SkinWeights::OneBone);
  auto one = Frame();
  EXPECT_EQ(Differences(*bent, *two), 0);
  EXPECT_GT(Differences(*bent, *one), 20);
  // The static setting is still one bone, so an unchanged picture shows that the renderer's own
  // quality takes precedence.
  renderer->quality = SkinnedMeshRenderer::SkinWeights::FourBones;
  EXPECT_EQ(Differences(*bent, *Frame()), 0);
}

TEST_F(SkinnedRenderTest, CulledAnimatorsStopWhileUnseen) {
  if (!render->available()) GTEST_FAIL() << "no headless graphics";
  animator->cullingMode = Animator::CullingMode::CullCompletely;
  // Swing loops, so its time never stops at an end. It lasts one second, so 0.1 of normalized time
  // is one step of a tenth of a second.
  animator->Play("Swing", 0, 0);
  Frame();
  Frame();
  float seen = animator->GetCurrentStateInfo(0).normalizedTime;
  EXPECT_NEAR(seen, 0.1f, 1e-4f);  // the first frame waits to be drawn once
  camera->transform().SetRotation(Rotations::AngleAxis(180, {0, 1, 0}));
  Frame();  // still seen in the frame before
  Frame();
  Frame();
  float unseen = animator->GetCurrentStateInfo(0).normalizedTime;
  // Three frames have run since the camera turned, but only the first of them moved the clip on.
  EXPECT_NEAR(unseen, seen + 0.1f, 1e-4f);
  EXPECT_FALSE(renderer->isVisible());
  animator->cullingMode = Animator::CullingMode::AlwaysAnimate;
  Frame();
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, unseen + 0.1f, 1e-4f);
}

}  // namespace

namespace {

TEST_F(SkinnedRenderTest, TheArmCastsAShadowThatFollowsItsPose) {
  if (!render->available()) GTEST_FAIL() << "no headless graphics";
  ASSERT_TRUE(model && renderer);
  renderer->materials[0] = std::make_shared<Material>(Shader::Find("Lit"));
  MeshRenderer& floor = engine->CreateObject("floor").AddComponent<MeshRenderer>();
  floor.mesh = Mesh::Plane();
  floor.material = std::make_shared<Material>(Shader::Find("Lit"));
  Light& sun = engine->CreateObject("sun").AddComponent<Light>();
  sun.transform().SetForward({0, -1, 0});
  sun.shadows = LightShadows::Soft;
  sun.shadowResolution = ShadowResolution::High;
  sun.shadowDistance = 8;  // texels of a few millimetres: the arm is only 0.2 wide
  // The arm lies flat, a metre above the floor, and the camera looks down on both.
  arm->transform().SetPosition({0, 1, 0});
  // A quarter turn about x lays the arm's bending plane level, so the bent half points along z
  // instead of up.
  arm->transform().SetEulerAngles({90, 0, 0});
  // The view slants: the line from here to the floor at (0.6, 0, 0) is a metre up at about z -1.3,
  // clear of the arm, so the samples read the floor and not the arm itself.
  camera->transform().SetPosition({0, 6, -8});
  camera->transform().LookAt({0, 0, 0});
  auto floorGreen = [&](const Texture& f, Vector3 at) {
    Vector3 s = camera->WorldToScreenPoint(at);
    return f.GetPixel(int(s.x), int(s.y)).g;
  };
  animator->Play("Bend", 0, 0);
  auto straight = Frame();
  // Out of reach of the shadow in both poses, so this one reading serves as the lit floor for both
  // frames.
  float aside = floorGreen(*straight, {0, 0, -2.5f});
  EXPECT_LT(floorGreen(*straight, {-0.6f, 0, 0}), aside - 0.2f);
  EXPECT_LT(floorGreen(*straight, {0.6f, 0, 0}), aside - 0.2f);

  animator->Play("Bend", 0, 1);
  auto bent = Frame();
  EXPECT_LT(floorGreen(*bent, {-0.6f, 0, 0}), aside - 0.2f);
  // The lower half has swung away from above this point, so the light is back; a shadow drawn from
  // the unposed mesh would still darken it.
  EXPECT_NEAR(floorGreen(*bent, {0.6f, 0, 0}), aside, 0.05f);
}

}  // namespace
