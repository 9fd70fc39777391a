#pragma once
#include <functional>

#include "ads/AdType.h"

// One advertisement an ad network has loaded, as the network hands it over. The game subscribes
// its events; the network may fire them on any thread, so the adapters queue them for the main
// loop.
class AdObject {
 public:
  using Event = std::function<void()>;

  explicit AdObject(AdType type) : type(type) {}
  virtual ~AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  const AdType type;
  Event onClosed;        // the full-screen ad was closed by the user
  Event onFailedToShow;  // it could not be shown, or broke off while showing
  Event onRewardEarned;  // a rewarded ad was watched long enough for its reward

  // The network's own test whether the ad can still be shown (it may have expired).
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  // Releases the network's resources; the object may throw when the network has gone.
  virtual void Destroy() = 0;
};
