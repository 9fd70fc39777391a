/*
 * Exercises the crowd's sound and its animated sprites in a bare engine. OnGameStarted sets both
 * going: the first audio source cycles through the ambience clips, while the sprites flip through
 * their frames as long as their layer is shown. Goal cheers use the second source and depend on
 * the match data held in Game. Clip lengths and frame rates are chosen against the 0.1 s engine
 * step, so changing one of them shifts the expected counts.
 */
#include <gtest/gtest.h>

#include <array>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/MatchData.h"
#include "data/OrgData.h"
#include "match/Game.h"
#include "match/stadium/CrowdSystem.h"
#include "match/stadium/SpriteAnimator.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/MeshRenderer.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "support/TestEngine.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::SceneObject;

namespace {
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  // Seconds times 8000 samples at 8000 Hz: 0.25 s gives 2000 samples. The constant 0.1 only fills
  // the clip, since the tests look at timing and identity.
  std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.1f);
  return AudioClip::Create(name, samples, 1, 8000);
}

std::vector<std::shared_ptr<platform::Sprite>> Frames(int n) {
  auto tex = std::make_shared<platform::Texture>(8, 1);
  std::vector<std::shared_ptr<platform::Sprite>> out;
  // Each sprite is a one-pixel slice of the shared 8-pixel texture, so up to eight frames fit and
  // each is a distinct object that can be compared by pointer.
  for (int i = 0; i < n; ++i) out.push_back(platform::Sprite::Create(tex, {float(i), 0, 1, 1}));
  return out;
}

// A crowd with its two audio sources and a "crowds" object holding a front (layer 0) and a
// back (layer 1) sprite; the engine steps 0.1 s frames.
class CrowdSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& o = engine->CreateObject("crowd");
    // Kept inactive until the sources, the clips and the "crowds" object exist, so the crowd
    // starts with its surroundings complete.
    o.SetActive(false);
    audio1 = &o.AddComponent<AudioSource>();
    SceneObject& sound = engine->CreateObject("soundObj", &o.transform());
    audio2 = &sound.AddComponent<AudioSource>();
    crowd = &o.AddComponent<CrowdSystem>();
    crowd->crowdSounds = {Clip("a", 0.25f), Clip("b", 0.25f), Clip("c", 0.25f)};
    SceneObject& crowds = engine->CreateObject("crowds");
    for (int layer = 0; layer < 2; ++layer) {
      SceneObject& s = engine->CreateObject("layer" + std::to_string(layer), &crowds.transform());
      // Layer, rate and frames are filled in while the sprite is inactive, before its components
      // start up.
      s.SetActive(false);
      s.AddComponent<platform::MeshRenderer>();
      SpriteAnimator& a = s.AddComponent<SpriteAnimator>();
      a.layer = layer;
      a.frameRate = 3;
      a.frames = Frames(4);
      s.SetActive(true);
      sprites[layer] = &a;
    }
    o.SetActive(true);
  }

  TestEngine engine;
  CrowdSystem* crowd = nullptr;
  AudioSource* audio1 = nullptr;
  AudioSource* audio2 = nullptr;
  std::array<SpriteAnimator*, 2> sprites{};
};

TEST_F(CrowdSystemTest, NothingRunsBeforeTheMatchStarts) {
  EXPECT_EQ(Game::crowd.get(), crowd);
  engine.Frames(3);
  EXPECT_FALSE(audio1->isPlaying());
  EXPECT_EQ(sprites[0]->shownFrame(), nullptr);
  EXPECT_FALSE(crowd->isAnimated());
}

// The first clip may be any of the three, but the order after it is fixed. Four changes are
// collected so that the wrap from the last clip to the first is covered.
TEST_F(CrowdSystemTest, AmbiencePlaysTheClipsBackToBackInAFixedCycle) {
  crowd->OnGameStarted();
  std::vector<std::string> played;
  for (int i = 0; i < 40 && played.size() < 4; ++i) {
    engine.Frames(1);
    // Polling each 0.1 s sees every 0.25 s clip at least once. A clip is noted only when its name
    // changes, so one clip observed over several frames counts once.
    if (audio1->isPlaying() && (played.empty() || played.back() != audio1->clip()->name()))
      played.push_back(audio1->clip()->name());
  }
  ASSERT_EQ(played.size(), 4u);
  // The doubled cycle allows reading four names from any start without wrapping: the latest start
  // is 2, and 2 + 3 = 5 is the last letter.
  const std::string cycle = "abcabc";
  size_t start = cycle.find(played[0]);
  for (size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i], std::string(1, cycle[start + i])) << i;
  EXPECT_EQ(audio1->spatialBlend(), 0);
  EXPECT_FALSE(audio1->loop());
}

TEST_F(CrowdSystemTest, PausingDuringAClipAndResumingContinuesTheSameClip) {
  crowd->OnGameStarted();
  // 0.2 s at most have been played, less than the clip's 0.25 s, so the pause falls inside the
  // first clip.
  engine.Frames(2);
  ASSERT_TRUE(audio1->isPlaying());
  auto clip = audio1->clip();
  Game::SetIsPaused(true);
  crowd->PauseSound();
  // Half a second is longer than the clip. A wait that ignored the pause would have moved on to
  // the next clip by now.
  engine.Frames(5);
  EXPECT_EQ(audio1->clip(), clip);
  EXPECT_FALSE(audio1->isPlaying());
  Game::SetIsPaused(false);
  crowd->ResumeSound();
  EXPECT_TRUE(audio1->isPlaying());
  EXPECT_EQ(audio1->clip(), clip);
  // A position above zero shows that the clip continues from where it stopped and is not started
  // afresh.
  EXPECT_GT(audio1->time(), 0);
}

TEST_F(CrowdSystemTest, ObjectDetailKeepsWholeLayersAndOnlyShownSpritesAnimate) {
  crowd->OnGameStarted();
  ASSERT_EQ(crowd->crowdAnimators().size(), 2u);
  struct Case {
    int objectDetail;
    bool front, back;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  GameSettings settings;
  // No engine frames run inside this loop, so the back layer, although shown for a moment at
  // detail 2, has not animated before the last check.
  for (const Case& c : cases) {
    settings.objectDetail = c.objectDetail;
    crowd->ApplyGameSettings(settings);
    EXPECT_EQ(sprites[0]->object().activeSelf(), c.front) << c.objectDetail;
    EXPECT_EQ(sprites[1]->object().activeSelf(), c.back) << c.objectDetail;
  }
  settings.objectDetail = 1;
  crowd->ApplyGameSettings(settings);
  // 0.5 s exceeds the third of a second one sprite frame lasts, so the front sprite has changed at
  // least once.
  engine.Frames(5);
  EXPECT_NE(sprites[0]->shownFrame(), nullptr);
  EXPECT_EQ(sprites[1]->shownFrame(), nullptr);
}

TEST_F(CrowdSystemTest, ASwitchedOffFlipBookWaitsAndResumesAtItsNextFrame) {
  crowd->OnGameStarted();
  SpriteAnimator& a = *sprites[0];
  a.SetEnabled(false);
  // frameIndex() is the frame to show next, not the one on screen. That is why the sprite at this
  // index is expected after the restart.
  int waiting = a.frameIndex();
  // 0.8 s would be enough for two changes if the switched-off sprite still counted time.
  engine.Frames(8);
  EXPECT_EQ(a.frameIndex(), waiting);
  EXPECT_EQ(a.shownFrame(), nullptr);
  a.SetEnabled(true);
  engine.Frames(4);
  EXPECT_EQ(a.shownFrame(), a.frames[waiting].get());
}

TEST_F(CrowdSystemTest, FlipBookStepsAtItsRateDroppingTheSurplusAndWraps) {
  SpriteAnimator& a = *sprites[0];
  engine.Frames(1);  // every frame now lasts 0.1 s
  int start = a.frameIndex();
  ASSERT_GE(start, 0);
  ASSERT_LT(start, 4);
  // At 3 frames a second a change needs more than 1/3 s: the fourth 0.1 s step. With the
  // surplus kept the next change would come after three steps.
  std::vector<int> changesAt;
  for (int step = 1; step <= 16; ++step) {
    int before = a.frameIndex();
    // The match has not started, so the crowd does not animate the sprite and each step here comes
    // from this direct call.
    a.Animate();
    if (a.frameIndex() != before) changesAt.push_back(step);
  }
  EXPECT_EQ(changesAt, (std::vector<int>{4, 8, 12, 16}));
  EXPECT_EQ(a.frameIndex(), start);  // four changes of four frames: round to the start
  // The index is already one ahead of the shown sprite. From a start of 2 the sprites shown are 2,
  // 3, 0, 1: the index is back at 2 and sprite 1, (2 + 3) % 4, is visible.
  EXPECT_EQ(a.shownFrame(), a.frames[(start + 3) % 4].get());
}

TEST_F(CrowdSystemTest, GoalCheerIsSubduedInMinorMatchesAndForAwayGoalsOfATwoLegTie) {
  auto low = Clip("low", 1), high = Clip("high", 1), reaction = Clip("reaction", 1);
  crowd->lowGoalSounds = {low};
  crowd->highGoalSounds = {high};
  // The low cheer is for friendlies, for leagues below level 1 and for away goals when the cup
  // round has two legs. The same away goal in a single-leg round gets the high cheer.
  struct Case {
    const char* what;
    bool friendly;
    OrgType type;
    int level, roundCount;
    bool homeGoal;
    const std::shared_ptr<AudioClip>& expected;
  } cases[] = {
      {"friendly, home goal", true, OrgType::None, 0, 0, true, low},
      {"top league", false, OrgType::League, 1, 0, true, high},
      {"second division", false, OrgType::League, 2, 0, true, low},
      {"cup tie, home goal", false, OrgType::Tournament, 1, 2, true, high},
      {"cup tie, away goal", false, OrgType::Tournament, 1, 2, false, low},
      {"single-leg cup, away goal", false, OrgType::Tournament, 1, 1, false, high},
  };
  for (const Case& c : cases) {
    auto match = std::make_shared<MatchData>();
    match->isFriendlyMatch = c.friendly;
    match->phase = Phase::Groups;
    auto game = std::make_shared<GameData>();
    game->org = std::make_shared<OrgData>();
    game->org->type = c.type;
    game->org->level = c.level;
    game->org->roundCount = c.roundCount;
    // A friendly leaves the game unset, so its cheer has to be chosen without reading the
    // organisation.
    if (!c.friendly) match->game = game.get();
    Game::match = match;
    // A cheer replaces a reaction that is still playing.
    audio2->SetClip(reaction);
    audio2->Play();
    crowd->PlayGoalSound(c.homeGoal);
    EXPECT_EQ(audio2->clip(), c.expected) << c.what;
    EXPECT_TRUE(audio2->isPlaying()) << c.what;
  }
  Game::match = nullptr;  // it points into the last case's game
}

TEST(CrowdSoundPick, RandomSoundAvoidsTheExemptClipAndCopesWithSmallLists) {
  auto a = Clip("a", 0.1f), b = Clip("b", 0.1f);
  // Repeated because the pick is random: if the exempt clip could be chosen half the time, twenty
  // correct picks in a row would happen about once in a million runs.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(CrowdSystem::GetRandomSound({a, b}, a), b);
  // With a single clip the exemption gives way, since repeating it is preferred to silence. Only
  // an empty list yields null.
  EXPECT_EQ(CrowdSystem::GetRandomSound({a}, a), a);
  EXPECT_EQ(CrowdSystem::GetRandomSound({}), nullptr);
  EXPECT_EQ(CrowdSystem::GetRandomSound({}, a), nullptr);
}
}  // namespace
