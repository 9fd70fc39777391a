#pragma once
#include <vector>
#include "ui/AppControl.h"

// Destroys its whole object in the editions whose flag is true.
class AppDestroyControl : public AppControl {
 public:
  std::vector<bool> destructions;

  void Read(const platform::ContentReader& r) override;

 protected:
  void Apply() override;
};
