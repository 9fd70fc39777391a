#pragma once
#include <memory>
#include <vector>

#include "data/CardType.h"
#include "platform/Component.h"
#include "ui/DefaultIcon.h"

class PlayerData;
namespace platform {
class Sprite;
}

// The persistent registry of the common icons: injuries, substitutions, feet, cards and the
// default cell icons. An icon the content lacks reads as none (logged).
class Icon : public platform::Component {
 public:
  using SpriteRef = std::shared_ptr<platform::Sprite>;
  static Icon* current;
  static void Reset() { current = nullptr; }

  SpriteRef injuryIcon, subsInIcon, subsOutIcon;
  std::vector<SpriteRef> defaultIcons;  // by DefaultIcon
  std::vector<SpriteRef> footIcons;     // by Foot
  std::vector<SpriteRef> cardIcons;     // by CardType

  static SpriteRef GetDefaultIcon(DefaultIcon defaultIcon);
  static SpriteRef GetFootIcon(const PlayerData& player);
  static SpriteRef GetInjuryIcon(bool injured, DefaultIcon defaultIcon);
  static SpriteRef GetCardIcon(CardType card);
  static SpriteRef GetCardIcon(CardType card, DefaultIcon defaultIcon);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
