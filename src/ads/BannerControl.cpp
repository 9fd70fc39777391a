/*
 * Decides at start whether a promotion appears, and removes its object when it must not. OnCreate
 * hides the canvas; OnStart then runs four tests and either reveals the banner with a short move
 * or destroys the object. Both click handlers end by storing the preference that a later OnStart
 * reads back.
 */
#include "ads/BannerControl.h"

#include <exception>

#include "app/App.h"
#include "foundation/util/Utils.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/DateTime.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "ui/UI.h"

using namespace platform;

void BannerControl::Read(const ContentReader& r) {
  r.GetEnum("activeApp", activeApp, {"KVZ", "QDN"});
  r.Get("validDate", validDate);
  r.Get("iosActive", iosActive);
  r.Get("iosStoreId", iosStoreId);
  r.Get("androidActive", androidActive);
  r.Get("androidStoreId", androidStoreId);
  r.Get("iosStoreAddress", iosStoreAddress);
  r.Get("androidStoreAddress", androidStoreAddress);
}

void BannerControl::OnCreate() {
  Initialize();
  // Hidden until OnStart has judged it, so that a banner about to be rejected stays unseen.
  if (canvas) canvas->SetEnabled(false);
}

void BannerControl::OnStart() {
  if (IsAppValid() && IsDateValid() && IsPlatformValid() && IsBannerAllowed()) {
    if (canvas) canvas->SetEnabled(true);
    UI::Motion(this, {0, 100}, {0, 0}, 100);
  } else {
    Engine::current->Destroy(object());
  }
}

bool BannerControl::IsAppValid() const { return activeApp == App::appType(); }

bool BannerControl::IsDateValid() const {
  try {
    return Utils::StrToDate(validDate) > DateTime::Now();
  } catch (const std::exception&) {
    // A date that cannot be parsed counts as expired, so the banner goes away instead of the
    // exception leaving OnStart.
    return false;
  }
}

bool BannerControl::IsPlatformValid() const {
  if (App::isIOS()) return iosActive && !iosStoreId.empty();
  if (App::isAndroid()) return androidActive && !androidStoreId.empty();
  return false;
}

// Only the exact text "false" blocks the banner; any other stored text leaves it allowed.
bool BannerControl::IsBannerAllowed() { return Preferences::GetString("showBanner") != "false"; }

void BannerControl::Open_Click() {
  if (App::isIOS())
    Device::OpenURL(iosStoreAddress + iosStoreId);
  else if (App::isAndroid())
    Device::OpenURL(androidStoreAddress + androidStoreId);
  Dismiss_Click();
}

void BannerControl::Dismiss_Click() {
  Preferences::SetString("showBanner", "false");
  Engine::current->Destroy(object());
}
