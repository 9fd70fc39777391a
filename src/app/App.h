#pragma once
#include <string>

#include "app/AppPlatform.h"
#include "app/AppType.h"
#include "app/FrameMode.h"

// Application state every part of the game reads; filled once at start-up.
class App {
 public:
  static void Initialize(AppType appType, bool adsActive, bool mobileSimulation);
  // Start-up state again, before Initialize.
  static void Reset();

  static bool isKVZ() { return _appType == AppType::KVZ; }
  static bool isQDN() { return _appType == AppType::QDN; }
  static bool Is(AppType appType) { return _appType == appType; }
  static int id() { return static_cast<int>(_appType); }
  static AppType appType() { return _appType; }
  // The device's own platform: desktop Linux is Other, so phone-only features stay away there.
  static AppPlatform platform() { return _platform; }
  // Presents the game as another platform (tests of what phones do).
  static void SetPlatform(AppPlatform platform) { _platform = platform; }
  static bool isAndroid() { return _platform == AppPlatform::Android; }
  static bool isIOS() { return _platform == AppPlatform::IOS; }
  static bool isAndroid_KVZ() { return isAndroid() && isKVZ(); }
  static bool isIOS_KVZ() { return isIOS() && isKVZ(); }
  static bool isAndroid_QDN() { return isAndroid() && isQDN(); }
  static bool isIOS_QDN() { return isIOS() && isQDN(); }

  static const std::string& uid() { return _uid; }
  static bool adsActive() { return _adsActive; }
  static bool isMobile() { return _isMobile; }
  static bool showTutorial;

  // Frame time for interface animation that must also run while a match is paused.
  static float deltaTime();
  static void SetFrameMode(FrameMode mode);

 private:
  static std::string _uid;
  static AppType _appType;
  static AppPlatform _platform;
  static bool _adsActive;
  static bool _isMobile;
};
