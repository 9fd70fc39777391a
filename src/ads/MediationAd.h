#pragma once
#include <vector>

#include "ads/AdAdapter.h"
#include "ads/AdNetwork.h"

// The adapter of the ad network with mediation, the one the ad manager shows ads through. It
// starts the network, maps the network's ads back to their units and turns the end of a shown
// ad into the manager's answer: a closed interstitial is a success, a closed rewarded ad only
// when it reported its reward, a failure to show never. Without a network of its own it asks
// the offline one, which answers every load "failed".
class MediationAd : public AdAdapter {
 public:
  static MediationAd* current;
  static void Reset() { current = nullptr; }

  MediationAd();

  void OnAwake() override;
  // Starts the network while ads are on; it reports back once, or again when asked again.
  void Initialize() override;

  // The unit whose ad this is; none for an ad of no unit.
  AdUnit* GetAd(const AdObject* sender) const;
  // The ad is used up (its unit idle again); then the manager answers the request it showed.
  void OnAdComplete(const AdObject* sender, bool successful);
  void OnAdLoaded(const AdObject* sender);
  void OnAdFailedToLoad(const AdObject* sender);
  void OnAdClosed(const AdObject* sender);
  void OnAdFailedToShow(const AdObject* sender);
  void OnRewardEarned(const AdObject* sender);

  void OnDestroy() override;

 private:
  void OnInitializationComplete(const std::vector<AdNetwork::AdapterStatus>& statuses);
};
