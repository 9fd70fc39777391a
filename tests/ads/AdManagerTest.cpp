#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "ads/AdUnit.h"
#include "ads/OfflineAdNetwork.h"
#include "ads/AdFixture.h"
#include "platform/Log.h"

namespace {

using Ads = std::vector<std::shared_ptr<FakeAd>>;

class AdManagerTest : public AdFixture {};

// Whatever becomes of a shown ad, its request gets exactly one answer, and the right one.
TEST_F(AdManagerTest, EveryRequestIsAnsweredExactlyOnce) {
  struct Case {
    const char* what;
    std::function<void(AdManagerTest&, const Ads&, Answers&)> run;
    std::vector<bool> answers;  // one per request, in request order
  };
  const Case cases[] = {
      {"an interstitial watched to its close",
       [](AdManagerTest& t, const Ads& ads, Answers& a) {
         t.manager->ShowAd(AdType::Interstitial, a.Next());
         t.Seconds(0.5);
         ads[0]->Close();
       },
       {true}},
      {"a rewarded ad with its reward",
       [](AdManagerTest& t, const Ads& ads, Answers& a) {
         t.manager->ShowAd(AdType::Rewarded, a.Next());
         ads[1]->EarnReward();
         t.Seconds(0.2);
         ads[1]->Close();
       },
       {true}},
      {"an ad that fails while showing",
       [](AdManagerTest& t, const Ads& ads, Answers& a) {
         t.manager->ShowAd(AdType::Interstitial, a.Next());
         ads[0]->FailToShow();
       },
       {false}},
      {"an ad whose network will not show it any more",
       [](AdManagerTest& t, const Ads& ads, Answers& a) {
         ads[0]->canShow = false;
         t.manager->ShowAd(AdType::Interstitial, a.Next());
       },
       {false}},
      {"a kind of ad that is no unit",
       [](AdManagerTest& t, const Ads&, Answers& a) { t.manager->ShowAd(AdType::None, a.Next()); },
       {false}},
      {"a request replaced before its ad closed",
       [](AdManagerTest& t, const Ads& ads, Answers& a) {
         t.manager->ShowAd(AdType::Rewarded, a.Next());
         t.manager->ShowAd(AdType::Interstitial, a.Next());
         ads[1]->Close();  // the first ad's late end answers nothing
         t.Seconds(0.2);
         ads[0]->Close();
       },
       {false, true}},
      {"an ad that never reports its end, then does",
       [](AdManagerTest& t, const Ads& ads, Answers& a) {
         t.manager->ShowAd(AdType::Interstitial, a.Next());
         t.Seconds(AdManager::kAnswerTimeout + 1);
         ads[0]->Close();
       },
       {false}},
      {"both events of one ad",
       [](AdManagerTest& t, const Ads& ads, Answers& a) {
         t.manager->ShowAd(AdType::Interstitial, a.Next());
         ads[0]->FailToShow();
         ads[0]->Close();
       },
       {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ads ads = LoadBoth();
    ASSERT_TRUE(mediation->IsAdLoaded(AdType::Interstitial));
    ASSERT_TRUE(mediation->IsAdLoaded(AdType::Rewarded));
    Answers answers;
    c.run(*this, ads, answers);
    Seconds(AdManager::kAnswerTimeout + 1);
    ASSERT_EQ(answers.got.size(), c.answers.size());
    for (size_t i = 0; i < c.answers.size(); ++i) {
      ASSERT_EQ(answers.got[i].size(), 1u) << "request " << i;
      EXPECT_EQ(answers.got[i][0], c.answers[i]) << "request " << i;
    }
    EXPECT_FALSE(manager->isWaiting());
  }
}

// A newer request used to take the waiting one's place silently, leaving its caller waiting
// for good.
TEST_F(AdManagerTest, AReplacedRequestIsAnsweredNoAtOnce) {
  Ads ads = LoadBoth();
  Answers a;
  manager->ShowAd(AdType::Rewarded, a.Next());
  EXPECT_TRUE(a.got[0].empty());
  manager->ShowAd(AdType::Interstitial, a.Next());
  EXPECT_EQ(a.got[0], std::vector<bool>{false});
  EXPECT_TRUE(a.got[1].empty());
}

// The answer of a replaced request may ask for an ad again: that request is the one waiting,
// and the request that replaced it is answered no.
TEST_F(AdManagerTest, ARequestMadeWhileAnsweringAReplacedOneIsTheOneThatWaits) {
  Ads ads = LoadBoth();
  Answers a;
  AdManager::Callback first = a.Next(), second = a.Next(), again = a.Next();
  manager->ShowAd(AdType::Rewarded, [&](bool yes) {
    first(yes);
    manager->ShowAd(AdType::Interstitial, again);
  });
  manager->ShowAd(AdType::Interstitial, second);
  EXPECT_EQ(a.got[0], std::vector<bool>{false});
  EXPECT_EQ(a.got[1], std::vector<bool>{false});
  EXPECT_TRUE(a.got[2].empty());
  ads[0]->Close();
  Seconds(0.2);
  EXPECT_EQ(a.got[2], std::vector<bool>{true});
}

// An ad whose closed or failed event never came held its request for good.
TEST_F(AdManagerTest, ARequestWithoutAnEndIsAnsweredNoAfterTheTimeoutEvenWhilePaused) {
  Ads ads = LoadBoth();
  Answers a;
  platform::Time::SetTimeScale(0);  // a paused match does not hold the answer up
  manager->ShowAd(AdType::Interstitial, a.Next());
  Seconds(AdManager::kAnswerTimeout - 1);
  EXPECT_TRUE(a.got[0].empty());
  Seconds(2);
  EXPECT_EQ(a.got[0], std::vector<bool>{false});
  platform::Time::SetTimeScale(1);
}

// A rewarded ad shown without a reward handler counted its close as success, so skipping the
// video still earned the boost.
TEST_F(AdManagerTest, ARewardedAdClosedWithoutItsRewardIsNoSuccess) {
  Ads ads = LoadBoth();
  Answers a;
  manager->ShowAd(AdType::Rewarded, a.Next());
  EXPECT_EQ(ads[1]->shows, 1);
  ads[1]->Close();
  Seconds(0.2);
  EXPECT_EQ(a.got[0], std::vector<bool>{false});
  // Its unit is idle again: the next ad is a new one.
  EXPECT_FALSE(mediation->IsAdLoaded(AdType::Rewarded));
  EXPECT_FALSE(mediation->rewarded->isLoading);
}

TEST_F(AdManagerTest, AnEarlierRewardDoesNotCarryOverToTheNextShow) {
  manager->LoadAd();
  network->Start();
  Seconds(1.1);
  auto first = network->Deliver(AdType::Rewarded);
  Seconds(1.1);
  Answers a;
  manager->ShowAd(AdType::Rewarded, a.Next());
  first->EarnReward();
  first->Close();
  Seconds(0.2);
  manager->LoadAd();
  Seconds(0.2);
  auto second = network->Deliver(AdType::Rewarded);
  Seconds(1.1);
  manager->ShowAd(AdType::Rewarded, a.Next());
  second->Close();
  Seconds(0.2);
  EXPECT_EQ(a.got[0], std::vector<bool>{true});
  EXPECT_EQ(a.got[1], std::vector<bool>{false});
}

TEST_F(AdManagerTest, NoLoadedAdOrAdsOffAnswersNoBeforeShowAdReturns) {
  Answers a;
  manager->ShowAd(AdType::Interstitial, a.Next());
  EXPECT_EQ(a.got[0], std::vector<bool>{false});
  LoadBoth();
  App::Initialize(AppType::KVZ, false, false);
  manager->ShowAd(AdType::Interstitial, a.Next());
  EXPECT_EQ(a.got[1], std::vector<bool>{false});
}

TEST_F(AdManagerTest, TheRotationShowsItsKindsInTurnAndStartsAgain) {
  manager->adList = {AdType::Interstitial, AdType::Interstitial, AdType::Rewarded};
  std::vector<AdType> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(manager->nextAd());
    manager->ShowNextAd([](bool) {});
  }
  EXPECT_EQ(shown, (std::vector<AdType>{AdType::Interstitial, AdType::Interstitial, AdType::Rewarded,
                                        AdType::Interstitial}));
}

TEST_F(AdManagerTest, LoadAdTwiceRunsOneLoadPerKind) {
  manager->LoadAd();
  manager->LoadAd();
  network->Start();
  Seconds(1.1);
  EXPECT_EQ(network->starts, 2);  // asked again while it had not started: harmless
  EXPECT_EQ(network->LoadCount(AdType::Interstitial), 1);
  EXPECT_EQ(network->LoadCount(AdType::Rewarded), 1);
  EXPECT_TRUE(manager->isIntAdLoading);
  EXPECT_TRUE(manager->isRewAdLoading);
}

// A failed load is tried once more after ten seconds; then the routine ends whatever came of it.
TEST_F(AdManagerTest, AFailedLoadIsRetriedOnceAfterTenSeconds) {
  manager->LoadAd();
  network->Start();
  Seconds(1.1);
  network->Fail(AdType::Interstitial);
  Seconds(0.2);
  EXPECT_FALSE(mediation->interstitial->isLoading);
  // The routine sees the failure at its next look, a second after the load began.
  Seconds(AdManager::kLoadPoll + AdManager::kRetryWait - 1.5);
  EXPECT_EQ(network->LoadCount(AdType::Interstitial), 1);
  Seconds(1.5);
  EXPECT_EQ(network->LoadCount(AdType::Interstitial), 2);
  network->Fail(AdType::Interstitial);
  Seconds(1.5);
  EXPECT_FALSE(manager->isIntAdLoading);
  EXPECT_EQ(network->LoadCount(AdType::Interstitial), 2);
}

TEST_F(AdManagerTest, ANetworkThatNeverStartsEndsEachRoutineAfterItsWaits) {
  manager->LoadAd();
  Seconds(AdManager::kStartTries * AdManager::kStartWait + AdManager::kRetryWait - 1);
  EXPECT_TRUE(manager->isIntAdLoading);
  Seconds(2);
  EXPECT_FALSE(manager->isIntAdLoading);
  EXPECT_FALSE(manager->isRewAdLoading);
  EXPECT_TRUE(network->loads.empty());
}

// The network answers on its own threads; nothing of the game changes before the next frame.
TEST_F(AdManagerTest, TheNetworksReportsWaitForTheMainLoop) {
  manager->LoadAd();
  std::thread([this] { network->Start(); }).join();
  EXPECT_FALSE(mediation->isInitialized);
  engine.Frames(1);
  EXPECT_TRUE(mediation->isInitialized);
  Seconds(1.1);
  std::shared_ptr<FakeAd> ad;
  std::thread([&] { ad = network->Deliver(AdType::Interstitial); }).join();
  EXPECT_FALSE(mediation->IsAdLoaded(AdType::Interstitial));
  engine.Frames(1);
  EXPECT_TRUE(mediation->IsAdLoaded(AdType::Interstitial));
}

TEST_F(AdManagerTest, ANewLoadLetsGoOfTheOldAdAndIgnoresItsLateAnswer) {
  Ads ads = LoadBoth();
  Answers a;
  manager->ShowAd(AdType::Interstitial, a.Next());
  ads[0]->Close();
  Seconds(0.2);
  manager->LoadAd();
  Seconds(0.2);
  EXPECT_EQ(ads[0]->destroys, 1);
  // An ad of the earlier load arriving now is not the unit's.
  network->loads[0].loaded(std::make_shared<FakeAd>(AdType::Interstitial), "");
  Seconds(0.2);
  EXPECT_FALSE(mediation->IsAdLoaded(AdType::Interstitial));
  EXPECT_TRUE(mediation->interstitial->isLoading);
}

class AdsOffTest : public AdFixture {
 protected:
  AdsOffTest() : AdFixture(false) {}
};

TEST_F(AdsOffTest, TheNetworkIsNeverStartedAndNothingLoads) {
  mediation->Initialize();
  manager->LoadAd();
  Seconds(AdManager::kStartTries + AdManager::kRetryWait + 2);
  EXPECT_EQ(network->starts, 0);
  EXPECT_FALSE(mediation->isInitialized);
  EXPECT_TRUE(network->loads.empty());
  mediation->LoadAd(AdType::Interstitial);
  EXPECT_FALSE(mediation->interstitial->isLoading);
}

// The desktop has no ad network: the answering one starts and fails every load at once, so
// every request is answered no.
TEST_F(AdManagerTest, WithoutANetworkEveryRequestIsAnsweredNo) {
  mediation->SetNetwork(std::make_shared<OfflineAdNetwork>());
  manager->LoadAd();
  Seconds(1.1);
  EXPECT_TRUE(mediation->isInitialized);
  EXPECT_FALSE(mediation->IsAdLoaded(AdType::Interstitial));
  Seconds(AdManager::kRetryWait + 2);
  EXPECT_FALSE(manager->isIntAdLoading);
  EXPECT_FALSE(manager->isRewAdLoading);
  Answers a;
  manager->ShowAd(AdType::Rewarded, a.Next());
  EXPECT_EQ(a.got[0], std::vector<bool>{false});
}

}  // namespace
