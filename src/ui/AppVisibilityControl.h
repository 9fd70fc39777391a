#pragma once
#include <vector>
#include "ui/AppControl.h"

// Shows or hides its object by edition.
class AppVisibilityControl : public AppControl {
 public:
  std::vector<bool> visibilities;

  void Read(const platform::ContentReader& r) override;

 protected:
  void Apply() override;
};
