/*
 * Adds the ad layer's three components to the registry; RegisterComponentTypes calls it beside its
 * other helpers.
 */
#include "ads/AdComponents.h"

#include "ads/AdManager.h"
#include "ads/MediationAd.h"
#include "ads/VideoAd.h"
#include "platform/ComponentRegistry.h"

void RegisterAdComponents(platform::ComponentRegistry& registry) {
  registry.Add<AdManager>("AdManager");
  registry.Add<MediationAd>("MediationAd");
  registry.Add<VideoAd>("VideoAd");
}
