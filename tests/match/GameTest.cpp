/*
 * Drives the static Game state in windowless engines and checks modes, pausing, delayed callbacks,
 * weather, set pieces and two-leg ties. MatchFixture seeds the random numbers, creates the
 * settings, hands Game a quick friendly and loads the match scene; a test then changes settings,
 * calls Game::Start where it needs play, and moves time on with Frames, 0.02 s a frame. Settings
 * and match live in statics, so settings that Start reads must be written before it. The two
 * control-mode tests at the end use no fixture: they build an engine per case and clear the static
 * settings themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "app/AppType.h"
#include "competitions/RankInfo.h"
#include "data/GameData.h"
#include "data/GoalInfo.h"
#include "data/OrgData.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameEvent.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/EngineOptions.h"
#include "match/MatchFixture.h"

using platform::Vector3;

namespace {
struct ModeCase {
  GameMode mode;
  // The attack count expected from Game. The settings 3 and 6 differ from each other and from the
  // 5 of a full match, so a mode that reads the wrong source fails.
  int attackCount;  // settings: attackCount 3, shootoutCount 6
};

class GameModeTest : public MatchFixture, public ::testing::WithParamInterface<ModeCase> {};

// Takes one mode through the whole cycle of start, pause, resume and exit. The weather is set to
// Random beforehand because Start has to replace it with a concrete draw, which the last check
// before the pause proves.
TEST_P(GameModeTest, StartsPausesResumesAndExits) {
  GameSettings::data->attackCount = 3;
  GameSettings::data->shootoutCount = 6;
  GameSettings::data->weather = Weather::Random;
  Game::Start(GetParam().mode);
  EXPECT_EQ(Game::mode(), GetParam().mode);
  EXPECT_EQ(Game::match->mode, GetParam().mode);
  EXPECT_TRUE(Game::isActive());
  EXPECT_TRUE(Game::recorder->isRecording());
  EXPECT_FALSE(Game::recorder->isPaused);
  EXPECT_EQ(Game::attackCount(), GetParam().attackCount);
  EXPECT_NE(Game::weather(), Weather::Random);

  Game::Pause();
  EXPECT_TRUE(Game::isPaused());
  EXPECT_EQ(platform::Time::timeScale(), 0);
  // Frames go on being stepped while the time scale is 0, so Resume is tested after a pause that
  // lasted, not one undone within the same frame.
  Frames(3);
  Game::Resume();
  EXPECT_FALSE(Game::isPaused());
  EXPECT_EQ(platform::Time::timeScale(), 1);

  Game::Exit();
  EXPECT_FALSE(Game::isActive());
  EXPECT_EQ(Game::recorder->mode(), RecorderMode::Offline);
  EXPECT_EQ(Game::match, nullptr);  // a quick game leaves its match behind
}

// The mode's name becomes the test's suffix. GoogleTest wants these suffixes unique and made of
// letters, digits and underscores, so a second case for the same mode would need another naming
// scheme.
INSTANTIATE_TEST_SUITE_P(Modes, GameModeTest,
                         ::testing::Values(ModeCase{GameMode::Match, 5}, ModeCase{GameMode::AttackAndDefend, 3},
                                           ModeCase{GameMode::Penalties, 6}, ModeCase{GameMode::FreeKicks, 6}),
                         [](const auto& info) { return std::string(ToString(info.param.mode)); });

TEST_F(MatchFixture, AMatchRunsAtTheSettingsFrameLimitAndTheMenusAtThirty) {
  for (int limit : {45, 60, 120}) {
    SCOPED_TRACE(limit);
    GameSettings::data->fpsLimit = limit;
    // Stands for the menus' rate. It is set again for every limit, so the rate read after Start
    // must come from that match's own setting.
    platform::Time::SetTargetFrameRate(30);
    Game::Start(GameMode::Match);
    EXPECT_EQ(platform::Time::targetFrameRate(), limit);
    Game::Exit();
    EXPECT_EQ(platform::Time::targetFrameRate(), 30);
  }
}

TEST_F(MatchFixture, MatchModeOpensTheFirstHalfWithSidesAndBallOnTheSpot) {
  // Moves the ball off the spot first; otherwise the distance check below could pass without Start
  // having placed it.
  ball().ResetPosition({10, 3, 5});
  Game::Start(GameMode::Match);
  EXPECT_EQ(system().half, Half::First);
  Team* t1 = system().team1;
  Team* t2 = system().team2;
  ASSERT_TRUE(t1 && t2);
  // Sides 1 and 2 may fall to either team, and the sum 3 accepts both orders.
  EXPECT_EQ(t1->side + t2->side, 3);
  EXPECT_EQ(t1->goal, SideManager::current->GetGoal(t1->side));
  EXPECT_EQ(t1->goal->team, t1);
  EXPECT_NEAR(VectorXZ::Distance(ball().position(), {0, 0, 0}), 0, 1e-4);
  ASSERT_TRUE(system().lastEvent);
  EXPECT_EQ(system().lastEvent->state, GameState::Kickoff);
  EXPECT_EQ(system().lastEvent->action, GameAction::Centre);
  EXPECT_TRUE(system().isGameStop());
}

TEST_F(MatchFixture, PauseHoldsTheCrowdAndTheClockOfScaledDelays) {
  Game::Start(GameMode::Match);
  int scaled = 0, real = 0;
  Game::StartDelayed(system(), [&] { ++scaled; }, 0.1f);
  Game::StartDelayedRealtime(system(), [&] { ++real; }, 0.1f);
  Game::Pause();
  // 20 frames are 0.4 s, well past both 0.1 s delays, so a callback that stays silent is being
  // held and is not merely early.
  Frames(20);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 0);  // due, but held while paused
  Game::Resume();
  Frames(1);
  EXPECT_EQ(real, 1);
  // The scaled delay's clock stood still during the pause, so it still needs its 0.1 s, about 5
  // frames; 1 + 6 frames after Resume cover that with a little to spare.
  Frames(6);
  EXPECT_EQ(scaled, 1);
}

TEST_F(MatchFixture, ScaledDelaysWaitForTheReplayRealtimeOnesDoNot) {
  Game::Start(GameMode::Match);
  int scaled = 0, real = 0;
  Game::StartDelayed(system(), [&] { ++scaled; }, 0.1f);
  Game::StartDelayedRealtime(system(), [&] { ++real; }, 0.1f);
  Game::recorder->SetMode(RecorderMode::Playback);
  Frames(20);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  Game::recorder->SetMode(RecorderMode::Record);
  // One frame is enough here, unlike after a pause: the scaled delay ran out during playback and
  // was just waiting for recording to return.
  Frames(1);
  EXPECT_EQ(scaled, 1);
}

TEST_F(MatchFixture, DelaysFallingDueAfterExitOrWithTheirOwnerAreDropped) {
  Game::Start(GameMode::Match);
  int fired = 0;
  Game::StartDelayed(system(), [&] { ++fired; }, 0.1f);
  Game::StartDelayedRealtime(system(), [&] { ++fired; }, 0.1f);
  Game::StartDelayed(*Game::crowd.get(), [&] { ++fired; }, 10);
  (*engine)->Destroy(Game::crowd->object());
  Game::Exit();
  // Sets time going again, so that a stopped clock cannot be the reason why nothing fires in the
  // 0.6 s that follow.
  Game::Resume();
  Frames(30);
  EXPECT_EQ(fired, 0);
}

TEST_F(MatchFixture, TheWhistleSoundsAfterItsDelay) {
  Game::Start(GameMode::Match);
  GameSettings::data->effectSoundVolume = 1;
  system().PlayWhistle(Whistle::Long);
  // Brackets the delay: silent after 10 frames (0.2 s), sounding after 22 (0.44 s). A whistle
  // shorter than the gap or a changed delay would upset these numbers.
  Frames(10);
  EXPECT_FALSE(system().audio->isPlaying());
  Frames(12);
  EXPECT_TRUE(system().audio->isPlaying());
  EXPECT_EQ(system().audio->clip(), system().whistleSounds[static_cast<int>(Whistle::Long)]);
}

TEST_F(MatchFixture, WeatherIsTheSettingOrAWeightedDraw) {
  GameSettings::data->weather = Weather::Rainy;
  Game::DefineWeather();
  EXPECT_EQ(Game::weather(), Weather::Rainy);
  GameSettings::data->weather = Weather::Random;
  int counts[3] = {};
  // With 4000 draws the share of a 0.5 outcome has a standard deviation of about 0.008, so the
  // tolerance of 0.03 is nearly four of them; far fewer draws would need a wider one.
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    Game::DefineWeather();
    ++counts[static_cast<int>(Game::weather())];
  }
  EXPECT_NEAR(counts[0] / double(n), 0.5, 0.03);
  EXPECT_NEAR(counts[1] / double(n), 0.3, 0.03);
  EXPECT_NEAR(counts[2] / double(n), 0.2, 0.03);
}

// Leaves the scene without Game::Exit, so the static references have to notice by themselves that
// their objects are gone.
TEST_F(MatchFixture, TheStaticsOfALeftSceneReadAsGone) {
  Game::Start(GameMode::Match);
  ASSERT_TRUE(Game::isActive());
  (*engine)->scenes().LoadScene("_home");
  Frames(2);
  EXPECT_FALSE(Game::isActive());
  EXPECT_EQ(Game::ball.get(), nullptr);
  EXPECT_EQ(Game::pitch.get(), nullptr);
  EXPECT_TRUE(Team::teams.empty());
}

// The angle's sign follows the foot and its size the ball's place: 20 degrees at the centre, 40
// when the ball is 30 nearer the rival goal.
TEST_F(MatchFixture, TakersTurnAboutTheBallByTheirFootAndTheDistance) {
  Game::Start(GameMode::Match);
  Team* attackers = system().team1;
  struct Case {
    float ballX;
    Foot foot;
    float angle;
  } cases[] = {{0, Foot::Right, 20}, {0, Foot::Left, -20}, {30, Foot::Right, 40}, {30, Foot::Left, -40}};
  for (const Case& c : cases) {
    GameEvent e;
    e.otherTeam = attackers->rivalTeam;
    // Mirrors the case to whichever end the rivals defend. With their goal at negative x, ballX 30
    // puts the ball at -30 and the taker at -27, still 3 behind it.
    float toward = e.otherTeam->goal->position.x > 0 ? 1.0f : -1.0f;
    e.ballPoint = {toward * c.ballX, 0, 0};
    e.usePoint = e.ballPoint - Vector3(toward * 3, 0, 0);
    Vector3 before = e.usePoint - e.ballPoint;
    e.TurnUsePoint(c.foot);
    EXPECT_NEAR(VectorXZ::SignedAngle(before, e.usePoint - e.ballPoint), c.angle, 1e-3) << c.ballX;
    EXPECT_NEAR(glm::length(e.GetWallPoint() - e.ballPoint), 9.5f, 1e-4);
  }
}

class TieFixture : public MatchFixture {
 protected:
  // A cup of two-leg ties in its last phase: leg 1 in week 1, leg 2 in week 2.
  std::shared_ptr<GameData> Cup() {
    auto game = std::make_shared<GameData>();
    game->org = std::make_shared<OrgData>();
    game->org->type = OrgType::Tournament;
    game->org->roundCount = 2;
    game->weekCount = 2;
    for (int leg : {1, 2}) {
      auto m = Match();
      m->isFriendlyMatch = false;
      m->phase = Phase::QuarterFinals;
      m->num = 3;
      m->week = leg;
      // A plain back pointer that does not keep the cup alive, so a test must hold the returned
      // cup for as long as it uses the matches.
      m->game = game.get();
      game->matches.push_back(m);
    }
    return game;
  }
};

TEST_F(TieFixture, ALevelTieIsDecidedOnThePitchOnlyWhereItMust) {
  auto cup = Cup();
  auto home = std::make_shared<TeamData>(), away = std::make_shared<TeamData>();
  home->id = 1;
  away->id = 2;
  cup->teams = {home, away};
  // Sets a score by the number of goal records. It clears the lists first, so a leg can be given a
  // new score later in the test.
  auto goals = [](MatchData& m, int team1, int team2) {
    m.stats1->goals.clear();
    m.stats2->goals.clear();
    for (int i = 0; i < team1; ++i) m.stats1->goals.push_back(std::make_shared<GoalInfo>());
    for (int i = 0; i < team2; ++i) m.stats2->goals.push_back(std::make_shared<GoalInfo>());
  };
  for (auto& m : cup->matches) {
    m->team1Id = 1;
    m->team2Id = 2;
  }
  goals(*cup->matches[0], 2, 1);
  goals(*cup->matches[1], 1, 2);
  Game::Initialize(cup->matches[1]);
  ASSERT_EQ(Game::GetTeamRanks().size(), 2u);
  EXPECT_TRUE(Game::CheckScoreEquals());  // 3 - 3 over both legs
  // Now 3 - 2 over both legs: the second leg is level by itself, but the tie is decided.
  // Initialize is not called again, so the check has to read the goals as they stand.
  goals(*cup->matches[1], 1, 1);
  EXPECT_FALSE(Game::CheckScoreEquals());
  cup->org->type = OrgType::League;  // a level league match stands
  goals(*cup->matches[1], 1, 1);
  Game::Initialize(cup->matches[1]);
  EXPECT_FALSE(Game::CheckScoreEquals());
  auto friendly = Match();
  // This match belongs to no cup in which its ids could be looked up, so the teams are set
  // directly.
  friendly->_team1 = home;
  friendly->_team2 = away;
  friendly->team1Id = 1;
  friendly->team2Id = 2;
  goals(*friendly, 1, 1);
  Game::Initialize(friendly);
  EXPECT_TRUE(Game::CheckScoreEquals());
}

TEST_F(TieFixture, TheSecondLegOfATieKnowsItsFirstLeg) {
  auto cup = Cup();
  Game::Initialize(cup->matches[1]);
  EXPECT_EQ(Game::firstMatch, cup->matches[0]);
  // The check before left firstMatch set, so this one also proves that Initialize clears it.
  Game::Initialize(cup->matches[0]);
  EXPECT_EQ(Game::firstMatch, nullptr);
  cup->matches[1]->isFriendlyMatch = true;
  Game::Initialize(cup->matches[1]);
  EXPECT_EQ(Game::firstMatch, nullptr);
  EXPECT_FALSE(Game::isPaused());
  EXPECT_EQ(Game::xp.value(), 0);
}
}  // namespace

namespace {
// A headless run from the command line has nobody at the controls: the user's side plays by
// itself instead of waiting at its kick-off for a key, whatever the settings say; an engine with
// someone at the controls keeps the settings' mode.
TEST(GameControlModeTest, NobodyAtTheControlsPlaysTheUsersSideAutomatically) {
  // No fixture creates the settings here, and they must exist before the mode is written.
  GameSettings::Create();
  GameSettings::data->controlMode = ControlMode::Manual;
  for (bool unattended : {false, true}) {
    platform::EngineOptions o;
    o.graphics = false;
    o.audio = false;
    o.headless = true;
    o.splash = false;
    o.unattended = unattended;
    platform::Engine engine(o);
    EXPECT_EQ(Game::controlMode(), unattended ? ControlMode::AutomaticTouch : ControlMode::Manual) << unattended;
  }
  // The settings are static; clearing them keeps this mode from reaching later tests.
  GameSettings::data = nullptr;
}
}  // namespace

namespace {
// The touch joystick and buttons show on a phone unless the computer plays the user's side, never
// on a desktop played with keys, and always in a run with nobody at the controls, whose pictures
// are the phone's screen while its side plays by itself; that run plays the shortest match.
TEST(GameControlModeTest, TouchControlsShowOnAPhoneAndWithNobodyAtTheControls) {
  struct Case {
    bool mobile, unattended;
    ControlMode mode;
    bool shown;
    int minutes;
  };
  GameSettings::Create();
  // Setting 2 gives 8 minutes in attended runs; the unattended rows expect 4 in spite of it.
  GameSettings::data->matchTime = 2;
  // The rows to compare are the two AutomaticTouch ones on a phone: hidden when attended, shown
  // when not.
  for (Case c : {Case{false, false, ControlMode::Manual, false, 8}, Case{false, false, ControlMode::ManualTouch, false, 8},
                 Case{true, false, ControlMode::ManualTouch, true, 8}, Case{true, false, ControlMode::Manual, true, 8},
                 Case{true, false, ControlMode::AutomaticTouch, false, 8},
                 Case{false, true, ControlMode::Manual, true, 4}, Case{true, true, ControlMode::AutomaticTouch, true, 4}}) {
    GameSettings::data->controlMode = c.mode;
    platform::EngineOptions o;
    o.graphics = false;
    o.audio = false;
    o.headless = true;
    o.splash = false;
    o.unattended = c.unattended;
    platform::Engine engine(o);
    App::Initialize(AppType::KVZ, false, c.mobile);
    EXPECT_EQ(Game::touchControlsShown(), c.shown) << c.mobile << c.unattended << ToString(c.mode);
    EXPECT_EQ(Game::matchTime(), c.minutes) << c.mobile << c.unattended << ToString(c.mode);
  }
  // Drops the last row's app state, so its phone flag does not carry over into other tests.
  App::Reset();
  GameSettings::data = nullptr;
}
}  // namespace
