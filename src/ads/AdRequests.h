#pragma once
#include <functional>

#include "ads/AdType.h"

// What the screens ask of the advertising: preload, show one kind, show the next of the
// rotation. The ad manager (AdManager) registers itself as the one provider when it is created
// and answers each request once, on the main loop; without a provider every request is
// answered "no" at once, as the ad manager answers when ads are off.
class AdRequests {
 public:
  using Callback = std::function<void(bool)>;

  class Provider {
   public:
    virtual ~Provider() = default;
    virtual void LoadAd() = 0;
    virtual void ShowAd(AdType type, Callback callback) = 0;
    virtual void ShowNextAd(Callback callback) = 0;
  };

  static Provider* provider;
  // Start-up state again: no provider.
  static void Reset() { provider = nullptr; }

  static void LoadAd();
  static void ShowAd(AdType type, Callback callback);
  static void ShowNextAd(Callback callback);
};
