/*
 * Checks the common base of the menus: showing and closing with a fade, switching canvases on and
 * off, and reaching the header and footer. ProbeMenu records its show and close hooks and the
 * alpha it had when shown, and the tests run frames and compare. Show, Close and FadeClose go
 * through the hooks, while Shown, Hide, BeginCanvas and EndCanvas change visibility without them.
 * A fade takes its first step inside the call that starts it, so the alpha has already moved
 * before a frame is run.
 */
#include "ui/UIMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

class ProbeMenu : public UIMenu {
 public:
  Names journal;
  // -1 lies outside the range of an alpha, so it means that the menu was not shown yet or has no
  // group.
  float alphaAtShow = -1;

  void OnCreate() override { Initialize(); }
  void OnShow() override {
    journal.push_back("show");
    alphaAtShow = canvasGroup ? canvasGroup->alpha : -1;
  }
  void OnClose() override { journal.push_back("close"); }
};

// Frames of 0.1 s: the default fade speed of 2.5 moves the alpha by 0.25 a frame.
class UIMenuTest : public ::testing::Test {
 protected:
  UIMenuTest() { engine.Frames(1); }
  // The canvas and the group go on before the menu, because OnCreate calls Initialize, which picks
  // up what it finds. Turning either off gives a menu that lacks that part, and a parent puts it
  // under another canvas.
  ProbeMenu& Menu(bool withCanvas = true, bool withGroup = true, Transform* parent = nullptr) {
    SceneObject& o = engine->CreateObject("menu", parent);
    if (withCanvas) o.AddComponent<Canvas>();
    if (withGroup) o.AddComponent<CanvasGroup>();
    return o.AddComponent<ProbeMenu>();
  }
  TestEngine engine;
};

TEST_F(UIMenuTest, ShowFadesInTakingTheFirstStepBeforeOnShow) {
  ProbeMenu& m = Menu();
  // A leftover alpha shows that the fade begins at zero: the first step ends at 0.25 and not at 1.
  m.canvasGroup->alpha = 0.9f;
  m.Show();
  EXPECT_TRUE(m.isShowing());
  EXPECT_FLOAT_EQ(m.alphaAtShow, 0.25f);
  EXPECT_EQ(m.journal, Names{"show"});
  std::vector<float> alphas;
  for (int i = 0; i < 5; ++i) {
    engine.Frames(1);
    alphas.push_back(m.canvasGroup->alpha);
  }
  // The alpha stops at 1 and stays there in the frames that follow.
  EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.75f, 1, 1, 1}));
}

TEST_F(UIMenuTest, FadesRunWhileTheGameIsPaused) {
  ProbeMenu& m = Menu();
  // A time scale of 0 stops scaled time, so the fade has to run on unscaled time. The steps stay
  // 0.25: Show reaches 0.25, the frame 0.5, and FadeClose takes one step back down.
  Time::SetTimeScale(0);
  m.Show();
  engine.Frames(1);
  EXPECT_FLOAT_EQ(m.canvasGroup->alpha, 0.5f);
  m.FadeClose();
  EXPECT_FLOAT_EQ(m.canvasGroup->alpha, 0.25f);
}

TEST_F(UIMenuTest, MissingCanvasPartsAreSkipped) {
  ProbeMenu& noGroup = Menu(true, false);
  noGroup.Show();
  EXPECT_TRUE(noGroup.isShowing());
  EXPECT_EQ(noGroup.journal, Names{"show"});

  // With no canvas there is nothing to switch, so isShowing() stays false. The hooks still run for
  // Show and Close, and the other four calls pass without an entry.
  ProbeMenu& bare = Menu(false, false);
  bare.Show();
  bare.Shown();
  bare.BeginCanvas();
  bare.EndCanvas();
  bare.Hide();
  bare.Close();
  EXPECT_FALSE(bare.isShowing());
  EXPECT_EQ(bare.journal, (Names{"show", "close"}));
}

TEST_F(UIMenuTest, CloseDuringTheShowFadeStopsItWhereItWas) {
  ProbeMenu& m = Menu();
  m.Show();
  engine.Frames(1);
  m.Close();
  EXPECT_FALSE(m.isShowing());
  engine.Frames(3);
  // The alpha is left at 0.5 and not cleared, as the next Show starts over from zero anyway.
  EXPECT_FLOAT_EQ(m.canvasGroup->alpha, 0.5f);
  m.Show();
  EXPECT_FLOAT_EQ(m.alphaAtShow, 0.25f);
  EXPECT_EQ(m.journal, (Names{"show", "close", "show"}));
}

TEST_F(UIMenuTest, FadeCloseLowersTheAlphaThenCloses) {
  ProbeMenu& m = Menu();
  m.Show();
  // Show gives 0.25 and four frames would give 1.25, so the alpha is held at 1 and the close fade
  // starts from there.
  engine.Frames(4);
  m.FadeClose();
  EXPECT_FLOAT_EQ(m.canvasGroup->alpha, 0.75f);
  engine.Frames(3);
  // The alpha reaches 0 one frame before the menu closes, so for that frame it still counts as
  // showing although nothing of it can be seen.
  EXPECT_TRUE(m.isShowing());
  EXPECT_FLOAT_EQ(m.canvasGroup->alpha, 0);
  engine.Frames(1);
  EXPECT_FALSE(m.isShowing());
  engine.Frames(2);
  EXPECT_EQ(m.journal, (Names{"show", "close"}));
}

TEST_F(UIMenuTest, FadeCloseOfAHiddenMenuEndsSilently) {
  ProbeMenu& hidden = Menu();
  hidden.Hide();
  // OnClose belongs to a menu that was open, so fading out a hidden one leaves the journal empty.
  hidden.FadeClose();
  engine.Frames(5);
  EXPECT_EQ(hidden.journal, Names{});

  // Hidden while the close fade runs.
  ProbeMenu& m = Menu();
  m.Shown();
  m.canvasGroup->alpha = 1;
  m.FadeClose();
  // Hide ends the running fade, so the alpha stays at 0.75 and no close follows later.
  m.Hide();
  engine.Frames(5);
  EXPECT_FLOAT_EQ(m.canvasGroup->alpha, 0.75f);
  EXPECT_EQ(m.journal, Names{});
}

TEST_F(UIMenuTest, ShownAndHideRunNoHooks) {
  ProbeMenu& m = Menu();
  m.Hide();
  EXPECT_FALSE(m.isShowing());
  m.Shown();
  EXPECT_TRUE(m.isShowing());
  m.Hide();
  EXPECT_EQ(m.journal, Names{});
  // The alpha is untouched as well, since neither call starts a fade.
  EXPECT_FLOAT_EQ(m.canvasGroup->alpha, 1);
}

TEST_F(UIMenuTest, BaseHooksCloseTheBarAndDoNothingElse) {
  SceneObject& o = engine->CreateObject("plain");
  o.AddComponent<Canvas>();
  UIMenu& m = o.AddComponent<UIMenu>();
  // A plain UIMenu has no OnCreate override to do this, unlike ProbeMenu, so the test calls it.
  m.Initialize();
  EXPECT_EQ(m.OnNavigatedBack(), NavStatus::Close);
  EXPECT_EQ(m.OnNavigatedNext(), NavStatus::Close);
  m.OnDataChanged(&m);
  m.OnLoad();
  m.OnExit();
  EXPECT_TRUE(m.isShowing());
  EXPECT_FLOAT_EQ(m.fadeSpeed, 2.5f);
}

TEST_F(UIMenuTest, BeginAndEndCanvasSwitchTheRootCanvasToo) {
  SceneObject& root = engine->CreateObject("root");
  Canvas& rootCanvas = root.AddComponent<Canvas>();
  ProbeMenu& m = Menu(true, true, &root.transform());
  // The root is the canvas on the parent object, found while the menu initializes.
  EXPECT_EQ(m.rootCanvas, &rootCanvas);
  m.EndCanvas();
  EXPECT_FALSE(rootCanvas.enabled());
  EXPECT_FALSE(m.isShowing());
  m.BeginCanvas();
  EXPECT_TRUE(rootCanvas.enabled());
  EXPECT_TRUE(m.isShowing());
  // Hide switches off the menu's own canvas alone. EndCanvas would take the root with it, and so
  // anything else drawn under that root.
  m.Hide();
  EXPECT_TRUE(rootCanvas.enabled());
  EXPECT_EQ(m.journal, Names{});
}

TEST_F(UIMenuTest, HeaderTextAndIconGoThroughItsChildren) {
  ProbeMenu& m = Menu();
  SceneObject& header = engine->CreateObject("header", &m.transform());
  Image& bar = header.AddComponent<Image>();
  Image& icon = engine->CreateObject("icon", &header.transform()).AddComponent<Image>();
  Text& text = engine->CreateObject("text", &header.transform()).AddComponent<Text>();
  // The header is set after the menu was initialized, so its "icon" and "text" children must be
  // looked up when they are used.
  m.header = &bar;
  m.SetHeaderText("Squad");
  EXPECT_EQ(text.text, "Squad");
  EXPECT_EQ(m.headerText(), "Squad");
  auto sprite = Sprite::Create(Texture::White(), Rect{0, 0, 1, 1});
  m.SetHeaderIcon(sprite);
  EXPECT_EQ(icon.sprite, sprite);
  EXPECT_EQ(m.headerIcon(), sprite);
  // No footer: reads are empty and writes go nowhere.
  m.SetFooterText("x");
  m.SetFooterIcon(sprite);
  EXPECT_EQ(m.footerText(), "");
  EXPECT_EQ(m.footerIcon(), nullptr);
}

}  // namespace
