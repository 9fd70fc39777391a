#pragma once
#include <memory>
#include <vector>
#include "ui/AppControl.h"

namespace platform {
class Sprite;
}

// Gives its object's image the edition's sprite.
class AppImageControl : public AppControl {
 public:
  std::vector<std::shared_ptr<platform::Sprite>> images;

  void Read(const platform::ContentReader& r) override;

 protected:
  void Apply() override;
};
