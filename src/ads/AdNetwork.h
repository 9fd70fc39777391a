#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdObject.h"
#include "ads/AdType.h"

// An ad network as the adapters use it: started once, then asked for ads one unit at a time.
// Its answers may come on any thread and at any later time.
class AdNetwork {
 public:
  // One of the networks the mediation serves through, as its start-up reports it.
  struct AdapterStatus {
    std::string name;
    bool ready = false;
  };
  using Started = std::function<void(std::vector<AdapterStatus>)>;
  // The loaded ad, or an error text; either may be empty.
  using Loaded = std::function<void(std::shared_ptr<AdObject>, std::string)>;

  virtual ~AdNetwork() = default;
  virtual void Initialize(const std::string& appId, Started started) = 0;
  virtual void Load(AdType type, const std::string& unitId, Loaded loaded) = 0;
};
