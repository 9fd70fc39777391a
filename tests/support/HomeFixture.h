#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ComponentTypes.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"

// The game as a player starts it, from the shipped start-up scene to the home screen, on fresh
// user folders and a 1280 × 720 screen. The screens are driven through their handlers.
class HomeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Preferences::SetFolder(home / "config");
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    platform::Screen::Set(1280, 720, 96);
    RegisterComponentTypes(engine->registry());
    engine->scenes().LoadScene("_init");
    RunUntil([this] { return ActiveScene() == "_home"; });
    ASSERT_EQ(ActiveScene(), "_home");
    // The entry panels slide in, and every screen has had its first frame.
    engine.Frames(15);
  }

  std::string ActiveScene() {
    platform::Scene* s = engine->scenes().activeScene();
    return s ? s->name() : "";
  }
  // Frames until done answers true, for at most seconds of game time.
  template <class Done>
  void RunUntil(Done done, double seconds = 10) {
    for (int i = 0; i < seconds / 0.1 && !done(); ++i) engine.Frames(1);
  }
  // The text of the dialog that shows, or none.
  static std::string Dialog() {
    return DialogBox::isShowing() && DialogBox::current->textField() ? DialogBox::current->textField()->text : "";
  }
  void Answer(bool yes) {
    ASSERT_TRUE(DialogBox::isShowing());
    if (yes) DialogBox::current->Ok_Click();
    else DialogBox::current->Cancel_Click();
    engine.Frames(1);
  }
  // Past the loading overlay's delay before a career is made or loaded.
  void PastTheOverlay() { RunUntil([] { return !LoadingScreen::isLoading(); }, 3); }

  TempDir home;
  TestEngine engine{0.1, true};
};
