#include "ui/LoadingScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentTypes.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "ui/DialogBox.h"

using namespace platform;

namespace {

// Degrees a transform turned about the screen's axis between two rotations, signed by the sense.
float TurnAboutZ(Quaternion before, Quaternion after) {
  Quaternion d = after * glm::inverse(before);
  return glm::degrees(glm::angle(d)) * (d.z < 0 ? -1.0f : 1.0f);
}

// Frames of 0.125 s, so that waits in real time end on an exact frame; the spinner's images
// then turn by 56.25 and 25 degrees a frame.
class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() : engine(0.125) {
    engine.content.Write("scenes/_home.json", R"({"objects":[{"name":"home"}]})");
    engine.content.Write("scenes/_boot.json", R"({"objects":[{"name":"boot"}]})");
    engine->scenes().LoadScene("_boot");
    engine.Frames(1);
    SceneObject& o = engine->CreateObject("UI_Loading");
    o.AddComponent<Canvas>();
    o.AddComponent<CanvasGroup>();
    text = &engine->CreateObject("text", &o.transform()).AddComponent<Text>();
    icon1 = &engine->CreateObject("icon_1", &o.transform()).transform();
    icon2 = &engine->CreateObject("icon_2", &o.transform()).transform();
    screen = &o.AddComponent<LoadingScreen>();
  }
  // Degrees each spinner image turns over one frame, signed by the sense of the turn.
  std::pair<float, float> TurnOverAFrame() {
    Quaternion a = icon1->localRotation(), b = icon2->localRotation();
    engine.Frames(1);
    return {TurnAboutZ(a, icon1->localRotation()), TurnAboutZ(b, icon2->localRotation())};
  }
  TestEngine engine;
  LoadingScreen* screen = nullptr;
  Text* text = nullptr;
  Transform* icon1 = nullptr;
  Transform* icon2 = nullptr;
};

TEST_F(LoadingScreenTest, StartsHiddenAndSurvivesSceneLoads) {
  EXPECT_EQ(LoadingScreen::current, screen);
  EXPECT_FALSE(LoadingScreen::isLoading());
  engine->scenes().LoadScene("_home");
  engine.Frames(1);
  EXPECT_EQ(LoadingScreen::current, screen);
  EXPECT_NE(engine->Find("UI_Loading/icon_1"), nullptr);
}

TEST_F(LoadingScreenTest, SpinnerTurnsOnceAFrameWhoeverDrivesIt) {
  struct Case {
    const char* name;
    bool show, load;
  };
  for (Case c : {Case{"show", true, false}, Case{"load", false, true}, Case{"show then load", true, true}}) {
    SCOPED_TRACE(c.name);
    if (c.show) LoadingScreen::Show(10, {}, true);
    if (c.load) LoadingScreen::LoadScene(10, "nowhere", false);
    auto [turn1, turn2] = TurnOverAFrame();
    EXPECT_NEAR(turn1, -56.25f, 1e-3f);
    EXPECT_NEAR(turn2, 25, 1e-3f);
    LoadingScreen::Stop();
    engine.Frames(1);
    EXPECT_FALSE(screen->loading());
    auto [still1, still2] = TurnOverAFrame();
    EXPECT_NEAR(still1, 0, 1e-3f);
  }
}

TEST_F(LoadingScreenTest, ShowTwiceKeepsOneSpinnerAndEachCallbackItsOwnDelay) {
  std::vector<std::string> calls;
  LoadingScreen::Show(0.5f, [&] { calls.push_back("first"); }, true);
  engine.Frames(1);
  LoadingScreen::Show(0.25f, [&] { calls.push_back("second"); }, false);
  EXPECT_FALSE(text->object().activeSelf());
  EXPECT_NEAR(TurnOverAFrame().first, -56.25f, 1e-3f);
  EXPECT_TRUE(calls.empty());
  engine.Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // The overlay is left up by the callbacks, and stopping it does not cancel them.
  EXPECT_TRUE(LoadingScreen::isLoading());
  LoadingScreen::Stop();
  engine.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
  LoadingScreen::ShowText(true);
  EXPECT_TRUE(text->object().activeSelf());
}

TEST_F(LoadingScreenTest, LoadOfTheActiveSceneClosesAtOnceAndStillReloadsIt) {
  engine->scenes().LoadScene("_home");
  engine.Frames(1);
  engine->Find("home")->SetName("before");
  LoadingScreen::LoadScene(1, "_home", false);
  EXPECT_FALSE(LoadingScreen::isLoading());
  engine.Frames(7);
  EXPECT_NE(engine->Find("before"), nullptr);
  engine.Frames(1);
  EXPECT_EQ(engine->Find("before"), nullptr);
  EXPECT_NE(engine->Find("home"), nullptr);
}

// The overlay closes once the scene is there; a scene that is missing never becomes active, so
// its failed load closes the overlay too and is reported in the dialog box.
TEST_F(LoadingScreenTest, OverlayStaysUntilTheSceneIsThereOrItsLoadFails) {
  SceneObject& box = engine->CreateObject("UI_Dialog");
  box.AddComponent<Canvas>();
  box.AddComponent<DialogBox>();
  struct Case {
    const char* scene;
    bool async, fails;
  };
  const Case cases[] = {{"_home", false, false}, {"_home", true, false}, {"nowhere", false, true},
                        {"nowhere", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.async ? " async" : " sync"));
    LoadingScreen::LoadScene(0.25f, c.scene, c.async);
    engine.Frames(1);
    EXPECT_TRUE(LoadingScreen::isLoading());
    engine.Frames(6);
    EXPECT_FALSE(LoadingScreen::isLoading());
    EXPECT_EQ(DialogBox::isShowing(), c.fails);
    EXPECT_EQ(engine->scenes().activeScene()->name(), c.fails ? "_boot" : "_home");
    DialogBox::current->Ok_Click();
    engine->scenes().LoadScene("_boot");
    engine.Frames(1);
  }
}

// The overlay as the start-up scene brings it in, from the game's own content: its two spinner
// arcs (the overlay's filled images, wherever they sit) turn in opposite senses while it shows.
TEST(ShippedLoadingScreenTest, ItsSpinnerTurnsAndItsTextHides) {
  TestEngine engine(0.125, true);
  RegisterComponentTypes(engine->registry());
  engine.Frames(1);
  SceneObject* overlay = engine->Instantiate("LoadingScreen");
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(LoadingScreen::current, nullptr);
  ASSERT_EQ(LoadingScreen::current, overlay->GetComponent<LoadingScreen>());
  std::vector<Image*> images;
  overlay->GetComponentsInChildren(images, true);
  std::vector<Transform*> arcs;
  for (Image* image : images)
    if (image->type == Image::Type::Filled) arcs.push_back(&image->transform());
  ASSERT_EQ(arcs.size(), 2u);

  LoadingScreen::Show(10, {}, true);
  engine.Frames(1);
  Quaternion before[] = {arcs[0]->rotation(), arcs[1]->rotation()};
  engine.Frames(1);
  EXPECT_NEAR(TurnAboutZ(before[0], arcs[0]->rotation()), -56.25f, 1e-3f);
  EXPECT_NEAR(TurnAboutZ(before[1], arcs[1]->rotation()), 25, 1e-3f);

  std::vector<Text*> texts;
  overlay->GetComponentsInChildren(texts, true);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0]->object().activeInHierarchy());
  LoadingScreen::ShowText(false);
  EXPECT_FALSE(texts[0]->object().activeInHierarchy());
}

}  // namespace
