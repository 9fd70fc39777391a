#pragma once
#include "platform/Component.h"

namespace platform {

// Draws four offset copies of its object's graphic in one colour behind it.
class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};

  void Read(const ContentReader& r) override;
};

}  // namespace platform
