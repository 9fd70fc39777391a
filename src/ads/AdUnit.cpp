#include "ads/AdUnit.h"

#include <utility>

#include "ads/AdAdapter.h"
#include "ads/AdNetwork.h"
#include "ads/AdObject.h"
#include "ads/AdReports.h"
#include "ads/MediationAd.h"
#include "platform/Log.h"

using platform::Log;

AdUnit::AdUnit(AdAdapter& owner, AdType kind, std::string unitId) : adapter(&owner), type(kind), id(std::move(unitId)) {}

bool AdUnit::isLoaded() const {
  if (!_isLoaded) return false;
  if (adapter->provider != AdProvider::Mediation) return true;
  return obj && obj->CanShow();
}

void AdUnit::Load() {
  _isLoaded = false;
  isLoading = true;
  // Other networks report their loads on their own (VideoAd::OnVideoAdLoaded).
  if (adapter->provider != AdProvider::Mediation) return;
  if (obj) {
    try {
      obj->Destroy();
    } catch (...) {
      // The network may already have let go of it.
    }
    obj.reset();
  }
  AdNetwork* network = adapter->network();
  if (!network) {
    isLoading = false;
    return;
  }
  std::uint64_t load = ++_load;
  std::shared_ptr<AdReports> reports = adapter->reports();
  auto alive = adapter->aliveToken();
  AdAdapter* owner = adapter;
  AdType kind = type;
  // The answer may come on any thread: it waits for the main loop, and counts only while this
  // load is the unit's latest.
  network->Load(type, id, [reports, alive, owner, kind, load](std::shared_ptr<AdObject> ad, std::string error) {
    reports->Post([alive, owner, kind, load, ad = std::move(ad), error = std::move(error)]() mutable {
      if (alive.expired()) return;
      if (AdUnit* unit = owner->GetAdUnit(kind)) unit->OnLoaded(load, std::move(ad), error);
    });
  });
}

void AdUnit::OnLoaded(std::uint64_t load, std::shared_ptr<AdObject> ad, const std::string& error) {
  if (load != _load) return;
  obj = std::move(ad);
  if (!obj || !error.empty()) {
    if (!error.empty()) Log::Info(std::string(ToString(type)) + " ad not loaded: " + error);
    _isLoaded = false;
    isLoading = false;
    return;
  }
  Subscribe(obj);
  _isLoaded = true;
  isLoading = false;
}

void AdUnit::Subscribe(const std::shared_ptr<AdObject>& ad) {
  auto* mediation = dynamic_cast<MediationAd*>(adapter);
  if (!mediation) return;
  std::shared_ptr<AdReports> reports = adapter->reports();
  auto alive = adapter->aliveToken();
  // The ad's events hold it only weakly: an event of an ad already let go belongs to no unit.
  std::weak_ptr<AdObject> sender = ad;
  auto relay = [reports, alive, mediation, sender](void (MediationAd::*handler)(const AdObject*)) {
    return [reports, alive, mediation, sender, handler] {
      reports->Post([alive, mediation, sender, handler] {
        std::shared_ptr<AdObject> held = sender.lock();
        if (held && !alive.expired()) (mediation->*handler)(held.get());
      });
    };
  };
  ad->onClosed = relay(&MediationAd::OnAdClosed);
  ad->onFailedToShow = relay(&MediationAd::OnAdFailedToShow);
  ad->onRewardEarned = relay(&MediationAd::OnRewardEarned);
}

bool AdUnit::Show() {
  if (adapter->provider != AdProvider::Mediation || !obj) return false;
  rewardEarned = false;
  obj->Show();
  return true;
}
