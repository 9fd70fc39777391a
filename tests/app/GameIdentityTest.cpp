/*
 * Checks which start scene the command line selects: each edition name has to lead to its own
 * scene, and that scene has to exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameIdentity.h"
#include "platform/SceneManager.h"

namespace {

std::string StartScene(const char* edition) {
  platform::EngineOptions o = GameIdentity::Options();
  std::string error;
  // These are named variables because argv holds raw pointers into them, which must stay valid
  // through Parse.
  std::string option = "--edition", name = edition, program = "touchline";
  char* argv[] = {program.data(), option.data(), name.data()};
  EXPECT_TRUE(platform::EngineOptions::Parse(3, argv, o, error)) << error;
  return o.startScene;
}

TEST(GameIdentityTest, EachEditionStartsFromItsOwnShippedScene) {
  struct Case {
    const char* edition;
    const char* scene;
  };
  for (const Case& c : {Case{"KVZ", "_init"}, Case{"QDN", "_init_qdn"}}) {
    EXPECT_EQ(StartScene(c.edition), c.scene) << c.edition;
    EXPECT_TRUE(platform::SceneManager::Exists(c.scene)) << c.scene;
  }
  platform::EngineOptions plain = GameIdentity::Options();
  std::string error, program = "touchline";
  char* argv[] = {program.data()};
  // Stops the test on a failed parse, when startScene would prove nothing.
  ASSERT_TRUE(platform::EngineOptions::Parse(1, argv, plain, error));
  EXPECT_EQ(plain.startScene, "_init");  // the full game unless asked
}

}  // namespace
