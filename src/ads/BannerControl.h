#pragma once
#include <string>

#include "app/AppType.h"
#include "ui/UIComponent.h"

// A small banner promoting the other edition: shown in its edition, until its date, where a
// store id is set, and until the user has opened or dismissed a banner once.
class BannerControl : public UIComponent {
 public:
  AppType activeApp = AppType::KVZ;
  std::string validDate;
  bool iosActive = false;
  std::string iosStoreId;
  bool androidActive = false;
  std::string androidStoreId;
  // Store page addresses are these prefixes followed by the store id.
  std::string iosStoreAddress;
  std::string androidStoreAddress;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

  bool IsAppValid() const;
  bool IsDateValid() const;
  bool IsPlatformValid() const;
  static bool IsBannerAllowed();
  void Open_Click();
  void Dismiss_Click();
};
