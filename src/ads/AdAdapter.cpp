/*
 * Holds one ad network's ids and its two ad units, and passes load and show requests on to the
 * unit of the wanted kind. Read fills four sets of ids, then OnCreate picks one set and builds the
 * units from it. Later changes to the ids or the provider do not reach units already built.
 */
#include "ads/AdAdapter.h"

#include "ads/AdNetwork.h"
#include "ads/AdReports.h"
#include "app/App.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"

using namespace platform;

namespace {
// A missing key keeps the ids as they were. A value that is not a text is reported under the outer
// key and skipped, and the other ids are still read.
void ReadIds(const ContentReader& r, const char* key, AdAdapter::Ids& out) {
  const Json* ids = r.Field(key);
  if (!ids) return;
  if (!ids->is_object()) {
    r.Damaged(key, "an object of ad unit ids");
    return;
  }
  auto text = [&](const char* name, std::string& field) {
    const Json* v = JsonValue::Member(*ids, name);
    if (!v) return;
    if (v->is_string()) field = v->get<std::string>();
    else r.Damaged(key, "ad unit ids as texts");
  };
  text("appId", out.appId);
  text("rewarded", out.rewarded);
  text("interstitial", out.interstitial);
}
}  // namespace

AdAdapter::AdAdapter() : _reports(std::make_shared<AdReports>()) {}
AdAdapter::~AdAdapter() = default;

void AdAdapter::Read(const ContentReader& r) {
  ReadIds(r, "kvzAndroid", kvzAndroid);
  ReadIds(r, "kvzIOS", kvzIOS);
  ReadIds(r, "qdnAndroid", qdnAndroid);
  ReadIds(r, "qdnIOS", qdnIOS);
}

const AdAdapter::Ids& AdAdapter::PickIds() const {
  // Static because the function returns a reference, which must outlive the call.
  static const Ids none;
  if (provider == AdProvider::None) return none;
  if (App::isAndroid_KVZ()) return kvzAndroid;
  if (App::isIOS_KVZ()) return kvzIOS;
  if (App::isAndroid_QDN()) return qdnAndroid;
  if (App::isIOS_QDN()) return qdnIOS;
  return none;
}

void AdAdapter::OnCreate() {
  const Ids& ids = PickIds();
  appId = ids.appId;
  interstitial = std::make_unique<AdUnit>(*this, AdType::Interstitial, ids.interstitial);
  rewarded = std::make_unique<AdUnit>(*this, AdType::Rewarded, ids.rewarded);
  // The object has to survive scene changes, since its units and pending reports live in it.
  // OnAwake comes last so that a derived adapter finds its units ready.
  if (Engine::current) Engine::current->KeepAcrossLoads(object());
  OnAwake();
}

void AdAdapter::OnFrame() { _reports->Run(); }

AdUnit* AdAdapter::GetAdUnit(AdType type) const {
  switch (type) {
    case AdType::Interstitial: return interstitial.get();
    case AdType::Rewarded: return rewarded.get();
    case AdType::None: break;
  }
  return nullptr;
}

AdUnit* AdAdapter::GetAdUnit(const std::string& id) const {
  if (id.empty()) return nullptr;
  // The units are null until OnCreate has run, hence the checks.
  if (interstitial && interstitial->id == id) return interstitial.get();
  if (rewarded && rewarded->id == id) return rewarded.get();
  return nullptr;
}

bool AdAdapter::IsAdLoaded(AdType type) const {
  AdUnit* unit = GetAdUnit(type);
  return unit && unit->isLoaded();
}

void AdAdapter::LoadAd(AdType type) {
  if (!isInitialized) return;
  AdUnit* unit = GetAdUnit(type);
  if (unit && !unit->isLoaded() && !unit->isLoading) unit->Load();
}

void AdAdapter::ShowAd(AdType type) {
  if (AdUnit* unit = GetAdUnit(type)) unit->Show();
}
