/*
 * Applies the start-up device settings and keeps the run's shared state in static fields, part of
 * it read from stored preferences.
 */
#include "foundation/App.h"

#include "data/GameSettings.h"
#include "platform/Device.h"
#include "platform/Guid.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

using namespace platform;

std::string App::_uid;
AppType App::_appType = AppType::KVZ;
AppPlatform App::_platform = AppPlatform::Android;
bool App::_adsActive = false;
bool App::_isMobile = false;
bool App::showTutorial = true;

void App::Initialize(AppType appType, bool adsActive, bool mobileSimulation) {
  Time::SetTimeScale(1);
  Device::SetSleepTimeout(Device::neverSleep);
  Time::SetTargetFrameRate(30);
  Device::SetRunInBackground(false);

  _appType = appType;
  _platform = AppPlatform::Android;
  _adsActive = adsActive;
  _uid = Preferences::GetString("uid");
  _isMobile = Device::isMobilePlatform() || mobileSimulation;
  // Only the exact text "false" turns the tutorial off; an empty value leaves it on.
  showTutorial = Preferences::GetString("showTutorial") != "false";
  // The id is made once and stored, so later starts read the same one back.
  if (_uid.empty()) {
    _uid = Guid::NewGuid().ToString();
    Preferences::SetString("uid", _uid);
  }
}

// At any other time scale, 0 included, callers get the real frame time, so what they drive keeps
// its normal pace.
float App::deltaTime() { return Time::timeScale() != 1.0f ? Time::unscaledDeltaTime() : Time::deltaTime(); }

void App::SetFrameMode(FrameMode mode) {
  if (mode == FrameMode::UI) {
    Time::SetTargetFrameRate(30);
  } else if (GameSettings::data) {
    // With no settings loaded, the current rate stays.
    Time::SetTargetFrameRate(GameSettings::data->fpsLimit);
  }
}
