#pragma once
#include <string>

#include "platform/Component.h"

// The developer scenes "_demo_NAME": the career hub of the hub demo with one of the team,
// settings or database screens opened on it ("team", "profile", "kits", "stats", "attributes",
// "accessories", "kitloader", "settings", "layout", "database", "names").
class TeamDemo : public platform::Component {
 public:
  std::string screen;

  void Read(const platform::ContentReader& r) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Open();
  bool _opened = false;
  int _wait = 0;
};
