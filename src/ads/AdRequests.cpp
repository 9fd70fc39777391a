/*
 * Forwards each request to the registered provider; with none, a show request's callback gets
 * false at once and a preload does nothing.
 */
#include "ads/AdRequests.h"

#include <utility>

AdRequests::Provider* AdRequests::provider = nullptr;

void AdRequests::LoadAd() {
  if (provider) provider->LoadAd();
}

void AdRequests::ShowAd(AdType type, Callback callback) {
  if (provider) provider->ShowAd(type, std::move(callback));
  else if (callback) callback(false);
}

void AdRequests::ShowNextAd(Callback callback) {
  if (provider) provider->ShowNextAd(std::move(callback));
  else if (callback) callback(false);
}
