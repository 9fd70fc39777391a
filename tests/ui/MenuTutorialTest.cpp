/*
 * Opens the tutorial from a small scene description and walks through it by calling its next and
 * back handlers and reading the status they return. While it shows, the game is paused; when it
 * closes, the tick is written to the preferences and to App::showTutorial. The pause and that
 * switch are statics, so the fixture puts them back after a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "match/Game.h"
#include "platform/Canvas.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/Toggle.h"
#include "support/InterfaceFixture.h"
#include "support/TestStorage.h"
#include "ui/MenuTutorial.h"

namespace {
const char* kTutorial = R"({
  "name": "tutorial",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"},
                 {"type": "MenuTutorial", "page1": "page1", "page2": "page2", "toggleHide": "page2/hide"}],
  "children": [
    {"name": "page1", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"}]},
    {"name": "page2", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"}],
     "children": [{"name": "hide", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}]}]}
  ]
})";
}  // namespace

class MenuTutorialTest : public InterfaceFixture {
 protected:
  MenuTutorialTest() {
    engine->Instantiate("Navbar");
    // Must be true before a tutorial opens, or it removes itself at once.
    App::showTutorial = true;
  }
  ~MenuTutorialTest() override {
    App::showTutorial = true;
    Game::SetIsPaused(false);
  }
  // The tutorial is looked at only after one frame has run. Gives null when the description builds
  // no object.
  MenuTutorial* Open() {
    platform::SceneObject* o = Build(kTutorial);
    engine.Frames(1);
    return o ? o->GetComponent<MenuTutorial>() : nullptr;
  }
  TestStorage storage;
};

TEST_F(MenuTutorialTest, ItsTwoPagesHoldPlayAndTheTickDecidesWhetherItComesAgain) {
  for (bool tick : {true, false}) {
    SCOPED_TRACE(tick ? "ticked" : "not ticked");
    MenuTutorial* tutorial = Open();
    ASSERT_TRUE(tutorial && tutorial->isShowing());
    EXPECT_EQ(tutorial->page(), 1);
    EXPECT_TRUE(tutorial->page1->enabled());
    EXPECT_FALSE(tutorial->page2->enabled());
    EXPECT_FALSE(tutorial->toggleHide->object().activeSelf()) << "the tick box is on the second page";
    EXPECT_TRUE(Game::isPaused()) << "the teams hold their play";
    EXPECT_EQ(tutorial->OnNavigatedNext(), NavStatus::None);
    EXPECT_EQ(tutorial->page(), 2);
    EXPECT_TRUE(tutorial->toggleHide->object().activeSelf());
    EXPECT_EQ(tutorial->OnNavigatedBack(), NavStatus::None);
    EXPECT_EQ(tutorial->page(), 1);
    tutorial->OnNavigatedNext();
    tutorial->toggleHide->SetIsOn(tick);
    // On the second page Next closes the tutorial and ends the pause; on the first it only turned
    // the page.
    EXPECT_EQ(tutorial->OnNavigatedNext(), NavStatus::Close);
    EXPECT_FALSE(Game::isPaused());
    // The stored text tells whether to show the tutorial, so it is the opposite of the tick:
    // ticked gives "false".
    EXPECT_EQ(platform::Preferences::GetString(MenuTutorial::kPreference), tick ? "false" : "true");
    EXPECT_EQ(App::showTutorial, !tick);
    engine.Frames(1);
    // The ticked round has switched the tutorial off; without this the second round would have
    // nothing to open.
    App::showTutorial = true;
  }
}

TEST_F(MenuTutorialTest, ATickedOffTutorialDoesNotAppear) {
  App::showTutorial = false;
  platform::SceneObject* o = Build(kTutorial);
  engine.Frames(1);
  // Looked up by name, because the object behind o has been destroyed by now.
  EXPECT_FALSE(engine->Find("tutorial")) << "gone with its object";
  (void)o;
  EXPECT_FALSE(Game::isPaused());
}
