/*
 * Tracks the live adapter and marks a unit loaded when its placement is reported; OnDestroy clears
 * `current` only while it still points here.
 */
#include "ads/VideoAd.h"

#include "platform/Log.h"

VideoAd* VideoAd::current = nullptr;

void VideoAd::OnAwake() { current = this; }

void VideoAd::OnDestroy() {
  if (current == this) current = nullptr;
}

void VideoAd::OnInitializationComplete() { platform::Log::Info("the video ad network is initialized"); }

void VideoAd::OnVideoAdLoaded(const std::string& placementId) {
  AdUnit* unit = GetAdUnit(placementId);
  if (!unit) return;
  unit->SetLoaded(true);
  unit->isLoading = false;
}
