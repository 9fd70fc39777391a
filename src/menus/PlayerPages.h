#pragma once
#include <memory>
#include <string>

#include "data/players/PlayerData.h"

class GridControl;
class RowControl;
namespace platform {
class Sprite;
}

// What the three player pages of the team screen share: the squad rows and the details card.
class PlayerPages {
 public:
  // A status line with its icon.
  struct Info {
    std::shared_ptr<platform::Sprite> icon;
    std::string text;
  };

  // One row per player of the user's team, in squad order; details adds the page's own cells.
  static void FillSquad(GridControl* grid, bool withStats, bool withAttributes);
  static void FillDetails(const platform::Component* page, PlayerData& p);
  // The shirt colour of his photo: the first colour of the home kit of his kind.
  static platform::Color BodyColor(const PlayerData& p);
  // Re-reads every row's name ("name" = shortNameC) after names were edited elsewhere.
  static void ReloadNames(GridControl* grid);
  static Ref<PlayerData> RowPlayer(const RowControl* row);
  // Shows the image at path with icon, or hides it when there is none.
  static void SetIcon(const platform::Component* parent, const std::string& path, const std::shared_ptr<platform::Sprite>& icon);
  // The line-up is the first eleven of the squad order.
  static constexpr int kLineUpSize = 11;
  static bool InSquad(int index);
};
