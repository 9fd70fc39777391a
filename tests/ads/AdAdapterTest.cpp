/*
 * Checks how the mediation and video adapters choose their ids, find their units and take load
 * reports, and that the ids stay out of the log. The fixture gives an adapter a full set of ids
 * that spell out their edition, platform and use, so an expected id can be put together from a
 * prefix. Edition and platform are global in App, and Make sets them before it builds the adapter
 * that depends on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "ads/MediationAd.h"
#include "ads/VideoAd.h"
#include "app/App.h"
#include "platform/Log.h"
#include "support/FakeAdNetwork.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

namespace {

// The order in each set is app, rewarded, interstitial. No two ids are alike, so a pick from the
// wrong set or the wrong slot shows: with the tag tl, the rewarded unit of KVZ on Android is
// tl-kvz-android-rew.
void Fill(AdAdapter& a, const std::string& tag) {
  a.kvzAndroid = {tag + "-kvz-android-app", tag + "-kvz-android-rew", tag + "-kvz-android-int"};
  a.kvzIOS = {tag + "-kvz-ios-app", tag + "-kvz-ios-rew", tag + "-kvz-ios-int"};
  a.qdnAndroid = {tag + "-qdn-android-app", tag + "-qdn-android-rew", tag + "-qdn-android-int"};
  a.qdnIOS = {tag + "-qdn-ios-app", tag + "-qdn-ios-rew", tag + "-qdn-ios-int"};
}

class AdAdapterTest : public ::testing::Test {
 protected:
  // An adapter with every id set, made for that edition on that platform.
  template <class T>
  T& Make(AppType edition, AppPlatform platform) {
    App::Initialize(edition, true, false);
    App::SetPlatform(platform);
    auto& o = engine->CreateObject("adapter");
    // The component is added while the object is inactive, so that Fill can set the ids before
    // activation puts them to use.
    o.SetActive(false);
    T& a = o.AddComponent<T>();
    Fill(a, "tl");
    o.SetActive(true);
    return a;
  }
  // Members are destroyed in reverse order, so the storage outlives the engine that runs on it.
  TestStorage storage;
  TestEngine engine;
};

TEST_F(AdAdapterTest, TheIdsFollowTheEditionAndThePlatform) {
  struct Case {
    AppType edition;
    AppPlatform platform;
    const char* prefix;  // empty: no ids at all
  };
  const Case cases[] = {{AppType::KVZ, AppPlatform::Android, "tl-kvz-android"},
                        {AppType::KVZ, AppPlatform::IOS, "tl-kvz-ios"},
                        {AppType::QDN, AppPlatform::Android, "tl-qdn-android"},
                        {AppType::QDN, AppPlatform::IOS, "tl-qdn-ios"},
                        {AppType::KVZ, AppPlatform::Other, ""},
                        {AppType::QDN, AppPlatform::Other, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " / " + std::to_string(static_cast<int>(c.platform)));
    // Both kinds of adapter are viewed as AdAdapter, so one set of expectations covers the choice
    // of ids for each.
    for (AdAdapter* a : {static_cast<AdAdapter*>(&Make<MediationAd>(c.edition, c.platform)),
                         static_cast<AdAdapter*>(&Make<VideoAd>(c.edition, c.platform))}) {
      std::string p = c.prefix;
      // The prefix tl-qdn-ios expects tl-qdn-ios-app, and likewise -rew and -int below. A case
      // without a prefix expects no id at all, not a bare suffix.
      EXPECT_EQ(a->appId, p.empty() ? "" : p + "-app");
      EXPECT_EQ(a->rewarded->id, p.empty() ? "" : p + "-rew");
      EXPECT_EQ(a->interstitial->id, p.empty() ? "" : p + "-int");
      EXPECT_EQ(a->rewarded->type, AdType::Rewarded);
      EXPECT_EQ(a->interstitial->type, AdType::Interstitial);
    }
  }
}

TEST_F(AdAdapterTest, UnitsAreFoundByKindAndByIdButNeverByAnEmptyId) {
  VideoAd& a = Make<VideoAd>(AppType::KVZ, AppPlatform::Android);
  EXPECT_EQ(a.GetAdUnit(AdType::Interstitial), a.interstitial.get());
  EXPECT_EQ(a.GetAdUnit(AdType::Rewarded), a.rewarded.get());
  EXPECT_EQ(a.GetAdUnit(AdType::None), nullptr);
  EXPECT_EQ(a.GetAdUnit(std::string("tl-kvz-android-rew")), a.rewarded.get());
  EXPECT_EQ(a.GetAdUnit(std::string("")), nullptr);

  // On this platform the units have no ids, so no report can be meant for them: neither call below
  // may mark one as loaded.
  VideoAd& desktop = Make<VideoAd>(AppType::KVZ, AppPlatform::Other);
  desktop.OnVideoAdLoaded("");
  desktop.OnVideoAdLoaded("someone-else");
  EXPECT_FALSE(desktop.IsAdLoaded(AdType::Interstitial));
  EXPECT_FALSE(desktop.IsAdLoaded(AdType::Rewarded));
}

// The video network is never started; its units count as loaded once it reports them, and its
// loads only wait for that report.
TEST_F(AdAdapterTest, AVideoUnitIsLoadedOnlyByItsNetworksReport) {
  VideoAd& a = Make<VideoAd>(AppType::QDN, AppPlatform::Android);
  EXPECT_EQ(VideoAd::current, &a);
  // Set by hand, because no start report comes in this test.
  a.isInitialized = true;
  a.LoadAd(AdType::Rewarded);
  EXPECT_TRUE(a.rewarded->isLoading);
  EXPECT_FALSE(a.IsAdLoaded(AdType::Rewarded));
  a.OnVideoAdLoaded("tl-qdn-android-rew");
  EXPECT_TRUE(a.IsAdLoaded(AdType::Rewarded));
  EXPECT_FALSE(a.rewarded->isLoading);
  // The report named the rewarded unit's id, so the other unit stays as it was.
  EXPECT_FALSE(a.IsAdLoaded(AdType::Interstitial));
}

// The ids are settings of the release: no log line ever shows them.
TEST_F(AdAdapterTest, TheIdsAreNeverLogged) {
  // Verbose output makes the check strict: the detailed lines must be free of ids too.
  platform::Log::SetVerbose(true);
  testing::internal::CaptureStderr();
  MediationAd& a = Make<MediationAd>(AppType::KVZ, AppPlatform::Android);
  auto network = std::make_shared<FakeAdNetwork>();
  a.SetNetwork(network);
  auto& m = engine->CreateObject("manager").AddComponent<AdManager>();
  m.LoadAd();
  // One entry is ready and one is not, to bring out both of the status lines looked for below.
  network->Start({{"first", true}, {"second", false}});
  // Eleven frames of 0.1 s are 1.1 s, time for the manager's routines to send the loads that are
  // answered next.
  engine.Frames(11);
  network->Fail(AdType::Interstitial, "no fill");
  auto ad = network->Deliver(AdType::Rewarded);
  engine.Frames(11);
  m.ShowAd(AdType::Rewarded, [](bool) {});
  ad->Close();
  // Twenty seconds, long enough to take in the retry that follows the failed interstitial load
  // after ten.
  engine.Frames(200);
  std::string log = testing::internal::GetCapturedStderr();
  // Verbosity is global, so it is put back before the checks and doesn't carry over into other
  // tests.
  platform::Log::SetVerbose(false);
  // Shows that the ids were really in use, and the log checks after it that lines were really
  // written. Without both, the final search could come up empty for the wrong reason.
  EXPECT_EQ(network->appId, "tl-kvz-android-app");
  EXPECT_EQ(network->loads.at(0).unitId, "tl-kvz-android-int");
  EXPECT_NE(log.find("Adapter: first is initialized."), std::string::npos) << log;
  EXPECT_NE(log.find("Adapter: second not ready!"), std::string::npos) << log;
  EXPECT_NE(log.find("Interstitial Ad Loading Started..."), std::string::npos) << log;
  EXPECT_NE(log.find("Rewarded Ad Loading Completed!"), std::string::npos) << log;
  // The app id and both unit ids chosen for this edition begin with tl-kvz, so one search covers
  // all three.
  EXPECT_EQ(log.find("tl-kvz"), std::string::npos) << log;
}

}  // namespace
