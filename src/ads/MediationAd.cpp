/*
 * Starts the network and turns the events of its ads into unit state and a result for the ad
 * manager. AdUnit queues those events, so the handlers run from the report queue with the sending
 * ad as argument. GetAd finds the unit by comparing pointers, and an ad that no unit holds any
 * more is ignored. Closing and failing to show both end in OnAdComplete.
 */
#include "ads/MediationAd.h"

#include "ads/AdManager.h"
#include "ads/AdObject.h"
#include "ads/AdReports.h"
#include "ads/OfflineAdNetwork.h"
#include "app/App.h"
#include "platform/Log.h"

using platform::Log;

MediationAd* MediationAd::current = nullptr;

MediationAd::MediationAd() {
  provider = AdProvider::Mediation;
  SetNetwork(std::make_shared<OfflineAdNetwork>());
}

void MediationAd::OnAwake() { current = this; }

void MediationAd::OnDestroy() {
  if (current == this) current = nullptr;
}

void MediationAd::Initialize() {
  if (!App::adsActive() || !network()) return;
  std::shared_ptr<AdReports> queue = reports();
  auto alive = aliveToken();
  // The network may outlive this adapter: the outer callback touches only the queue, and the
  // liveness check runs before `this` is used.
  network()->Initialize(appId, [queue, alive, this](std::vector<AdNetwork::AdapterStatus> statuses) {
    queue->Post([alive, this, statuses = std::move(statuses)] {
      if (!alive.expired()) OnInitializationComplete(statuses);
    });
  });
}

void MediationAd::OnInitializationComplete(const std::vector<AdNetwork::AdapterStatus>& statuses) {
  isInitialized = true;
  for (const AdNetwork::AdapterStatus& status : statuses)
    Log::Info("Adapter: " + status.name + (status.ready ? " is initialized." : " not ready!"));
}

AdUnit* MediationAd::GetAd(const AdObject* sender) const {
  if (!sender) return nullptr;
  if (interstitial && interstitial->obj.get() == sender) return interstitial.get();
  if (rewarded && rewarded->obj.get() == sender) return rewarded.get();
  return nullptr;
}

void MediationAd::OnAdComplete(const AdObject* sender, bool successful) {
  AdUnit* unit = GetAd(sender);
  if (!unit) return;
  // The unit goes idle before the manager hears of it, so that code answering the request finds no
  // ad still marked loaded.
  unit->SetLoaded(false);
  unit->isLoading = false;
  if (AdManager::current) AdManager::current->OnAdComplete(sender, successful);
}

void MediationAd::OnAdLoaded(const AdObject* sender) {
  if (AdUnit* unit = GetAd(sender)) {
    unit->SetLoaded(true);
    unit->isLoading = false;
  }
}

void MediationAd::OnAdFailedToLoad(const AdObject* sender) {
  if (AdUnit* unit = GetAd(sender)) {
    unit->SetLoaded(false);
    unit->isLoading = false;
  }
}

// An interstitial succeeds through its type alone; a rewarded ad depends on OnRewardEarned having
// run before the close.
void MediationAd::OnAdClosed(const AdObject* sender) {
  AdUnit* unit = GetAd(sender);
  if (!unit) return;
  // Closing a rewarded ad early is no success: only its reward counts.
  OnAdComplete(sender, unit->type != AdType::Rewarded || unit->rewardEarned);
}

void MediationAd::OnAdFailedToShow(const AdObject* sender) { OnAdComplete(sender, false); }

void MediationAd::OnRewardEarned(const AdObject* sender) {
  if (AdUnit* unit = GetAd(sender)) unit->rewardEarned = true;
}
