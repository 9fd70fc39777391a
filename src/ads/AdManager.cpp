/*
 * Preloads ads and answers the one request that may be waiting for a shown ad. Loading runs as one
 * routine per kind, guarded by a flag. Showing stores the caller's callback, and the ad's end, the
 * timeout or a newer request leads to OnAdComplete, which consumes it. The request number tells a
 * late timeout from a current one.
 */
#include "ads/AdManager.h"

#include <string>
#include <utility>

#include "ads/AdObject.h"
#include "ads/AdUnit.h"
#include "ads/MediationAd.h"
#include "app/App.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using namespace platform;

AdManager* AdManager::current = nullptr;

void AdManager::Read(const ContentReader& r) {
  std::vector<std::string> names;
  r.Get("adList", names);
  if (names.empty()) return;
  std::vector<AdType> list;
  for (const std::string& name : names) {
    if (name == ToString(AdType::Interstitial)) list.push_back(AdType::Interstitial);
    else if (name == ToString(AdType::Rewarded)) list.push_back(AdType::Rewarded);
    else Log::Warning("AdManager: \"" + name + "\" in adList is no kind of ad");
  }
  // A list with no known name leaves the default rotation, interstitial only, in place.
  if (!list.empty()) adList = std::move(list);
}

void AdManager::OnCreate() {
  current = this;
  if (Engine::current) Engine::current->KeepAcrossLoads(object());
}

void AdManager::OnDestroy() {
  // A newer manager may have taken over the pointer, and it must not be cleared by the older one's
  // end.
  if (current == this) current = nullptr;
}

AdType AdManager::nextAd() const {
  if (adList.empty()) return AdType::Interstitial;
  return adList[static_cast<std::size_t>(adIndex) % adList.size()];
}

void AdManager::LoadAd() {
  MediationAd* ad = MediationAd::current;
  if (!ad) return;
  if (!ad->isInitialized) ad->Initialize();
  if (!isIntAdLoading && !ad->IsAdLoaded(AdType::Interstitial)) {
    // Set before the routine starts, so that the flag cleared at its end can't be overwritten
    // here.
    isIntAdLoading = true;
    StartRoutine(DoLoadAd(AdType::Interstitial));
  }
  if (!isRewAdLoading && !ad->IsAdLoaded(AdType::Rewarded)) {
    isRewAdLoading = true;
    StartRoutine(DoLoadAd(AdType::Rewarded));
  }
}

bool AdManager::IsUnitLoading(AdType type) const {
  MediationAd* ad = MediationAd::current;
  AdUnit* unit = ad ? ad->GetAdUnit(type) : nullptr;
  return unit && unit->isLoading && !unit->isLoaded();
}

bool AdManager::IsUnitLoaded(AdType type) const {
  MediationAd* ad = MediationAd::current;
  return ad && ad->IsAdLoaded(type);
}

Routine AdManager::DoLoadAd(AdType type) {
  Log::Info(std::string(ToString(type)) + " Ad Loading Started...");
  // Waits 1 s at most six times, then goes on even if the network has not started. If no unit is
  // loading after that, the retry follows 10 s later, about 16 s after the start.
  // MediationAd::current is read anew after each wait because it may have changed meanwhile.
  for (int i = 0; i < kStartTries && !(MediationAd::current && MediationAd::current->isInitialized); ++i)
    co_await WaitSeconds{kStartWait};
  if (MediationAd* ad = MediationAd::current) ad->LoadAd(type);
  while (IsUnitLoading(type)) co_await WaitSeconds{kLoadPoll};
  if (!IsUnitLoaded(type)) {
    co_await WaitSeconds{kRetryWait};
    if (MediationAd* ad = MediationAd::current) ad->LoadAd(type);
    while (IsUnitLoading(type)) co_await WaitSeconds{kLoadPoll};
  }
  OnLoadAdComplete(type);
}

void AdManager::OnLoadAdComplete(AdType type) {
  Log::Info(std::string(ToString(type)) + " Ad Loading Completed!");
  if (type == AdType::Interstitial) isIntAdLoading = false;
  else isRewAdLoading = false;
}

void AdManager::ShowAd(AdType type, Callback answer) {
  std::uint64_t request = ++_request;
  // A request still waiting is answered "no" first: nobody would answer it later. Its answer
  // may ask for an ad again, and then that newer request is the one that waits.
  if (callback) OnAdComplete(false);
  // Say request 1 waits and request 2 arrives. Answering 1 may call ShowAd again, which becomes
  // request 3 and stores its callback. Back here 2 is no longer the latest, so it is answered no
  // and 3 stays untouched.
  if (request != _request) {
    if (answer) answer(false);
    return;
  }
  callback = std::move(answer);
  MediationAd* ad = MediationAd::current;
  if (!App::adsActive() || !ad || !ad->IsAdLoaded(type)) {
    OnAdComplete(false);
    return;
  }
  // The ad and the timeout are recorded before the ad is shown, so an end reported from within
  // ShowAd already finds its request.
  _shownAd = ad->GetAdUnit(type)->obj;
  _timeout = StartRoutine(DoTimeout(request));
  ad->ShowAd(type);
}

void AdManager::ShowNextAd(Callback answer) {
  AdType type = nextAd();
  // Moves on before showing, even if no ad can be shown, because the answer may ask for the next
  // one at once. With two kinds, index 1 becomes (1 + 1) % 2 = 0.
  adIndex = adList.empty() ? 0 : (adIndex + 1) % static_cast<int>(adList.size());
  ShowAd(type, std::move(answer));
}

void AdManager::OnAdComplete(bool successful) {
  if (_timeout) StopRoutine(_timeout);
  _timeout = 0;
  _shownAd.reset();
  if (!callback) return;
  // The callback is taken out before it is called: it then runs only once, and a new request made
  // inside it is not wiped afterwards.
  Callback answer = std::move(callback);
  callback = nullptr;
  answer(successful);
}

void AdManager::OnAdComplete(const AdObject* sender, bool successful) {
  // A late end of an ad whose request was already answered answers nothing.
  if (!sender || sender != _shownAd.get()) return;
  OnAdComplete(successful);
}

Routine AdManager::DoTimeout(std::uint64_t request) {
  co_await WaitRealSeconds{kAnswerTimeout};
  if (request != _request || !callback) co_return;
  Log::Warning("a shown ad did not report its end in time: its request is answered no");
  // Cleared first, so that OnAdComplete does not stop the very routine that is calling it.
  _timeout = 0;
  OnAdComplete(false);
}
