/*
 * Checks that ResetStaticState undoes what earlier code left in global state. A table pairs a step
 * that changes one layer with a predicate for that layer's start-up values, and one loop runs each
 * pair around a reset. Two further tests cover the random seed, which must not return to a known
 * value, and the debug stop when a reset comes while an engine is alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "StaticState.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "app/App.h"
#include "foundation/FilePath.h"
#include "match/Game.h"
#include "match/team/Team.h"
#include "platform/AudioListener.h"
#include "platform/Content.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

namespace {

// Four numbers from a range of about a billion: enough that two different seeds practically never
// give the same list.
std::vector<int> Draws() {
  std::vector<int> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(platform::Random::Range(0, 1 << 30));
  return draws;
}

// What a match, a career or a test leaves behind in the statics of each layer is gone after the
// reset, back to what the game starts with.
TEST(StaticState, TheResetTakesEveryLayerBackToTheStartUpState) {
  // leave changes the statics, atStartUp tells whether they hold their start-up values, and what
  // names the case in a failure message.
  struct Case {
    const char* what;
    std::function<void()> leave;
    std::function<bool()> atStartUp;
  };
  // Declared outside the case that uses it, because Team's statics point at it until the reset
  // runs.
  Team home;
  // Noted before a case changes the root, so the reset can be compared with the value this run
  // really began with.
  const std::string content = platform::Content::root();
  const Case cases[] = {
      {"a paused match in the rain",
       [] {
         Game::match = std::make_shared<MatchData>();
         Game::SetIsPaused(true);
         Game::SetWeather(Weather::Rainy);
         Game::SetMode(GameMode::Penalties);
       },
       [] { return !Game::match && !Game::isPaused() && Game::weather() == Weather::Clear && Game::mode() == GameMode::None; }},
      {"the match's teams",
       [&home] {
         Team::homeTeam = Team::userTeam = &home;
         Team::teams = {&home};
       },
       [] { return !Team::homeTeam && !Team::userTeam && Team::teams.empty(); }},
      {"a loaded career",
       [] {
         User::team = std::make_shared<TeamData>();
         User::games = {std::make_shared<GameData>()};
         User::isQuickGame = true;
       },
       [] { return !User::team && User::games.empty() && !User::isQuickGame; }},
      {"the settings, the players and their portrait maker",
       [] {
         GameSettings::Create();
         PlayerData::_players = {std::make_shared<PlayerData>()};
         PlayerData::SetPhotoMaker([](const PlayerData&) {
           Photo p;
           p.hairColor = platform::Color::Black();
           return p;
         });
       },
       [] {
         // The maker can't be looked at directly, so a fresh player's photo gives it away: black
         // hair means the one set above is still in place, white that it is gone.
         return !GameSettings::data && PlayerData::_players.empty() &&
                PlayerData().photo().hairColor == platform::Color::White();
       }},
      {"the storage root and the edition",
       [] {
         FilePath::SetRoot("/elsewhere");
         App::Initialize(AppType::QDN, true, true);
       },
       [] { return FilePath::Root().empty() && App::isKVZ() && !App::adsActive() && !App::isMobile() && App::uid().empty(); }},
      {"a content folder and a preferences folder of a test's own",
       [] {
         platform::Content::SetRoot("/elsewhere");
         platform::Preferences::SetFolder("/elsewhere");
       },
       [content] {
         // rfind with position 0 tests for a prefix: it returns 0 only when the path begins with
         // /elsewhere.
         return platform::Content::root() == content && platform::Preferences::filePath().rfind("/elsewhere", 0) != 0;
       }},
      {"time, input and the device",
       [] {
         platform::Time::SetTimeScale(0);
         platform::Time::SetTargetFrameRate(60);
         platform::Input::PressKey(platform::KeyCode::A, true);
         platform::Input::BeginFrame(0.1f);
         platform::Device::SetRunInBackground(true);
       },
       [] {
         // The values set above differ from these on purpose, 0 against a time scale of 1 and 60
         // against 30 frames, so a setting the reset passes over is noticed.
         return platform::Time::timeScale() == 1 && platform::Time::targetFrameRate() == 30 &&
                !platform::Input::GetKey(platform::KeyCode::A) && !platform::Device::runInBackground();
       }},
      {"the world's physics, sound and light",
       [] {
         platform::Physics::SetGravity({0, 0, 0});
         platform::AudioListener::SetPause(true);
         platform::Screen::Set(320, 180, 72);
         platform::RenderSettings::ambientLight = platform::Color::Black();
       },
       [] {
         // Gravity is checked by its direction and the light only for no longer being black, so
         // their exact defaults can be tuned without touching this case. The screen width has to
         // be exactly 1280.
         return platform::Physics::gravity().y < 0 && !platform::AudioListener::pause() &&
                platform::Screen::width() == 1280 && platform::RenderSettings::ambientLight != platform::Color::Black();
       }},
  };
  for (const Case& c : cases) {
    c.leave();
    // Guards the case itself: if leave changed nothing, the check after the reset would pass even
    // with a reset that does nothing. One changed value is enough here, since the predicates join
    // their parts with &&; after the reset every part must hold.
    ASSERT_FALSE(c.atStartUp()) << c.what << ": the case leaves nothing behind";
    ResetStaticState();
    EXPECT_TRUE(c.atStartUp()) << c.what;
  }
}

TEST(StaticState, TheResetDrawsAFreshSeed) {
  platform::Random::SeedForTests(5);
  std::vector<int> seeded = Draws();
  // The same seed goes in again, so without a fresh one the draws after the reset would repeat the
  // first list exactly.
  platform::Random::SeedForTests(5);
  ResetStaticState();
  EXPECT_NE(Draws(), seeded);
}

#ifndef NDEBUG
// EXPECT_DEATH runs the block in a child process, so the stop doesn't end the test program, and
// looks for the message in the child's stderr. The suite's DeathTest suffix makes gtest run it
// ahead of the ordinary suites. Builds with NDEBUG leave the test out.
TEST(StaticStateDeathTest, AResetWhileAnEngineRunsStopsADebugBuild) {
  EXPECT_DEATH(
      {
        TestEngine engine;
        ResetStaticState();
      },
      "static state is reset only while no engine runs");
}
#endif

}  // namespace
