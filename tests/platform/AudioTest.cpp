/*
 * Drives audio sources frame by frame and checks their play state, clock, gain and one-shots. The
 * fixture's audio system has no device, so a source's clock moves by the frame time and the
 * expected times can be worked out exactly. The last test opens a real OpenAL device with null
 * output, where the mixer runs on wall-clock time and voices are taken and handed back. The
 * listener's pause and the time scale are set through static calls, not on one source.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// The length follows from the sample count: 0.25 s at 1000 Hz makes 250 samples. Tests rely on
// this length to say in which frame a sound ends.
std::shared_ptr<AudioClip> Tone(float seconds, int frequency = 1000) {
  std::vector<float> samples(static_cast<size_t>(seconds * frequency));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(float(i) * 0.3f);
  return AudioClip::Create("tone", samples, 1, frequency);
}

// 0.1 s frames, and an audio system without a device, as on a machine with no sound card.
class AudioTest : public ::testing::Test {
 protected:
  // The engine takes ownership of the service; the fixture keeps a plain pointer to ask it
  // questions. It is added before a test makes its first source.
  void SetUp() override {
    audio = &engine->AddService(std::make_unique<AudioSystem>(AudioSystem::Output::Silent));
  }
  AudioSource& Speaker(Vector3 at = Vector3(0)) {
    SceneObject& o = engine->CreateObject("speaker");
    o.transform().SetPosition(at);
    return o.AddComponent<AudioSource>();
  }

  TestEngine engine;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioTest, SilentSourcesKeepTheirStateAndClock) {
  ASSERT_FALSE(audio->hasDevice());
  AudioSource& s = Speaker();
  s.SetClip(Tone(1.0f));
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FALSE(s.hasVoice());
  // 3 frames of 0.1 s.
  engine.Frames(3);
  EXPECT_NEAR(s.time(), 0.3f, 1e-4);

  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  engine.Frames(2);
  EXPECT_NEAR(s.time(), 0.3f, 1e-4) << "paused";
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  engine.Frames(2);
  EXPECT_NEAR(s.time(), 0.5f, 1e-4);

  // From 0.5 s, six more frames reach 1.1 s, past the end of the 1 s clip. A source that ends by
  // itself goes back to time 0, as after Stop.
  engine.Frames(6);
  EXPECT_FALSE(s.isPlaying()) << "a clip that is not looped ends";
  EXPECT_EQ(s.time(), 0);

  s.SetLoop(true);
  s.Play();
  // 12 frames are 1.2 s, which is 0.2 s into the second round.
  engine.Frames(12);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.2f, 1e-3) << "a looped clip wraps around";
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
}

TEST_F(AudioTest, ClockRunsOnRealTimeAtThePitchAndHoldsWhileTheListenerIsPaused) {
  AudioSource& s = Speaker();
  s.SetClip(Tone(5.0f));
  s.SetPitch(2);
  s.Play();
  Time::SetTimeScale(0);  // the game is paused; sound is not
  // 2 frames of 0.1 s at pitch 2 advance the clip by 0.4 s; a clock on scaled time would stand at
  // 0.
  engine.Frames(2);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4);

  AudioListener::SetPause(true);
  engine.Frames(3);
  EXPECT_NEAR(s.time(), 0.4f, 1e-4);
  EXPECT_TRUE(s.isPlaying()) << "the listener's pause holds sources without pausing them";
  AudioListener::SetPause(false);
  engine.Frames(1);
  EXPECT_NEAR(s.time(), 0.6f, 1e-4);
}

TEST_F(AudioTest, GainFallsWithDistanceByTheSpatialBlend) {
  struct Case {
    float blend, distance, minDistance, maxDistance, volume, gain;
  };
  // The gain is volume * (1 - blend + blend * minDistance / d), with d held between the minimum
  // and maximum distance. Blend 0.5 at 10 m gives 0.5 + 0.5 * 0.1 = 0.55; 1000 m with a maximum of
  // 100 gives 1 / 100; the last row gives 0.5 * 2 / 10 = 0.1.
  const Case cases[] = {
      {0, 10, 1, 500, 1, 1},        // flat: distance does not matter
      {1, 10, 1, 500, 1, 0.1f},     // fully 3D: minDistance / distance
      {0.5f, 10, 1, 500, 1, 0.55f},
      {1, 0.5f, 1, 500, 1, 1},      // inside the minimum distance
      {1, 1000, 1, 100, 1, 0.01f},  // no quieter beyond the maximum distance
      {1, 10, 2, 500, 0.5f, 0.1f},
  };
  SceneObject& camera = engine->CreateObject("camera");
  // The listener stands away from the origin and is turned, while the sources lie along z from it.
  // A gain measured from the origin, or one that depended on facing, would miss the expected
  // values.
  camera.transform().SetPosition({5, 0, 0});
  camera.transform().SetEulerAngles({0, 90, 0});
  camera.AddComponent<AudioListener>();
  for (const Case& c : cases) {
    AudioSource& s = Speaker({5, 0, c.distance});
    s.SetClip(Tone(1.0f));
    s.SetSpatialBlend(c.blend);
    s.SetMinDistance(c.minDistance);
    s.SetMaxDistance(c.maxDistance);
    s.SetVolume(c.volume);
    s.Play();
    engine.Frames(1);
    EXPECT_NEAR(s.audibleGain(), c.gain, 1e-5) << "blend " << c.blend << " at " << c.distance;
    // Removed so that sources do not pile up from case to case.
    engine->Destroy(s.object());
  }

  AudioSource& s = Speaker({5, 0, 10});
  s.SetClip(Tone(1.0f));
  s.SetSpatialBlend(1);
  s.Play();
  engine.Frames(1);
  EXPECT_NEAR(s.audibleGain(), 0.1f, 1e-5);
  camera.transform().SetPosition({5, 0, 8});  // the listener comes closer
  engine.Frames(1);
  // 10 - 8 leaves 2 m, and this source keeps its default minimum distance, so the gain is 1 / 2.
  EXPECT_NEAR(s.audibleGain(), 0.5f, 1e-5);
  s.transform().SetPosition({5, 0, 12});  // and the source moves away
  engine.Frames(1);
  // 12 - 8 = 4 m, so 1 / 4. Both moves count, since the distance is measured anew and not kept
  // from Play.
  EXPECT_NEAR(s.audibleGain(), 0.25f, 1e-5);
  s.SetMute(true);
  engine.Frames(1);
  EXPECT_EQ(s.audibleGain(), 0);
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  AudioSource& s = Speaker();
  s.SetClip(Tone(1.0f));
  s.SetEnabled(false);
  // Play on a disabled source is dropped, not remembered: nothing plays until Play is called again
  // after enabling.
  s.Play();
  EXPECT_FALSE(s.isPlaying());

  s.SetEnabled(true);
  s.Play();
  engine.Frames(2);
  // Switching off the object stops the source as disabling it would, and rewinds it. This is a
  // stop, not a pause.
  s.object().SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);

  // Play on awake is on by default and acts at each activation here, not just the first; turning
  // it off below leaves the source silent.
  s.object().SetActive(true);
  EXPECT_TRUE(s.isPlaying()) << "plays on awake again";
  s.SetPlayOnAwake(false);
  s.object().SetActive(false);
  s.object().SetActive(true);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndEndOnTheirOwn) {
  AudioSource& s = Speaker();
  s.PlayOneShot(Tone(0.25f));
  // A null clip is ignored and adds nothing to the count.
  s.PlayOneShot(nullptr);
  EXPECT_EQ(s.oneShotCount(), 1);
  EXPECT_FALSE(s.isPlaying());
  // After 0.2 s the 0.25 s sound still runs; the third frame takes it past its end. isPlaying
  // speaks of the source's own clip, so it stays false throughout.
  engine.Frames(2);
  EXPECT_EQ(s.oneShotCount(), 1);
  engine.Frames(1);
  EXPECT_EQ(s.oneShotCount(), 0);

  s.PlayOneShot(Tone(1.0f));
  // Stop ends one-shots as well as the clip.
  s.Stop();
  EXPECT_EQ(s.oneShotCount(), 0);
}

TEST_F(AudioTest, AuthoredSourcesLoadTheirClipAndPlayOnAwake) {
  std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0,
                                   0, 0, 1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0,
                                   'd', 'a', 't', 'a', 4, 0, 0, 0, 1, 0, 2, 0};
  engine.content.Write("sounds/crowd.wav", std::string(wav.begin(), wav.end()));
  // The clip is named without its extension, though the file has one. The source whose clip is
  // missing must still be built, with a null clip and no sound, and must not keep the rest of the
  // scene from loading.
  engine.content.Write("scenes/stand.json", R"({"objects":[
    {"name":"crowd","components":[{"type":"AudioSource","clip":"sounds/crowd","loop":true,"volume":0.2}]},
    {"name":"quiet","components":[{"type":"AudioSource","clip":"sounds/crowd","playOnAwake":false}]},
    {"name":"broken","components":[{"type":"AudioSource","clip":"sounds/none"}]},
    {"name":"camera","components":[{"type":"AudioListener"}]}]})");
  engine->scenes().LoadScene("stand");
  engine.Frames(1);
  auto* crowd = engine->Find("crowd")->GetComponent<AudioSource>();
  ASSERT_NE(crowd->clip(), nullptr);
  EXPECT_EQ(crowd->clip()->frequency(), 8000);
  EXPECT_TRUE(crowd->isPlaying());
  EXPECT_TRUE(crowd->loop());
  EXPECT_FLOAT_EQ(crowd->volume(), 0.2f);
  EXPECT_FALSE(engine->Find("quiet")->GetComponent<AudioSource>()->isPlaying());
  auto* broken = engine->Find("broken")->GetComponent<AudioSource>();
  EXPECT_EQ(broken->clip(), nullptr);
  EXPECT_FALSE(broken->isPlaying());
  EXPECT_EQ(audio->listener(), engine->Find("camera")->GetComponent<AudioListener>());
}

// OpenAL's null output mixes in real time without a sound card, so the device path runs here too.
TEST(AudioDeviceTest, SourcesPlayThroughTheDeviceAndHandTheirVoicesBack) {
  // OpenAL Soft reads this when the device is opened, so it must be set before the system is made.
  // It is unset right after, to leave the environment as later tests expect it.
  setenv("ALSOFT_DRIVERS", "null", 1);
  TestEngine engine;
  AudioSystem& audio = engine->AddService(std::make_unique<AudioSystem>());
  unsetenv("ALSOFT_DRIVERS");
  ASSERT_TRUE(audio.hasDevice());
  engine->CreateObject("camera").AddComponent<AudioListener>();
  AudioSource& s = engine->CreateObject("speaker").AddComponent<AudioSource>();
  s.SetClip(Tone(0.05f, 8000));
  s.SetSpatialBlend(1);
  s.Play();
  EXPECT_TRUE(s.hasVoice());
  // A source takes a voice when it starts to play, unlike in the silent tests, where hasVoice
  // stays false.
  EXPECT_EQ(audio.voicesInUse(), 1);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());

  // The clip lasts 50 ms; give the mixer up to 3 s.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // The mixer runs on its own clock, so frames alone would not bring the end nearer; the sleep
  // lets real time pass and the frame lets the source notice.
  while (s.isPlaying() && std::chrono::steady_clock::now() < until) {
    engine.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(s.isPlaying()) << "the device reports the end of the clip";

  s.Play();
  s.PlayOneShot(Tone(1.0f, 8000));
  // One voice for the clip and one for the one-shot. Disabling the source below must return both,
  // though the one-shot has most of its second left.
  EXPECT_EQ(audio.voicesInUse(), 2);
  AudioListener::SetPause(true);
  engine.Frames(1);
  EXPECT_TRUE(s.isPlaying());
  AudioListener::SetPause(false);
  s.SetEnabled(false);
  EXPECT_EQ(audio.voicesInUse(), 0);
}

}  // namespace
