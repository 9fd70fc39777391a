#pragma once
#include <memory>
#include <optional>

#include "competitions/RankInfo.h"
#include "data/GameData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;
namespace platform {
class Image;
class Sprite;
}  // namespace platform

// The table of the career's main league with its promotion, qualification and relegation
// zones, position arrows and the champion's cup, beside one matchday's results or next
// matches. Registers as current.
class MenuStandings : public UIMenu {
 public:
  static MenuStandings* current;
  static void Reset() { current = nullptr; }
  // The legend items' places when the league also sends teams to the Major League.
  static constexpr float kRelegationLegendX = -410;
  static constexpr float kSecondLegendX = -270;
  // The zones' markers and the user's row tints (the tint at this alpha).
  static constexpr const char* kAsc1Color = "00BC00";
  static constexpr const char* kAsc2Color = "006D00";
  static constexpr const char* kRelColor = "BC3400";
  static constexpr const char* kUserAscColor = "CAFFBF";
  static constexpr const char* kUserMidColor = "FFE8BF";
  static constexpr const char* kUserRelColor = "FFC2BF";
  static constexpr float kUserTintAlpha = 0.8f;
  // The fixture tabs' texts: passive and active.
  static constexpr const char* kTabColor = "DBDBDB";
  static constexpr const char* kActiveTabColor = "F6B305";

  GridControl* gridRank = nullptr;
  GridControl* gridFixture = nullptr;
  platform::Image* statusAsc1 = nullptr;
  platform::Image* statusAsc2 = nullptr;
  platform::Image* statusRel = nullptr;
  std::shared_ptr<platform::Sprite> iconPosUp, iconPosFixed, iconPosDown;
  std::shared_ptr<platform::Sprite> iconAscent, iconRelegation, iconSL, iconML, iconQualified;
  platform::Button* btnResults = nullptr;
  platform::Button* btnNextWeek = nullptr;
  platform::Color wonScoreColor = platform::Color::White();

  Ref<GameData> game() const;
  const std::optional<RankInfo>& myRank() const { return _myRank; }
  platform::Button* activeBtn() const { return _activeBtn; }

  void DefineStatusIcons();
  void LoadRankList();
  void WeekResults_Click();
  void NextMatches_Click();
  void LoadFixture(int week);
  void Fixture_OnRowAdded(RowControl* row);

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ActivateTab(platform::Button* button);

  std::optional<RankInfo> _myRank;
  platform::Button* _activeBtn = nullptr;
};
