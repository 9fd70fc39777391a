#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ads/AdType.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class AdObject;

// The one front the screens ask for advertisements. LoadAd preloads both kinds (waiting for the
// network to start, with one retry); ShowAd shows one kind and answers its caller exactly once:
// "yes" when the ad was watched (an interstitial closed, a rewarded ad's reward earned), "no"
// when none could be shown, it failed, a newer request replaced it or no answer came in time.
class AdManager : public platform::Component {
 public:
  using Callback = std::function<void(bool)>;

  static AdManager* current;
  static void Reset() { current = nullptr; }

  // The load routine's waits, in game seconds: for the network to start (at most six times),
  // between looks at a loading unit, and before the one retry of a failed load.
  static constexpr float kStartWait = 1;
  static constexpr int kStartTries = 6;
  static constexpr float kLoadPoll = 1;
  static constexpr float kRetryWait = 10;
  // Real seconds a shown ad may take to report its end: a paused game must not hold it.
  static constexpr float kAnswerTimeout = 120;

  std::vector<AdType> adList{AdType::Interstitial};  // the rotation of ShowNextAd
  int adIndex = 0;
  bool isIntAdLoading = false;
  bool isRewAdLoading = false;
  Callback callback;  // the one request waiting for its answer

  AdType nextAd() const;
  bool isWaiting() const { return static_cast<bool>(callback); }

  void LoadAd();
  void ShowAd(AdType type, Callback answer);
  void ShowNextAd(Callback answer);
  // Answers the waiting request.
  void OnAdComplete(bool successful);
  // The end of a shown ad: answers the waiting request when this is the ad shown for it.
  void OnAdComplete(const AdObject* sender, bool successful);

  // "adList": the kinds' names in rotation order.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  platform::Routine DoLoadAd(AdType type);
  platform::Routine DoTimeout(std::uint64_t request);
  void OnLoadAdComplete(AdType type);
  bool IsUnitLoading(AdType type) const;
  bool IsUnitLoaded(AdType type) const;

  std::uint64_t _request = 0;  // the number of the latest request
  std::shared_ptr<AdObject> _shownAd;  // the ad shown for the waiting request
  platform::RoutineHandle _timeout = 0;
};
