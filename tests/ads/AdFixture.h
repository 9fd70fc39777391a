#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdManager.h"
#include "ads/MediationAd.h"
#include "ads/VideoAd.h"
#include "app/App.h"
#include "support/FakeAdNetwork.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

// The start-up scene's ad objects on an engine of 0.1 s frames, as on a phone with ads on, the
// network with mediation replaced by one the test answers.
class AdFixture : public ::testing::Test {
 public:
  explicit AdFixture(bool adsActive = true) {
    App::Initialize(AppType::KVZ, adsActive, false);
    App::SetPlatform(AppPlatform::Android);
    platform::SceneObject& o = engine->CreateObject("AdManager");
    manager = &o.AddComponent<AdManager>();
    mediation = &o.AddComponent<MediationAd>();
    video = &o.AddComponent<VideoAd>();
    network = std::make_shared<FakeAdNetwork>();
    mediation->SetNetwork(network);
  }

  // Runs frames for that many game seconds.
  void Seconds(double s) { engine.Frames(static_cast<int>(s * 10 + 0.5)); }

  // The network starts and both units get an ad; returns once the manager's routines are done.
  std::vector<std::shared_ptr<FakeAd>> LoadBoth() {
    manager->LoadAd();
    network->Start();
    Seconds(1.1);
    auto interstitial = network->Deliver(AdType::Interstitial);
    auto rewarded = network->Deliver(AdType::Rewarded);
    Seconds(1.1);
    return {interstitial, rewarded};
  }

  // What each request was answered, in request order.
  struct Answers {
    std::vector<std::vector<bool>> got;
    AdManager::Callback Next() {
      got.emplace_back();
      size_t i = got.size() - 1;
      return [this, i](bool yes) { got[i].push_back(yes); };
    }
  };

  TestStorage storage;
  TestEngine engine;
  AdManager* manager = nullptr;
  MediationAd* mediation = nullptr;
  VideoAd* video = nullptr;
  std::shared_ptr<FakeAdNetwork> network;
};
