/*
 * Assembles three footballers and a referee from the shipped content, renders them without a
 * window and checks shirt and shorts colours in the captured frames. The fixture sets the content
 * root, then builds the engine, the scene and the player loader. A Dress row drives both sides of
 * the test: Footballer turns it into a record, kit and materials, and the checks later look for
 * the same colours at the same x. Shoot moves the one camera, runs a frame and saves the picture,
 * and Shows projects a world point through that camera, so a frame must be examined before the
 * next shot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ComponentTypes.h"
#include "data/Jersey.h"
#include "data/players/PlayerData.h"
#include "footballers/FootballerFixture.h"
#include "footballers/PartFinder.h"
#include "foundation/ResourcesManager.h"
#include "foundation/color/ColorX.h"
#include "foundation/geometry/TransformExt.h"
#include "platform/AnimationService.h"
#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Model.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "support/RenderOptions.h"
#include "support/TestStorage.h"

using namespace platform;

namespace {

const std::string kContent = std::string(TOUCHLINE_TEST_DATA) + "/../../content";

// One row per footballer. Of the four colours the test looks for the first on the shirt and the
// last on the shorts; x is his place in the line-up and also where the camera aims.
struct Dress {
  const char* name;
  int skin, head, hair, height, number;
  bool captain, keeper;
  const char* mask;
  const char* colours[4];
  float x;
};

// Footballers assembled from the shipped templates, loader and body models, drawn headless by
// the game's renderer: a home kit, an away kit, a goalkeeper and a referee.
class FootballerRender : public ::testing::Test {
 protected:
  FootballerRender() {
    // The root has to be set before the engine and the loads below, because paths such as
    // models/clips_ball.glb are relative to it.
    Content::SetRoot(kContent);
    engine = std::make_unique<Engine>(RenderOptions(480, 640, 1.0 / 30));
    RegisterComponentTypes(engine->registry());
    // The shipped footballer template names the match footballer; here only his visual base dresses.
    engine->registry().Add<TestFootballer>("Player");
    engine->AddService(std::make_unique<AnimationService>());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    for (const char* clips : {"clips_locomotion", "clips_ball", "clips_actions", "clips_keeper", "clips_officials"})
      _clips.push_back(Model::Load(std::string("models/") + clips + ".glb"));
    camera = &engine->CreateObject("camera").AddComponent<Camera>();
    camera->backgroundColor = Color(0.16f, 0.42f, 0.2f);
    Light& sun = engine->CreateObject("sun").AddComponent<Light>();
    // The light points down and towards -z, the way the front camera looks, so it falls on the
    // side those shots examine.
    sun.transform().SetForward({-0.3f, -0.8f, -0.5f});
    auto& pitch = engine->CreateObject("pitch").AddComponent<MeshRenderer>();
    pitch.mesh = Mesh::Plane();
    pitch.material = std::make_shared<Material>();
    pitch.material->SetColor(Color(0.2f, 0.55f, 0.22f));
    pitch.transform().SetLocalScale({3, 1, 3});
    // Footballer and Referee work through this loader, so it is instantiated before either is
    // called.
    engine->Instantiate("PlayerLoader");
  }
  // Members are destroyed in reverse order of declaration, which would take the engine after the
  // clips and the storage. Resetting it here lets it go while both still exist.
  ~FootballerRender() override { engine.reset(); }

  static Ref<Jersey> KitOf(const Dress& d) {
    auto kit = std::make_shared<Jersey>();
    kit->teamId = 1;
    kit->id = 1;
    kit->type = d.keeper ? JerseyType::Goalkeeper : JerseyType::Player;
    kit->maskName = d.mask;
    kit->showLogos = true;
    kit->numColor = ColorX(d.keeper ? "1A1A1A" : "F2F2F2");
    // Slots keep the order of the row, so the colour checked on the shorts is the one given in
    // slot 3.
    for (const char* c : d.colours) kit->colors.emplace_back(c);
    kit->maskColors = kit->colors;
    kit->Initialize();
    return kit;
  }

  TestFootballer* Footballer(const Dress& d) {
    auto record = std::make_shared<PlayerData>();
    record->name2 = d.name;
    record->skin = d.skin;
    record->head = d.head;
    record->hair = d.hair;
    record->height = d.height;
    record->squadNum = d.number;
    record->captain = d.captain;
    record->mainPos = d.keeper ? MainPos::GK : MainPos::MF;
    record->SetAccessories(PlayerAccessory::CreateDefaults(d.keeper));
    auto* p = PlayerLoader::CreatePlayer<TestFootballer>();
    if (!p) return nullptr;
    p->kit = KitOf(d);
    p->keeper = d.keeper;
    // Each footballer gets a jersey material of his own; with a shared one the next ApplyKit would
    // recolour those already dressed. The kit is applied before CustomizePlayer hands the material
    // to the body.
    p->jerseyMat = std::make_shared<Material>();
    PlayerLoader::ApplyKit(*p->kit, *p->jerseyMat);
    p->logoMat = std::make_shared<Material>();
    p->logoMat->SetMainTexture(ResourcesManager::LoadTexture("Logos/team_1"));
    p->SetData(record);
    PlayerLoader::CustomizePlayer(*p);
    // One level of detail shows: the nearest.
    p->body2Renderer.object()->SetActive(false);
    p->body3Renderer.object()->SetActive(false);
    p->ShowNameText(d.keeper);  // as for a penalty taker
    p->transform().SetPosition({d.x, 0, 0});
    return p;
  }

  // The referee is no PlayerBehaviour made by CreatePlayer, so his head, head size and two body
  // materials are put on by hand. The template must have a transform called "Head", as the result
  // of the search is dereferenced.
  SceneObject* Referee(float x) {
    const PlayerLoader& l = *PlayerLoader::current;
    SceneObject* ref = engine->Instantiate(l.refereePref);
    if (!ref) return nullptr;
    ref->transform().SetPosition({x, 0, 0});
    SceneObject* head = PlayerLoader::CreateHead(2, 2, 0, *PartFinder::FindTransform(*ref, "Head"));
    // The size is set in world scale, so scaling in the bones above the head does not change it.
    if (head) TransformExt::SetWorldScale(*PlayerLoader::FindHeadRenderer(*head).transform(), Vector3(l.minHeadSize));
    PlayerRenderer body = PlayerRenderer::On(PartFinder::Find(*ref, "body"));
    body.SetSharedMaterial(0, l.refereeKits[0]);
    body.SetSharedMaterial(1, l.skinMats[2]);
    return ref;
  }

  std::shared_ptr<Texture> Shoot(Vector3 from, Vector3 at, const std::string& file) {
    camera->transform().SetPosition(from);
    camera->transform().SetForward(at - from);
    // The frame runs after the camera has moved, so the capture shows the new view. A failed
    // capture returns null and writes no picture.
    engine->Frame();
    auto frame = render->CaptureFrame();
    if (!frame) return nullptr;
    // Pictures land beside the test program whatever the working directory is. The /proc link
    // makes this Linux-only.
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-output";
    std::filesystem::create_directories(folder);
    auto png = frame->EncodeToPNG();
    std::ofstream(folder / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return frame;
  }

  // The pixel shows colour a in some light: brought to a's brightness (from a third of it up to
  // a little more) it is close to a.
  static bool Lit(Color c, Color a) {
    auto luma = [](Color x) { return 0.3f * x.r + 0.59f * x.g + 0.11f * x.b; };
    // For a red C8102E (luma about 0.29) a pixel half as bright gives k = 2, is doubled and
    // matches; at a quarter of the brightness k = 4 is refused. The floor under the divisor keeps
    // a black pixel from dividing by zero: k becomes about 292 and is refused too.
    float k = luma(a) / std::max(luma(c), 1e-3f);
    if (k < 0.8f || k > 3) return false;
    Color brought(std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f));
    return ColorX::Distance(brought, a) < 15;
  }
  // Some pixel within a few of the point's shows one of the colours allowed.
  bool Shows(const Texture& frame, Vector3 world, std::initializer_list<Color> allowed) const {
    Vector3 s = camera->WorldToScreenPoint(world);
    // The window is 13 by 13 pixels and one match is enough. A check that a colour is absent is
    // therefore strict: none of the 169 pixels may match.
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        Color c = frame.GetPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
        for (Color a : allowed)
          if (Lit(c, a)) return true;
      }
    return false;
  }

  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;

 private:
  // Constructed before the constructor's body runs, so the storage is in place when the engine
  // starts.
  TestStorage _storage;
  std::vector<std::shared_ptr<Model>> _clips;
};

TEST_F(FootballerRender, AssembledFootballersShowTheirKits) {
  // Missing graphics make the test fail instead of being skipped, and GTEST_FAIL returns at once,
  // before anything is drawn.
  if (!render->available()) GTEST_FAIL() << "no headless graphics";
  const Dress dresses[] = {
      {"Ben Ardley", 0, 3, 1, 183, 10, true, false, "stripes", {"C8102E", "F2F2F2", "C8102E", "1A1A1A"}, -1.5f},
      {"Tom Vale", 3, 6, 0, 176, 7, false, false, "plain", {"1E6FE5", "F2F2F2", "1E6FE5", "F2F2F2"}, -0.5f},
      {"Ian Holt", 1, 12, 3, 192, 1, false, true, "gk_plain", {"F5A623", "1A1A1A", "F5A623", "1A1A1A"}, 0.5f}};
  for (const Dress& d : dresses) ASSERT_TRUE(Footballer(d)) << d.name;
  ASSERT_TRUE(Referee(1.5f));
  // Fifteen frames let the animators leave the bind pose and the figures settle before the first
  // shot.
  for (int i = 0; i < 15; ++i) engine->Frame();

  const char* files[] = {"footballer_home.png", "footballer_away.png", "footballer_keeper.png"};
  for (int i = 0; i < 3; ++i) {
    const Dress& d = dresses[i];
    auto frame = Shoot({d.x, 1.2f, 2.3f}, {d.x, 0.95f, 0}, files[i]);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Shows(*frame, {d.x, 1.25f, 0.14f}, {ColorX::ToColor(d.colours[0])})) << d.name << ": shirt";
    // The neighbour is the next row, wrapping round: home is checked against away, away against
    // keeper, and keeper against home. This catches kits that leak from one footballer to another.
    EXPECT_FALSE(Shows(*frame, {d.x, 1.25f, 0.14f}, {ColorX::ToColor(dresses[(i + 1) % 3].colours[0])}))
        << d.name << ": another team's shirt";
    // The point lies 8 cm to the side of the middle, over one leg.
    EXPECT_TRUE(Shows(*frame, {d.x + 0.08f, 0.88f, 0.12f}, {ColorX::ToColor(d.colours[3])})) << d.name << ": shorts";
  }
  auto frame = Shoot({1.5f, 1.2f, 2.3f}, {1.5f, 0.95f, 0}, "footballer_referee.png");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Shows(*frame, {1.5f, 1.25f, 0.14f}, {ColorX::ToColor("1A1A1A")})) << "referee: shirt";
  // The back view and the group picture are written for viewing; no pixel of them is checked.
  Shoot({-1.5f, 1.3f, -2.3f}, {-1.5f, 1.05f, 0}, "footballer_home_back.png");
  Shoot({0, 1.4f, 5.2f}, {0, 0.9f, 0}, "footballers.png");
}

}  // namespace
