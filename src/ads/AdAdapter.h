#pragma once
#include <memory>
#include <string>

#include "ads/AdProvider.h"
#include "ads/AdType.h"
#include "ads/AdUnit.h"
#include "platform/Component.h"

class AdNetwork;
class AdReports;

// One ad network's side of the game: its application id and one unit per kind of ad. The ids
// are settings, picked by edition and platform when the adapter is made (every other platform,
// the desktop among them, has none); they are never logged. The network's reports run on the
// main loop, in the frame after they arrive. The adapter lives from start-up to the end.
class AdAdapter : public platform::Component {
 public:
  // The ids of one edition on one platform.
  struct Ids {
    std::string appId, rewarded, interstitial;
  };

  AdProvider provider = AdProvider::None;
  std::string appId;
  std::unique_ptr<AdUnit> interstitial;
  std::unique_ptr<AdUnit> rewarded;
  bool isInitialized = false;
  Ids kvzAndroid, kvzIOS, qdnAndroid, qdnIOS;

  AdAdapter();
  ~AdAdapter() override;

  AdUnit* GetAdUnit(AdType type) const;
  // The unit with that id, the interstitial one first; none for an empty id.
  AdUnit* GetAdUnit(const std::string& id) const;
  bool IsAdLoaded(AdType type) const;
  // Loads a unit that is neither loaded nor loading, once the network has started.
  void LoadAd(AdType type);
  void ShowAd(AdType type);

  virtual void OnAwake() {}
  virtual void Initialize() {}

  AdNetwork* network() const { return _network.get(); }
  // The network behind the adapter (a phone build hands its own; tests a scripted one).
  void SetNetwork(std::shared_ptr<AdNetwork> network) { _network = std::move(network); }
  const std::shared_ptr<AdReports>& reports() const { return _reports; }

  // "kvzAndroid", "kvzIOS", "qdnAndroid", "qdnIOS": {"appId", "rewarded", "interstitial"}.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  // Runs the network's reports that arrived since the last frame.
  void OnFrame() override;

 private:
  const Ids& PickIds() const;

  std::shared_ptr<AdNetwork> _network;
  std::shared_ptr<AdReports> _reports;
};
