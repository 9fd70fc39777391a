#pragma once
#include "ads/AdNetwork.h"

// The ad network of a device that has none (the desktop): it starts at once with no networks
// behind it and answers every load at once with a failure, so that every request for an ad is
// answered "no".
class OfflineAdNetwork : public AdNetwork {
 public:
  static constexpr const char* loadError = "no ad network on this device";

  void Initialize(const std::string& appId, Started started) override;
  void Load(AdType type, const std::string& unitId, Loaded loaded) override;
};
