#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class DevicePlatform { LinuxDesktop, Android, IOS };

// What the game may ask of the device it runs on, and the few things it may change.
// On desktop Linux the folders follow the XDG variables (see UserFolders).
class Device {
 public:
  static constexpr int neverSleep = -1;      // sleep timeout: the screen stays on
  static constexpr int systemSleep = -2;     // sleep timeout: the system's own setting

  // The store package name the game gives itself at start-up (empty until then).
  static std::string packageName();
  static void SetPackageName(std::string name);
  static DevicePlatform platform();
  static const char* platformName();
  static bool isMobilePlatform();
  static bool isEditor();

  // Folders for the game's files. Desktop Linux has no removable cards, so cardPaths is empty.
  static std::string externalFilesPath();    // UserFolders::Data()
  static std::string internalFilesPath();    // UserFolders::State()
  static std::vector<std::string> cardPaths();
  static std::string persistentDataPath();   // UserFolders::Data()

  // Seconds, neverSleep or systemSleep. The window service applies it again once its window
  // exists (ApplySleepTimeout).
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
  static void ApplySleepTimeout();
  // Whether the game keeps running while its window is in the background.
  static bool runInBackground();
  static void SetRunInBackground(bool run);

  // Opens an address ("https://...", a store page) in the system's browser. False when the
  // address is malformed or there is no display to open it on.
  static bool OpenURL(const std::string& url);
  // Tests and other platforms route addresses elsewhere; nullptr restores the default.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
  // Start-up state again: the system's sleep timeout, paused in the background, the default
  // address opener.
  static void Reset();
};

}  // namespace platform
