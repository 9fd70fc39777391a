/*
 * Answers questions about the device and holds the few settings the game can change, all in one
 * process-wide DeviceState reached through State(). The platform name and folders are chosen at
 * compile time, Android or desktop Linux. Sleep settings are stored first and handed to SDL when
 * its video part is running; addresses are checked before they go to a custom opener or to SDL.
 */
#include "platform/Device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/UserFolders.h"

namespace platform {

namespace {
constexpr size_t kMaxUrlLength = 4096;

struct DeviceState {
  int sleepTimeout = Device::systemSleep;
  bool runInBackground = false;
  std::function<bool(const std::string&)> urlOpener;
  std::string packageName;
};

DeviceState& State() {
  // Built on the first call, so it can be used even while other globals are still being
  // initialised.
  static DeviceState state;
  return state;
}

// A scheme ("https", "market") followed by ':' and no spaces or control characters.
bool WellFormedUrl(const std::string& url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  size_t colon = url.find(':');
  // Refuses ":x" (no scheme), "abc" (no colon) and "mailto:" (nothing after the colon).
  if (colon == 0 || colon == std::string::npos || colon + 1 == url.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 0; i < colon; ++i) {
    // The character functions are undefined for negative values, which a plain char above 0x7f can
    // be, hence the cast.
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  // Bytes above 0x7f pass, so UTF-8 text in an address is accepted.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}
}  // namespace

std::string Device::packageName() { return State().packageName; }
void Device::SetPackageName(std::string name) { State().packageName = std::move(name); }
bool Device::isEditor() { return false; }

#ifdef __ANDROID__
DevicePlatform Device::platform() { return DevicePlatform::Android; }
const char* Device::platformName() { return "Android"; }
bool Device::isMobilePlatform() { return true; }

// Built from the package name at each call, so SetPackageName has to come before a path is asked
// for and kept.
std::string Device::externalFilesPath() { return "/storage/emulated/0/Android/data/" + packageName() + "/files"; }
std::string Device::internalFilesPath() { return "/data/data/" + packageName() + "/files"; }
std::vector<std::string> Device::cardPaths() { return {"/storage/sdcard0", "/storage/sdcard1", "/mnt/sdcard"}; }
std::string Device::persistentDataPath() { return internalFilesPath(); }
#else
DevicePlatform Device::platform() { return DevicePlatform::LinuxDesktop; }
const char* Device::platformName() { return "Linux"; }
bool Device::isMobilePlatform() { return false; }

// Desktop Linux has no removable cards; the game's files live in the user's data folder.
std::string Device::externalFilesPath() { return UserFolders::Data(); }
std::string Device::internalFilesPath() { return UserFolders::State(); }
std::vector<std::string> Device::cardPaths() { return {}; }
std::string Device::persistentDataPath() { return UserFolders::Data(); }
#endif

int Device::sleepTimeout() { return State().sleepTimeout; }

void Device::SetSleepTimeout(int timeout) {
  State().sleepTimeout = timeout;
  ApplySleepTimeout();
}

void Device::ApplySleepTimeout() {
  // Before SDL video is up the value is just stored; the later call of ApplySleepTimeout reads it
  // from State().
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // Just neverSleep turns the screen saver off. Any other value, 30 as much as systemSleep, leaves
  // the timing to the system.
  if (State().sleepTimeout == neverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool Device::runInBackground() { return State().runInBackground; }
void Device::SetRunInBackground(bool run) { State().runInBackground = run; }

bool Device::OpenURL(const std::string& url) {
  if (!WellFormedUrl(url)) {
    // The text is cut to 200 characters because a refused address can be of any length.
    Log::Warning("not an address to open: \"" + url.substr(0, 200) + "\"");
    return false;
  }
  // Comes before the display check, so a custom opener also works on a machine without a display,
  // and its result is returned unchanged.
  if (auto& opener = State().urlOpener) return opener(url);
  if (!HasDisplay()) {
    Log::Info("no display to open " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  State().urlOpener = std::move(opener);
}

// Replaces the whole state, so the package name is emptied too and must be set again.
void Device::Reset() { State() = DeviceState{}; }

}  // namespace platform
