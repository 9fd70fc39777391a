#pragma once
#include <string>
#include <vector>
#include "ui/AppControl.h"

// Gives its object's text the edition's string.
class AppTextControl : public AppControl {
 public:
  std::vector<std::string> texts;

  void Read(const platform::ContentReader& r) override;

 protected:
  void Apply() override;
};
