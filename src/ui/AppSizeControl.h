#pragma once
#include <vector>

#include "platform/Math.h"
#include "ui/AppControl.h"

// Gives its object's size delta the edition's size.
class AppSizeControl : public AppControl {
 public:
  std::vector<platform::Vector2> sizes;

  void Read(const platform::ContentReader& r) override;

 protected:
  void Apply() override;
};
