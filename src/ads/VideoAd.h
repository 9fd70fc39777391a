#pragma once
#include <string>

#include "ads/AdAdapter.h"

// The adapter of the video network. Nothing starts that network or shows its ads; its units
// only count as loaded when the network reports a load on its own.
class VideoAd : public AdAdapter {
 public:
  static VideoAd* current;
  static void Reset() { current = nullptr; }

  VideoAd() { provider = AdProvider::Video; }

  void OnAwake() override;
  void OnInitializationComplete();
  // The unit of that placement is loaded; an id of no unit changes nothing.
  void OnVideoAdLoaded(const std::string& placementId);

  void OnDestroy() override;
};
