/*
 * Draws two footballers in different kits with the game's own renderer and checks the colours by
 * reading pixels back. The fixture builds an engine with animation and render services, a camera
 * and a light; Dress then puts a body into that scene with its materials, a head and an animator.
 * The test dresses both bodies, runs ten frames, captures the picture, saves it as a PNG and
 * projects world points through the same camera to find the pixels to compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/AnimationService.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/Model.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Texture.h"
#include "support/RenderOptions.h"

using namespace platform;

namespace {

const std::string kContent = std::string(TOUCHLINE_TEST_DATA) + "/../../content/";

// What sets one player apart: mask is a file name in textures/kits without its ending, colours
// fill _Color1 to _Color4, and skin numbers both the body and the head texture. Skin 0 or 1 takes
// head1, higher ones head2. hair names the one style left visible, and x moves the body sideways.
struct Look {
  const char* mask;
  Color colours[4];
  int skin;
  const char* hair;
  float x;
};

// The shipped bodies drawn by the game's renderer: kits through the kit shader with their
// masks, skin, boots and a head with its hair, standing in the idle pose.
class BodyRender : public ::testing::Test {
 protected:
  BodyRender() {
    Content::SetRoot(kContent);
    engine = std::make_unique<Engine>(RenderOptions(640, 480, 1.0 / 30));
    engine->AddService(std::make_unique<AnimationService>());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    camera = &engine->CreateObject("camera").AddComponent<Camera>();
    camera->transform().SetPosition({0, 1.1f, 3.4f});
    camera->transform().SetForward({0, -0.05f, -1});
    camera->backgroundColor = Color(0.11f, 0.13f, 0.2f);
    // The clip files held first, so that the controller reads each once.
    for (const char* clips :
         {"clips_locomotion", "clips_ball", "clips_actions", "clips_keeper", "clips_officials", "clips_model"})
      _clips.push_back(Model::Load(std::string("models/") + clips + ".glb"));
    Light& sun = engine->CreateObject("sun").AddComponent<Light>();
    sun.transform().SetForward({-0.3f, -0.8f, -0.5f});
  }
  // Ends the engine while _clips is still held; left to member order, _clips, declared last, would
  // be released first.
  ~BodyRender() override { engine.reset(); }

  static std::shared_ptr<Material> Plain(const std::string& texture, Color c) {
    auto m = std::make_shared<Material>(Shader::Find("Lit"));
    m->SetMainTexture(Texture::LoadContent(texture));
    m->SetColor(c);
    return m;
  }

  SceneObject* Dress(const Look& look) {
    auto model = Model::Load("models/player.glb");
    EXPECT_TRUE(model);
    SceneObject* body = model->Instantiate();
    body->transform().SetPosition({look.x, 0, 0});
    for (const char* hidden : {"body2", "body3", "socks", "gkGloves", "halfGloves", "armband", "shadow"})
      if (Transform* t = body->transform().Find(hidden)) t->object().SetActive(false);
    auto kit = std::make_shared<Material>(Shader::Find("Kit"));
    kit->SetMainTexture(Texture::LoadContent("textures/kits/kit_default.png"));
    kit->SetTexture("_MaskTex", Texture::LoadContent(std::string("textures/kits/") + look.mask + ".png"));
    for (int i = 0; i < 4; ++i) kit->SetColor("_Color" + std::to_string(i + 1), look.colours[i]);
    auto skin = Plain("textures/body/skin_" + std::to_string(look.skin) + ".png", Color::White());
    auto* r = body->transform().Find("body")->object().GetComponent<SkinnedMeshRenderer>();
    // Slots up to 10 are written below, hence 11 materials. EXPECT is used because ASSERT returns
    // without a value, which a function returning a pointer cannot do.
    EXPECT_TRUE(r && r->materials.size() == 11);
    if (!r) return body;
    // Skin goes into every slot first; the lines after this replace single slots, so the order
    // matters.
    for (auto& m : r->materials) m = skin;
    r->materials[0] = kit;
    r->materials[5] = Plain("textures/body/boots.png", Color(0.1f, 0.1f, 0.1f));
    auto number = Plain("resources/Numbers/009.png", Color::White());
    r->materials[7] = number;
    for (int logo : {8, 9, 10}) r->materials[logo] = kit;
    SceneObject* file = Model::Load(look.skin < 2 ? "models/head1.glb" : "models/head2.glb")->Instantiate();
    SceneObject* head = &file->transform().Find(look.skin < 2 ? "head1" : "head2")->object();
    Transform* bone = body->transform().Find("Root/Hips/Spine/Chest/UpperChest/Neck/Head");
    EXPECT_TRUE(bone);
    // The head is taken out of its own file's instance and hung on the head bone, so that it
    // follows the animated skeleton; the position and angles set next are relative to that bone.
    head->transform().SetParent(bone, false);
    head->transform().SetLocalPosition({0, 0, 0});
    head->transform().SetLocalEulerAngles({-90, 0, 90});
    auto headSkin = Plain("textures/body/head_" + std::to_string(look.skin) + ".png", Color::White());
    head->GetComponent<MeshRenderer>()->material = headSkin;
    for (int h = 1; h <= 15; ++h) {
      Transform* style = head->transform().Find("h" + std::to_string(h));
      style->object().SetActive(std::string("h") + std::to_string(h) == look.hair);
      style->object().GetComponent<MeshRenderer>()->material =
          Plain("textures/body/hair.png", Color(0.15f, 0.1f, 0.06f));
    }
    head->transform().Find("eyelids")->object().SetActive(false);
    Animator& a = body->AddComponent<Animator>();
    a.SetController(AnimatorController::Load("animators/footballer.json"));
    return body;
  }

  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;

 private:
  std::vector<std::shared_ptr<Model>> _clips;
};

TEST_F(BodyRender, KitsShowTheirColoursOnTheBodies) {
  if (!render->available()) GTEST_FAIL() << "no headless graphics";
  const Look looks[] = {{"stripes",
                         {{0.85f, 0.1f, 0.12f}, {0.95f, 0.95f, 0.95f}, {0.85f, 0.1f, 0.12f}, {0.1f, 0.1f, 0.1f}},
                         0,
                         "h2",
                         -0.75f},
                        {"plain",
                         {{0.1f, 0.3f, 0.85f}, {0.95f, 0.85f, 0.1f}, {0.1f, 0.3f, 0.85f}, {0.95f, 0.95f, 0.95f}},
                         3,
                         "h6",
                         0.75f}};
  for (const Look& l : looks) Dress(l);
  for (int i = 0; i < 10; ++i) engine->Frame();
  auto frame = render->CaptureFrame();
  ASSERT_TRUE(frame);
  // Beside the test program, in the build folder.
  auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-output";
  std::filesystem::create_directories(folder);
  auto png = frame->EncodeToPNG();
  // The stream is a temporary that closes at the end of the statement, so the picture is written
  // out before the colour checks below can fail.
  std::ofstream(folder / "bodies.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The chest of each shows its kit's first or second colour; the shorts its fourth.
  for (const Look& l : looks) {
    // Compares the red and blue shares of the colour sum, so that light and shade that scale all
    // channels alike cancel out. Red {0.85, 0.1, 0.12} sums to 1.07 and has shares of 0.79 and
    // 0.11, and keeps them at half the brightness. Against white, with 0.33 and 0.33, the distance
    // is about 0.68, far over 0.12. The floor of 0.01 keeps a black pixel from dividing by zero.
    auto near = [&](Vector3 world, std::initializer_list<Color> allowed) {
      Vector3 s = camera->WorldToScreenPoint(world);
      Color c = frame->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
      for (Color a : allowed) {
        float d = std::fabs(c.r / std::max(c.g + c.b + c.r, 0.01f) - a.r / std::max(a.g + a.b + a.r, 0.01f)) +
                  std::fabs(c.b / std::max(c.g + c.b + c.r, 0.01f) - a.b / std::max(a.g + a.b + a.r, 0.01f));
        if (d < 0.12f) return true;
      }
      return false;
    };
    EXPECT_TRUE(near({l.x + 0.02f, 1.25f, 0.2f}, {l.colours[0], l.colours[1]})) << l.mask << " shirt";
    EXPECT_TRUE(near({l.x - 0.09f, 0.85f, 0.2f}, {l.colours[3]})) << l.mask << " shorts";
  }
}

}  // namespace
