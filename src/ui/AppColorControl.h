#pragma once
#include <vector>

#include "ui/AppColor.h"
#include "ui/AppControl.h"

// Tints its object's graphic with the colour of the first entry for the running edition,
// keeping the graphic's own alpha.
class AppColorControl : public AppControl {
 public:
  std::vector<AppColor> colors;

  void Read(const platform::ContentReader& r) override;

 protected:
  void Apply() override;
};
