/*
 * Drives a quick menu through a simulated interface and checks which of its two panels comes up,
 * where that panel sits on the screen and what its buttons open. The fixture builds one menu per
 * test and lets a frame pass. A test then makes a scene active and calls Show, and the scene's
 * name decides the panel, so InScene has to come before Show. Screen size and safe area are static
 * state that outlives a test, so the fixture puts them back when it goes.
 */
#include "ui/QuickMenu.h"

#include <gtest/gtest.h>

#include <string>

#include "menus/SettingsPanel.h"
#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "support/InterfaceFixture.h"
#include "ui/LoadingScreen.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using namespace platform;

namespace {

class QuickMenuTest : public InterfaceFixture {
 protected:
  QuickMenuTest() {
    menu = Make<QuickMenu>("QuickMenu");
    engine.Frames(1);
  }
  // Screen is reached through static calls, so a size or notch left by one test would still hold
  // in the next one.
  ~QuickMenuTest() override {
    Screen::Set(1280, 720, 96);
    Screen::SetSafeArea({0, 0, 1280, 720});
  }
  // The scene is both created and made active, since the menu goes by the active scene. The menu
  // itself is built earlier, in the constructor.
  void InScene(const std::string& name) {
    Scene& s = engine->scenes().CreateScene(name);
    engine->scenes().SetActiveScene(s);
  }
  float PanelX(SceneObject* panel) { return RectTransform::Of(*panel).anchoredPosition().x; }

  QuickMenu* menu = nullptr;
};

TEST_F(QuickMenuTest, TheActiveScenePicksThePanel) {
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->panel1, nullptr);
  ASSERT_NE(menu->panel2, nullptr);
  EXPECT_FALSE(menu->isShowing());
  struct Case {
    const char* scene;
    bool hub, match;
    int sorting;
  };
  for (Case c : {Case{"_main", true, false, 1}, Case{"_game", false, true, 10}, Case{"_widgets", false, false, 10}}) {
    SCOPED_TRACE(c.scene);
    InScene(c.scene);
    menu->Show();
    EXPECT_EQ(menu->panel1->activeSelf(), c.hub);
    EXPECT_EQ(menu->panel2->activeSelf(), c.match);
    EXPECT_EQ(menu->canvas->sortingOrder, c.sorting);
    // A scene with neither panel still opens the menu on its canvas, but activePanel() stays null.
    EXPECT_EQ(menu->activePanel() != nullptr, c.hub || c.match);
    // Closing between cases makes the next Show start from a closed menu, as it would in play.
    menu->Close();
  }
}

// The panel slides in from 100 to the left at 220 a second, its first step within Show; shown
// again without closing it stays, after a close it slides again.
TEST_F(QuickMenuTest, ThePanelSlidesInOncePerShowing) {
  InScene("_main");
  menu->Show();
  EXPECT_FLOAT_EQ(PanelX(menu->panel1), -78);
  // At 220 a second the 100 units take about half a second. Ten frames of 0.1 s leave room for the
  // slide to slow down before it rests at 0.
  engine.Frames(10);
  EXPECT_FLOAT_EQ(PanelX(menu->panel1), 0);
  menu->Show();
  EXPECT_FLOAT_EQ(PanelX(menu->panel1), 0);
  Click(*UI::FindGraphic(menu, "backdrop"));
  EXPECT_FALSE(menu->isShowing());
  EXPECT_EQ(menu->activePanel(), nullptr);
  menu->Show();
  EXPECT_FLOAT_EQ(PanelX(menu->panel1), -78);
}

TEST_F(QuickMenuTest, OnAWideScreenThePanelKeepsClearOfTheNotch) {
  InScene("_game");
  struct Case {
    float safeLeft, x;
  };
  // The resting x follows the left inset within 0 to 64: 90 is held at 64, 30 is taken as it is
  // and -5 counts as 0.
  for (Case c : {Case{90, 64}, Case{30, 30}, Case{-5, 0}}) {
    SCOPED_TRACE(c.safeLeft);
    Screen::Set(2400, 1080, 400);
    Screen::SetSafeArea({c.safeLeft, 0, 2300, 1080});
    menu->Show();
    engine.Frames(20);
    EXPECT_FLOAT_EQ(PanelX(menu->panel2), c.x);
    menu->Close();
  }
}

TEST_F(QuickMenuTest, ItsButtonsGoHomeAndOpenTheSettingsAndTheTactics) {
  Make<LoadingScreen>("LoadingScreen");
  SceneObject& settings = engine->CreateObject("UI_Settings");
  settings.AddComponent<Canvas>();
  // Hidden at first, so that isShowing() further down can only come from the button.
  settings.AddComponent<SettingsPanel>().Hide();
  menu->menuTactics = Build(R"({"name": "UI_Tactics", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
    {"type": "TabMenu", "menus": ["board"]}], "children": [
    {"name": "buttons", "components": [{"type": "RectTransform"}], "children": [{"template": "TabButton"}]},
    {"name": "board", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "UIPage", "menuName": "Board"}]}]})")
                          ->GetComponent<TabMenu>();
  InScene("_main");
  menu->Show();
  engine.Frames(10);
  Click(*UI::FindGraphic(menu, "panel_main/btn_settings"));
  EXPECT_TRUE(SettingsPanel::current->isShowing());
  Click(*UI::FindGraphic(menu, "panel_main/btn_tactics"));
  EXPECT_TRUE(menu->menuTactics->isShowing());
  EXPECT_TRUE(menu->menuTactics->menus[0]->isShowing());
  // Home is pressed last because it starts loading, while the other two buttons just open menus.
  Click(*UI::FindGraphic(menu, "panel_main/btn_home"));
  EXPECT_TRUE(LoadingScreen::isLoading());
}

}  // namespace
