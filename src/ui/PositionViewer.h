#pragma once
#include <vector>

#include "ui/UIComponent.h"

class PlayerData;
namespace platform {
class Image;
}

// A pitch diagram of the positions a player can fill: one area image per direct child, each
// named after its field position ("GK", "CB", ...), lit for the positions he plays.
class PositionViewer : public UIComponent {
 public:
  // The areas' alpha at rest and lit, and the colours of his own and of his other positions.
  static constexpr float kRestAlpha = 0.3f;
  static constexpr float kLitAlpha = 0.6f;
  static constexpr const char* kOwnColor = "00FF1E";
  static constexpr const char* kOtherColor = "DDF15C";

  const std::vector<platform::Image*>& areas() const { return _areas; }

  void Show(const PlayerData& player);

  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<platform::Image*> _areas;
};
