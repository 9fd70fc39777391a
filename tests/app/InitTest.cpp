/*
 * Runs the real start-up scenes frame by frame and checks what they leave behind: folders and
 * files, the loading overlay, the prefetched lists and finally the home scene. The fixture
 * redirects preferences and user folders to a temporary directory before a scene loads, so the
 * order of set-up, LoadScene and Frames matters. Time assertions rely on the engine's step of 0.1
 * seconds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ComponentTypes.h"
#include "app/App.h"
#include "app/Init.h"
#include "data/players/PlayerData.h"
#include "foundation/FilePath.h"
#include "foundation/ResourcesManager.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/TestEngine.h"
#include "ui/LoadingScreen.h"

namespace fs = std::filesystem;

namespace {

// Start-up as the game runs it, from the shipped start-up scenes, on fresh user folders.
class InitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Preferences::SetFolder(home / "config");
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    RegisterComponentTypes(engine->registry());
  }

  // Empty when no scene is active, so comparisons simply fail instead of dereferencing null.
  std::string ActiveScene() {
    platform::Scene* s = engine->scenes().activeScene();
    return s ? s->name() : "";
  }

  // Declared before the engine and therefore destroyed after it, so the folder object outlives the
  // engine.
  TempDir home;
  TestEngine engine{0.1, true};
};

TEST_F(InitTest, StartUpPreparesStorageShowsTheOverlayAndOpensHome) {
  engine->scenes().LoadScene("_init");
  engine.Frames(1);
  EXPECT_EQ(ActiveScene(), "_init");
  EXPECT_EQ(FilePath::Root(), home / "data/touchline");
  for (const char* f : {"Data", "Profiles", "Logos", "Kits"}) EXPECT_TRUE(fs::is_directory(FilePath::Root() + "/" + f));
  EXPECT_TRUE(fs::exists(FilePath::Data() + "settings"));
  EXPECT_TRUE(fs::exists(FilePath::Data() + "games"));
  EXPECT_EQ(App::uid().size(), 36u);
  EXPECT_TRUE(App::isKVZ());

  engine.Frames(1);
  EXPECT_TRUE(LoadingScreen::isLoading());
  // The shipped lists are read while the overlay shows; the loading step takes them.
  EXPECT_TRUE(ResourcesManager::IsPrefetched("Data/players"));
  EXPECT_TRUE(ResourcesManager::IsPrefetched("Data/ndb"));
  double shownAt = platform::Time::realtimeSinceStartup();
  // Taken once the overlay is up; a loading step scheduled again on each frame would push the
  // count above this.
  size_t routines = engine->routineCount();
  // The limit of 5 seconds ends the wait if home never opens, and the scene check below then
  // fails.
  while (ActiveScene() != "_home" && platform::Time::realtimeSinceStartup() < shownAt + 5) {
    engine.Frames(1);
    EXPECT_LE(engine->routineCount(), routines);  // the loading step is scheduled once
  }
  EXPECT_EQ(ActiveScene(), "_home");
  EXPECT_GE(platform::Time::realtimeSinceStartup() - shownAt, 1.5 - 1e-6);
  // A scene change is only seen at a frame boundary, so the upper bound allows two steps of 0.1
  // and a little more; the 1e-6 above absorbs rounding.
  EXPECT_LE(platform::Time::realtimeSinceStartup() - shownAt, 1.5 + 0.25);
  EXPECT_FALSE(LoadingScreen::isLoading());
  EXPECT_TRUE(fs::exists(FilePath::Data() + "namedb.txt"));
  EXPECT_FALSE(ResourcesManager::IsPrefetched("Data/players"));
  EXPECT_FALSE(ResourcesManager::IsPrefetched("Data/ndb"));
  EXPECT_EQ(PlayerData::GetPlayers().size(), 11620u);

  // Two more seconds of frames would reveal a late second scene change.
  engine.Frames(20);
  EXPECT_EQ(ActiveScene(), "_home");
  EXPECT_NE(engine->Find("LoadingScreen"), nullptr);  // the overlays outlive the start-up scene
  EXPECT_NE(engine->Find("BlackScreen"), nullptr);
}

TEST_F(InitTest, WithoutALoadingOverlayStartUpSaysSoAndOpensHome) {
  engine->scenes().LoadScene("_init");
  engine.Frames(1);
  ASSERT_FALSE(LoadingScreen::isLoading());
  // Removed after the first frame, before loading has begun, so start-up has to cope without it.
  engine->DestroyImmediate(*engine->Find("LoadingScreen"));
  ASSERT_EQ(LoadingScreen::current, nullptr);
  // The player list is static and may be filled by an earlier test; clearing it makes the count
  // below prove that the players can be loaded on this path too.
  PlayerData::_players.clear();
  testing::internal::CaptureStderr();
  engine.Frames(3);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("no loading overlay"), std::string::npos) << log;
  EXPECT_EQ(ActiveScene(), "_home");
  EXPECT_EQ(PlayerData::GetPlayers().size(), 11620u);
}

TEST_F(InitTest, TheShootoutEditionStartsFromItsOwnScene) {
  engine->scenes().LoadScene("_init_qdn");
  engine.Frames(1);
  EXPECT_TRUE(App::isQDN());
  EXPECT_TRUE(fs::exists(FilePath::Data() + "settings"));
}

}  // namespace
