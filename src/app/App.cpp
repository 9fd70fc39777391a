/*
 * Fills the application's shared state from its arguments, the device and the stored preferences.
 * Initialize comes first; the accessors then return what it stored, and SetFrameMode switches the
 * frame rate between menus and match. Reset puts the fields back to their defaults but leaves
 * time, device and preferences alone.
 */
#include "app/App.h"

#include <string>

#include "data/GameSettings.h"
#include "platform/Device.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

using namespace platform;

namespace {
constexpr int kMenuFrameRate = 30;
constexpr int kMatchFrameRate = 60;  // the settings' own default limit

// The settings' limit; a damaged one (none or not positive) would run the match unbounded.
int MatchFrameRate() {
  if (!GameSettings::data) return kMatchFrameRate;
  int limit = GameSettings::data->fpsLimit;
  if (limit > 0) return limit;
  Log::Warning("the settings' frame-rate limit " + std::to_string(limit) + " is not a rate: the match runs at " +
               std::to_string(kMatchFrameRate));
  return kMatchFrameRate;
}
AppPlatform DevicePlatformOf(DevicePlatform platform) {
  switch (platform) {
    case DevicePlatform::Android: return AppPlatform::Android;
    case DevicePlatform::IOS: return AppPlatform::IOS;
    case DevicePlatform::LinuxDesktop: return AppPlatform::Other;
  }
  return AppPlatform::Other;
}
}  // namespace

std::string App::_uid;
AppType App::_appType = AppType::KVZ;
AppPlatform App::_platform = AppPlatform::Other;
bool App::_adsActive = false;
bool App::_isMobile = false;
bool App::showTutorial = true;

void App::Reset() {
  _uid.clear();
  _appType = AppType::KVZ;
  _platform = AppPlatform::Other;
  _adsActive = false;
  _isMobile = false;
  showTutorial = true;
}

void App::Initialize(AppType appType, bool adsActive, bool mobileSimulation) {
  Time::SetTimeScale(1);
  Device::SetSleepTimeout(Device::neverSleep);
  Time::SetTargetFrameRate(kMenuFrameRate);
  Device::SetRunInBackground(false);

  _appType = appType;
  _platform = DevicePlatformOf(Device::platform());
  _adsActive = adsActive;
  _uid = Preferences::GetString("uid");
  // Simulation changes only this flag: on a desktop the platform stays Other, so isAndroid() and
  // isIOS() remain false.
  _isMobile = Device::isMobilePlatform() || mobileSimulation;
  showTutorial = Preferences::GetString("showTutorial") != "false";
  // With no stored id, a new one is made and saved at once, so later starts read the same one.
  if (_uid.empty()) {
    _uid = Guid::NewGuid().ToString();
    Preferences::SetString("uid", _uid);
  }
}

// At any scale but 1, including a pause at 0, the scaled delta would distort or stop interface
// motion, so the unscaled one is used.
float App::deltaTime() { return Time::timeScale() != 1.0f ? Time::unscaledDeltaTime() : Time::deltaTime(); }

void App::SetFrameMode(FrameMode mode) {
  Time::SetTargetFrameRate(mode == FrameMode::Game ? MatchFrameRate() : kMenuFrameRate);
}
