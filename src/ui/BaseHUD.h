#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Canvas;
class Image;
class Outline;
class Text;
}  // namespace platform
class GameSettings;
class Player;

// A marker drawn over a footballer: an icon with an outline on the marker object and a name
// text with an outline among its children, placed after animation at the screen point of a spot
// above his head.
class BaseHUD : public platform::Component {
 public:
  // Metres above the head bone: in play, and in the shootout modes (a closer camera).
  static constexpr float kHeadHeight = 0.9f;
  static constexpr float kShootoutHeadHeight = 0.5f;
  // Metres towards +z of the flat body in the top-down view.
  static constexpr float kFlatBodyOffset = 1.75f;

  platform::Image* icon = nullptr;
  platform::Text* text = nullptr;
  platform::Outline* iconOutline = nullptr;
  platform::Outline* textOutline = nullptr;

  // Finds the parts and hides icon and text.
  void Initialize();
  // Places the marker over the player as the active match camera sees him.
  void UpdateTransform(Player& player);
  // The user's colours on the user's marker, the rival's on every other.
  void ApplyGameSettings(const GameSettings& settings);

  bool isIconShown() const;
  bool isTextShown() const;
  void ShowIcon(bool show);
  void ShowText(bool show);
  // The world spot the marker stands on for this player.
  static platform::Vector3 MarkerSpot(Player& player);

 private:
  platform::Canvas* _canvas = nullptr;  // the canvas the marker is drawn on
};
