#pragma once
#include <string>

#include "app/AppType.h"
#include "platform/Component.h"

// The start-up object: prepares storage, the application state and the stored records, then,
// once the splash screen is over, loads the names and players behind the loading overlay and
// opens the home scene.
class Init : public platform::Component {
 public:
  AppType appType = AppType::KVZ;
  std::string validNdbDate;
  bool adsActive = false;
  bool mobileSimulation = false;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

  bool loadOk() const { return _loadOk; }
  // The scene opened after start-up: "_home", unless a developer asked for another.
  static std::string FirstScene();

 private:
  void LoadingStep();
  bool _loadOk = false;
};
