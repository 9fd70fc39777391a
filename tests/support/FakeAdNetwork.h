#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdNetwork.h"
#include "ads/AdObject.h"

// An ad that records what the game does with it; the test fires its events.
class FakeAd : public AdObject {
 public:
  explicit FakeAd(AdType type) : AdObject(type) {}
  bool canShow = true;
  int shows = 0;
  int destroys = 0;
  bool CanShow() const override { return canShow; }
  void Show() override { ++shows; }
  void Destroy() override { ++destroys; }
  void Close() const { if (onClosed) onClosed(); }
  void FailToShow() const { if (onFailedToShow) onFailedToShow(); }
  void EarnReward() const { if (onRewardEarned) onRewardEarned(); }
};

// A network that answers only when the test says so.
class FakeAdNetwork : public AdNetwork {
 public:
  struct Load {
    AdType type;
    std::string unitId;
    Loaded loaded;
  };
  int starts = 0;
  std::string appId;
  Started started;
  std::vector<Load> loads;

  void Initialize(const std::string& id, Started s) override {
    ++starts;
    appId = id;
    started = std::move(s);
  }
  void Load(AdType type, const std::string& unitId, Loaded loaded) override {
    loads.push_back({type, unitId, std::move(loaded)});
  }

  void Start(std::vector<AdapterStatus> statuses = {}) const { started(std::move(statuses)); }
  // The latest load of that kind answered with a new ad, or with an error.
  std::shared_ptr<FakeAd> Deliver(AdType type) {
    auto ad = std::make_shared<FakeAd>(type);
    Latest(type).loaded(ad, "");
    return ad;
  }
  void Fail(AdType type, const std::string& error = "no fill") { Latest(type).loaded(nullptr, error); }
  int LoadCount(AdType type) const {
    int n = 0;
    for (const auto& l : loads) n += l.type == type;
    return n;
  }

 private:
  struct Load& Latest(AdType type) {
    for (auto it = loads.rbegin(); it != loads.rend(); ++it)
      if (it->type == type) return *it;
    throw std::logic_error("no load of that kind to answer");
  }
};
