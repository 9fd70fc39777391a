/*
 * Answers both calls before they return, on the caller's own thread.
 */
#include "ads/OfflineAdNetwork.h"

void OfflineAdNetwork::Initialize(const std::string&, Started started) {
  if (started) started({});
}

void OfflineAdNetwork::Load(AdType, const std::string&, Loaded loaded) {
  if (loaded) loaded(nullptr, loadError);
}
