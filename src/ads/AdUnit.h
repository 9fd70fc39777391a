#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdType.h"

class AdAdapter;
class AdObject;

// One ad unit of an adapter: the network's id for one kind of ad and the ad last loaded for it.
// It passes from idle to loading to loaded (or idle again when the load fails), and back to idle
// once the shown ad is closed or fails.
class AdUnit {
 public:
  AdUnit(AdAdapter& adapter, AdType type, std::string id);
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  AdAdapter* const adapter;
  const AdType type;
  const std::string id;  // a setting: never logged
  bool isLoading = false;
  std::shared_ptr<AdObject> obj;  // the ad of the last load, none before one
  bool rewardEarned = false;      // the ad shown last reported its reward

  // The network with mediation counts an ad loaded only while it can still be shown.
  bool isLoaded() const;
  void SetLoaded(bool loaded) { _isLoaded = loaded; }

  void Load();
  // Shows the loaded ad; false when there is none to show.
  bool Show();

 private:
  void OnLoaded(std::uint64_t load, std::shared_ptr<AdObject> ad, const std::string& error);
  void Subscribe(const std::shared_ptr<AdObject>& ad);

  bool _isLoaded = false;
  std::uint64_t _load = 0;  // the number of the load whose answer counts
};
