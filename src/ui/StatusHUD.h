#pragma once
#include <memory>

#include "platform/Weak.h"
#include "ui/BaseHUD.h"

namespace platform {
class Sprite;
}

// A marker shown for a while over one footballer: an icon and his name, coloured like his side's
// marker. It is shown exactly while its object is active.
class StatusHUD : public BaseHUD {
 public:
  bool isShowing() const;
  // Shows the icon and the player's name over him for time seconds of match time; a marker
  // shown again keeps the new player for the whole new time.
  void Show(std::shared_ptr<platform::Sprite> iconSprite, Player& player, float time);
  void Hide();
  Player* player() const { return _player.get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnAfterAnimation() override;

 private:
  platform::Weak<Player> _player;
};
