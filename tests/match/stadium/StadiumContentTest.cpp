/*
 * Loads the shipped match scene and checks that the stadium content in it fits the code that
 * drives it: named objects, crowd flip-books, culling, detail levels, weather and confetti. The
 * fixture finds objects by path and gives null for a missing one, so tests assert before they use
 * a result. Tests of what happens in play call Game::Start or StartPlay first and then step the
 * engine with Frames, fifty of which make one second. Settings, the game's objects and the
 * Benchmark statics are shared state, so they are set before the step that depends on them.
 */
#include <gtest/gtest.h>

#include <set>

#include "devscenes/Benchmark.h"
#include "match/MatchFixture.h"
#include "match/camera/CameraController.h"
#include "match/stadium/CrowdSystem.h"
#include "match/stadium/CullingBox.h"
#include "match/stadium/CullingManager.h"
#include "match/stadium/RoboCam.h"
#include "match/stadium/SpriteAnimator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/ClipPlayer.h"
#include "platform/MeshRenderer.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vector3;

namespace {
// The match scene as shipped, with the stadium it loads.
class StadiumContentTest : public MatchFixture {
 protected:
  // These statics outlive the scene, so a Benchmark added by CullingCamera could still count as
  // the current one in the next test. They are cleared before the base class takes the match down.
  void TearDown() override {
    Benchmark::isActive = false;
    Benchmark::current = nullptr;
    MatchFixture::TearDown();
  }
  SceneObject* Find(const std::string& path) { return (*engine)->Find(path); }
  // Null means either that the path leads nowhere or that the object has no renderer, so callers
  // check before they dereference.
  MeshRenderer* RendererOf(const std::string& path) {
    SceneObject* o = Find(path);
    return o ? o->GetComponent<MeshRenderer>() : nullptr;
  }
  // An absent crowds object gives an empty list, and a loop over that would pass without checking
  // anything. That is why tests also pin the number of tiers.
  std::vector<SpriteAnimator*> FlipBooks() {
    std::vector<SpriteAnimator*> out;
    if (SceneObject* crowds = Find("crowds")) crowds->GetComponentsInChildren(out);
    return out;
  }
  // A camera of the stadium's culling, as the benchmark scene has: here one that sees it all
  // from high above, or nothing of it.
  platform::Camera& CullingCamera() {
    SceneObject& o = (*engine)->CreateObject("overview");
    // The object stays inactive until both components are there and cam is assigned, so nothing on
    // it starts half built.
    o.SetActive(false);
    auto& cam = o.AddComponent<platform::Camera>();
    // The camera is placed 400 m up, so the far plane has to lie well beyond that for the ground
    // to be in range.
    cam.farClipPlane = 1000;
    o.AddComponent<Benchmark>().cam = &cam;
    o.SetActive(true);
    return cam;
  }
  static void Look(platform::Camera& cam, Vector3 from, Vector3 at) {
    cam.transform().SetPosition(from);
    // The views used here run straight up or down the y axis. An up vector along y would be
    // parallel to them and leave the roll undefined, so z serves as up.
    cam.transform().LookAt(at, {0, 0, 1});
  }
  // The child of parent made from a template (named as the template).
  static SceneObject* ChildNamed(platform::Transform& parent, const std::string& name) {
    platform::Transform* t = parent.Find(name);
    return t ? &t->object() : nullptr;
  }
};

TEST_F(StadiumContentTest, ShipsEverythingTheGameLooksForByItsName) {
  // Each check is a lambda without captures, which converts to the plain function pointer in has.
  // That lets one table ask for a different component on each path.
  struct Case {
    const char* path;
    bool (*has)(SceneObject&);
  } cases[] = {
      {"CullingManager", [](SceneObject& o) { return o.GetComponent<CullingManager>() != nullptr; }},
      {"stadium_1/standN", [](SceneObject& o) { return o.GetComponent<MeshRenderer>() != nullptr; }},
      {"stadium_1/standS", [](SceneObject& o) { return o.GetComponent<MeshRenderer>() != nullptr; }},
      {"stadium_1/standE", [](SceneObject& o) { return o.GetComponent<MeshRenderer>() != nullptr; }},
      {"stadium_1/standW", [](SceneObject& o) { return o.GetComponent<MeshRenderer>() != nullptr; }},
      {"crowds", [](SceneObject& o) { return o.GetComponentInChildren<SpriteAnimator>() != nullptr; }},
      {"RoboCam", [](SceneObject& o) { return o.GetComponent<RoboCam>() != nullptr; }},
      {"cullN", [](SceneObject& o) { return o.GetComponent<CullingBox>() != nullptr; }},
      {"cullS", [](SceneObject& o) { return o.GetComponent<CullingBox>() != nullptr; }},
      {"cullE", [](SceneObject& o) { return o.GetComponent<CullingBox>() != nullptr; }},
      {"cullW", [](SceneObject& o) { return o.GetComponent<CullingBox>() != nullptr; }},
      {"boards/boardsN/signages001", [](SceneObject& o) { return o.GetComponent<platform::BoxCollider>() != nullptr; }},
      {"boards/boardsS/signages002", [](SceneObject& o) { return o.GetComponent<platform::BoxCollider>() != nullptr; }},
      {"boards/boardsE/signages003", [](SceneObject& o) { return o.GetComponent<platform::BoxCollider>() != nullptr; }},
      {"boards/boardsW/signages003", [](SceneObject& o) { return o.GetComponent<platform::BoxCollider>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SceneObject* o = Find(c.path);
    // Has to end the test on a missing object, because the next check dereferences it.
    ASSERT_NE(o, nullptr) << c.path;
    EXPECT_TRUE(c.has(*o)) << c.path;
  }
  // The pitch's details and templates, the goals' confetti.
  Pitch& pitch = *Game::pitch.get();
  EXPECT_EQ(pitch.stadiumObjects.size(), 3u);
  for (SceneObject* o : pitch.stadiumObjects) EXPECT_NE(o->GetComponent<MeshRenderer>(), nullptr) << o->name();
  // These fields hold template names, so only making an instance shows that the name leads to
  // content and that something in it can be drawn.
  for (const std::string& t : {pitch.rainPref, pitch.snowPref, pitch.footprintPref, goal(1).confettiPref}) {
    SceneObject* made = (*engine)->Instantiate(t);
    ASSERT_NE(made, nullptr) << t;
    EXPECT_NE(made->GetComponentInChildren<MeshRenderer>(), nullptr) << t;
  }
  for (int side : {1, 2}) {
    Goal& g = goal(side);
    ASSERT_EQ(g.confettiPoints.size(), 2u) << side;
    EXPECT_EQ(g.confettiPref, "confetti");
    // Behind the goal line, aimed up and over the pitch.
    for (platform::Transform* p : g.confettiPoints) {
      // The offset from goal to cannon is projected on the goal's direction; a negative result
      // puts the cannon on the side the goal faces away from. With a level unit direction, a
      // cannon tilted 20 degrees towards the pitch has an up.y of about 0.94 and 0.34 along the
      // direction, so it passes both limits. One standing upright gives 1 and 0 and fails the
      // second.
      EXPECT_LT(glm::dot(p->position() - g.position, g.direction), 0) << side;
      EXPECT_GT(p->up().y, 0.8f) << side;
      EXPECT_GT(glm::dot(p->up(), g.direction), 0.1f) << side;
    }
  }
}

TEST_F(StadiumContentTest, CrowdTiersAreFlipBooksInTwoLayersOfDifferentPictures) {
  std::vector<SpriteAnimator*> books = FlipBooks();
  ASSERT_EQ(books.size(), 8u);
  // Sets drop duplicates, so layers ends up showing which values occur and rates how many
  // different ones there are.
  std::set<int> layers, rates;
  for (SpriteAnimator* a : books) {
    layers.insert(a->layer);
    rates.insert(a->frameRate);
    EXPECT_GE(a->frames.size(), 2u) << a->name();
    MeshRenderer* r = a->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr) << a->name();
    EXPECT_NE(r->mesh, nullptr) << a->name();
    // Until it first steps a tier shows its first frame, not a blank card.
    ASSERT_NE(r->material->mainTexture(), nullptr) << a->name();
    // Pixels are compared, not texture pointers, so the material may hold a texture object of its
    // own as long as the picture is the same.
    EXPECT_EQ(r->material->mainTexture()->pixels(), a->frames[0]->texture()->pixels()) << a->name();
  }
  EXPECT_EQ(layers, (std::set<int>{0, 1}));
  EXPECT_GT(rates.size(), 1u);  // tiers do not all change at the same moment
  // Each frame is another picture: stepping moves the stand.
  const auto& frames = books[0]->frames;
  // Only neighbours are compared, so a picture may come back later in the book.
  for (size_t i = 1; i < frames.size(); ++i)
    EXPECT_NE(frames[i]->texture()->pixels(), frames[i - 1]->texture()->pixels()) << i;
}

TEST_F(StadiumContentTest, FromTheMatchStartTheCrowdStepsAndATierOutOfViewWaits) {
  platform::Camera& cam = CullingCamera();
  // Every tier has to be in view here, otherwise a tier without a shown frame could be explained
  // by culling and not by the match not having started.
  Look(cam, {0, 400, 0}, {0, 0, 0});
  Frames(10);
  for (SpriteAnimator* a : FlipBooks()) EXPECT_EQ(a->shownFrame(), nullptr) << a->name();  // not before the start
  GameSettings::data->weather = Weather::Clear;
  Game::Start(GameMode::Match);
  EXPECT_EQ(Game::crowd.get()->crowdAnimators().size(), 8u);
  Frames(50);  // one second
  for (SpriteAnimator* a : FlipBooks()) {
    ASSERT_NE(a->shownFrame(), nullptr) << a->name();
    MeshRenderer* r = a->GetComponent<MeshRenderer>();
    // A step shows in the renderer's property block under _MainTex, so the texture is read there
    // and not from the material.
    EXPECT_EQ(r->propertyBlock.GetTexture("_MainTex"), a->shownFrame()->texture()) << a->name();
  }
  // Looking up at the sky: every tier is switched off and stops where it is.
  Look(cam, {0, 400, 0}, {0, 800, 0});
  // Culling needs this frame to take in the new view. The indices are noted after it, because a
  // tier could still step while it runs.
  Frames(1);
  std::vector<int> waiting;
  for (SpriteAnimator* a : FlipBooks()) waiting.push_back(a->frameIndex());
  Frames(50);
  std::vector<SpriteAnimator*> books = FlipBooks();
  // The list is fetched again and matched by index, so it has to come back in the same order, with
  // the disabled animators included.
  for (size_t i = 0; i < books.size(); ++i) {
    EXPECT_EQ(books[i]->frameIndex(), waiting[i]) << books[i]->name();
    EXPECT_FALSE(books[i]->enabled()) << books[i]->name();
    EXPECT_FALSE(books[i]->GetComponent<MeshRenderer>()->enabled()) << books[i]->name();
  }
}

// Detail switches whole objects through activeSelf, while culling switches the animator and
// renderer through enabled. The levels go down on one scene: 1 drops only the tiers outside layer
// 0, and 0 drops the remaining tiers and the pitch's details.
TEST_F(StadiumContentTest, ObjectDetailKeepsTheLowerTiersAndThenNothingOfTheCrowdOrTheDetails) {
  Game::Start(GameMode::Match);
  // The loops below would pass on empty lists, so both lists are checked first.
  ASSERT_EQ(Game::crowd.get()->crowdAnimators().size(), 8u);
  ASSERT_FALSE(Game::pitch.get()->stadiumObjects.empty());
  struct Case {
    int objectDetail;
    bool lower, upper, details;
  } cases[] = {{2, true, true, true}, {1, true, false, true}, {0, false, false, false}};
  for (const Case& c : cases) {
    GameSettings::data->objectDetail = c.objectDetail;
    // Both systems are told of the new level directly, so the result can be read at once with no
    // frame in between.
    Game::crowd.get()->ApplyGameSettings(*GameSettings::data);
    Game::pitch.get()->ApplyGameSettings(*GameSettings::data);
    for (SpriteAnimator* a : Game::crowd.get()->crowdAnimators())
      EXPECT_EQ(a->object().activeSelf(), a->layer == 0 ? c.lower : c.upper) << a->name() << " " << c.objectDetail;
    for (SceneObject* o : Game::pitch.get()->stadiumObjects) EXPECT_EQ(o->activeSelf(), c.details) << o->name();
  }
}

TEST_F(StadiumContentTest, CullingSwitchesEachSideOfTheStadiumByTheMatchCamera) {
  // Before kick-off the rig leaves its camera where it is put: at the centre spot, 10 m up,
  // looking along the pitch's width at one stand with the other behind it.
  platform::Camera& cam = *Game::cam->activeCam();
  // The narrow angle keeps the stands at the pitch's ends out of the picture; a wide one could
  // take them in and break the hidden list.
  cam.fieldOfView = 30;
  // Both lists must be filled completely. A shorter one would end in null pointers, which cannot
  // be turned into the string that RendererOf takes.
  struct Case {
    float lookZ;
    const char* shown[4];
    const char* hidden[6];
  } cases[] = {
      {1,
       {"stadium_1/standN", "boards/boardsN", "crowds/crowds1", "RoboCam/turret/arm/cam"},
       {"stadium_1/standS", "boards/boardsS", "crowds/crowds3", "crowds/crowds4", "stadium_1/standE", "crowds/crowds8"}},
      {-1,
       {"stadium_1/standS", "boards/boardsS", "crowds/crowds3", "crowds/crowds4"},
       {"stadium_1/standN", "boards/boardsN", "crowds/crowds1", "crowds/crowds2", "RoboCam/turret/arm/cam",
        "boards/boardsW"}},
  };
  for (const Case& c : cases) {
    cam.transform().SetPosition({0, 10, 0});
    // The target is as high as the camera, so the view is level and only the sign of lookZ counts:
    // 1 looks along +z at standN, -1 along -z at standS.
    cam.transform().LookAt({0, 10, c.lookZ});
    Frames(2);
    for (const char* path : c.shown) {
      ASSERT_NE(RendererOf(path), nullptr) << path;
      EXPECT_TRUE(RendererOf(path)->enabled()) << path << " looking at z " << c.lookZ;
    }
    for (const char* path : c.hidden) {
      // A hidden object must still exist with its renderer, since culling only turns the renderer
      // off and removes nothing.
      ASSERT_NE(RendererOf(path), nullptr) << path;
      EXPECT_FALSE(RendererOf(path)->enabled()) << path << " looking at z " << c.lookZ;
    }
  }
}

struct WeatherCase {
  Weather weather;
  const char* effect;  // the template hung on the rig, none in clear weather
  const char* particles;
};

// GoogleTest finds this function by its argument type and uses it to print the parameter. Clear
// weather has a null effect, which must not be streamed as a string.
void PrintTo(const WeatherCase& c, std::ostream* os) { *os << (c.effect ? c.effect : "clear weather"); }

// StadiumContentTest is already a Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StadiumWeatherTest : public StadiumContentTest, public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(StadiumWeatherTest, RainAndSnowHangOverTheCameraRigAndFall) {
  const WeatherCase& c = GetParam();
  // The weather has to be set before Start, because the effect is looked for right after it, with
  // no frame in between.
  GameSettings::data->weather = c.weather;
  Game::Start(GameMode::Match);
  platform::Transform& rig = Game::cam->transform();
  for (const char* other : {"rain", "snow"}) {
    // The std::string is needed because == on two char pointers would compare addresses. In rain
    // only snow has to be absent; in clear weather nothing is skipped and neither effect may be
    // there.
    if (c.effect && std::string(other) == c.effect) continue;
    EXPECT_EQ(ChildNamed(rig, other), nullptr) << other;
  }
  if (!c.effect) return;
  SceneObject* effect = ChildNamed(rig, c.effect);
  ASSERT_NE(effect, nullptr);
  // The position is relative to the rig, so the effect travels with the camera.
  EXPECT_EQ(effect->transform().localPosition(), Vector3(0, 20, 0));
  auto* player = effect->GetComponent<platform::ClipPlayer>();
  ASSERT_NE(player, nullptr);
  Frames(1);
  EXPECT_TRUE(player->isPlaying());
  platform::Transform* particles = effect->transform().Find(c.particles);
  ASSERT_NE(particles, nullptr);
  auto* r = particles->object().GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->mesh, nullptr);
  EXPECT_FALSE(r->castShadows);
  float y0 = particles->localPosition().y;
  // Half a second, in which the layer has to sink by more than 0.2 within the effect's own space.
  Frames(25);
  EXPECT_LT(particles->localPosition().y, y0 - 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Weather, StadiumWeatherTest,
                         ::testing::Values(WeatherCase{Weather::Rainy, "rain", "rainDrops"},
                                           WeatherCase{Weather::Snowy, "snow", "snowA"},
                                           WeatherCase{Weather::Clear, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<WeatherCase>& info) {
                           // The result becomes part of the test's name, which may hold only
                           // letters, digits and underscores and may not be empty, so the null
                           // effect needs a word of its own.
                           return std::string(info.param.effect ? info.param.effect : "clear");
                         });

TEST_F(StadiumContentTest, AGoalFiresConfettiFromBothCannonsAndItClearsAway) {
  StartPlay();
  Goal& g = goal(2);
  ASSERT_EQ(g.confettiPoints.size(), 2u);
  g.CreateConfetti();
  Frames(1);
  for (platform::Transform* p : g.confettiPoints) {
    // Exactly one child means that one call makes one burst per cannon, and that GetChild(0) is
    // that burst.
    ASSERT_EQ(p->childCount(), 1) << p->object().name();
    SceneObject& burst = p->GetChild(0)->object();
    auto* player = burst.GetComponent<platform::ClipPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlaying());
  }
  platform::Transform* first = g.confettiPoints[0]->GetChild(0)->Find("confetti1");
  ASSERT_NE(first, nullptr);
  // The layer belongs to the burst, so this reference is good only until the burst is removed and
  // must not be used after the long wait below.
  platform::Transform& layer = *first;
  Frames(50);
  // A second on the paper has risen along the cannon's aim and opened out.
  EXPECT_GT(glm::dot(layer.position() - g.confettiPoints[0]->position(), g.confettiPoints[0]->up()), 2);
  EXPECT_GT(layer.localScale().x, 2);
  // With the 51 frames already run this makes 551, about 11 seconds since the cannons fired.
  Frames(500);  // past the ten seconds a burst lasts
  for (platform::Transform* p : g.confettiPoints) EXPECT_EQ(p->childCount(), 0) << p->object().name();
}
}  // namespace
