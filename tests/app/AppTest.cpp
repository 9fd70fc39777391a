/*
 * Checks the static state that App sets up at start and the answers it derives from it: the stored
 * uid and tutorial flag, edition and platform queries, the frame delta and the frame rate.
 * Initialize reads the preferences again on each call, so tests change a stored value and call it
 * once more to imitate a new run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "data/GameSettings.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

using platform::Preferences;
using platform::Time;

TEST(AppTest, FirstRunMakesAndStoresAUidThatLaterRunsKeep) {
  TestStorage storage;
  App::Initialize(AppType::KVZ, false, false);
  std::string uid = App::uid();
  ASSERT_EQ(uid.size(), 36u);
  EXPECT_EQ(Preferences::GetString("uid"), uid);
  EXPECT_TRUE(App::showTutorial);

  // Reloading before the second Initialize makes the uid come from what was stored.
  Preferences::Reload();
  App::Initialize(AppType::KVZ, false, false);
  EXPECT_EQ(App::uid(), uid);
}

TEST(AppTest, OnlyTheExactTextFalseHidesTheTutorial) {
  TestStorage storage;
  // The comparison is case-sensitive, and an empty value still shows the tutorial.
  for (auto [stored, shown] : {std::pair{"false", false}, {"False", true}, {"true", true}, {"", true}}) {
    Preferences::SetString("showTutorial", stored);
    App::Initialize(AppType::KVZ, false, false);
    EXPECT_EQ(App::showTutorial, shown) << "\"" << stored << "\"";
  }
}

TEST(AppTest, EditionAndPlatformQueries) {
  TestStorage storage;
  App::Initialize(AppType::QDN, true, true);
  EXPECT_TRUE(App::isQDN());
  EXPECT_FALSE(App::isKVZ());
  EXPECT_EQ(App::id(), 1);
  EXPECT_TRUE(App::Is(AppType::QDN));
  // Desktop Linux is no phone platform, whatever the mobile simulation says.
  EXPECT_EQ(App::platform(), AppPlatform::Other);
  EXPECT_FALSE(App::isAndroid());
  EXPECT_FALSE(App::isAndroid_QDN());
  EXPECT_FALSE(App::isIOS_QDN());
  // The combined queries need both edition and platform to match, so switching the platform alone
  // flips them while the edition stays QDN.
  App::SetPlatform(AppPlatform::Android);
  EXPECT_TRUE(App::isAndroid_QDN());
  EXPECT_FALSE(App::isAndroid_KVZ());
  EXPECT_FALSE(App::isIOS_QDN());
  App::SetPlatform(AppPlatform::IOS);
  EXPECT_TRUE(App::isIOS_QDN());
  EXPECT_FALSE(App::isAndroid_QDN());
  EXPECT_TRUE(App::adsActive());
  EXPECT_TRUE(App::isMobile());  // simulated on a desktop
  EXPECT_EQ(Time::targetFrameRate(), 30);
  App::Initialize(AppType::KVZ, false, false);
  EXPECT_FALSE(App::isMobile());
}

TEST(AppTest, DeltaTimeIsUnscaledWheneverTheTimeScaleIsNotOne) {
  TestEngine engine(0.1);
  // With a step of 0.1, scaled deltas would be 0, 0.05, 0.1 and 0.2; expecting 0.1 throughout
  // shows that even a time scale of 0 does not stop this clock.
  for (auto [scale, expected] : {std::pair{0.0f, 0.1f}, {0.5f, 0.1f}, {1.0f, 0.1f}, {2.0f, 0.1f}}) {
    Time::SetTimeScale(scale);
    engine.Frames(1);
    EXPECT_NEAR(App::deltaTime(), expected, 1e-6) << scale;
  }
  Time::SetTimeScale(1);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(App::deltaTime(), Time::deltaTime());
}

TEST(AppTest, MenusRunAtThirtyFramesAMatchAtTheSettingsLimit) {
  struct Case {
    FrameMode mode;
    bool settings;
    int fpsLimit, frameRate;
  };
  // Menus ignore the limit of 45 and run at 30. In a match a limit of 0 or below falls back to 60,
  // as does having no settings at all.
  const Case cases[] = {{FrameMode::UI, true, 45, 30},    {FrameMode::Game, true, 45, 45},
                        {FrameMode::Game, true, 120, 120}, {FrameMode::Game, true, 0, 60},
                        {FrameMode::Game, true, -5, 60},   {FrameMode::Game, false, 0, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " limit " + std::to_string(c.fpsLimit));
    GameSettings::data = nullptr;
    if (c.settings) {
      GameSettings::data = std::make_shared<GameSettings>();
      GameSettings::data->fpsLimit = c.fpsLimit;
    }
    // No case expects 1, so a rate left untouched by SetFrameMode fails the check.
    Time::SetTargetFrameRate(1);
    App::SetFrameMode(c.mode);
    EXPECT_EQ(Time::targetFrameRate(), c.frameRate);
  }
}
