#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Weak.h"
#include "ui/UIMenu.h"

namespace platform {
class Image;
}
class GridControl;
class Player;
class RowControl;
class Team;

// The pause screen's player statistics page: one row per footballer of each side, and the
// details of the selected one with his figures and his heat map.
class TabPlayerStats : public UIMenu {
 public:
  // The pitch's length that the heat map's height stands for, metres.
  static constexpr float kPitchLength = 105;
  static constexpr const char* kOffPitchColor = "616161";

  platform::Image* heatPointTemplate = nullptr;
  GridControl* homeStatsGrid = nullptr;
  GridControl* homePlayersGrid = nullptr;
  GridControl* awayStatsGrid = nullptr;
  GridControl* awayPlayersGrid = nullptr;

  // The four rows of three captioned figures of a footballer's details.
  struct Figure {
    std::string text, value;
  };
  static std::vector<std::vector<Figure>> DetailRows(const Player& player);
  // Where a heat point shows in a map of that height: the pitch seen from above, the player's
  // team attacking upwards; a point of side 2 is first turned about the centre spot.
  static platform::Vector2 MapPoint(platform::Vector3 position, int side, float mapHeight);

  void OnShow() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void LoadTeam(Team& team, GridControl* grid);
  void ShowDetails(const Player& player, const std::string& area, GridControl* statsGrid);
  void ClearMap(const std::string& area);

  std::vector<platform::Weak<platform::Image>> _heatPoints;
};
