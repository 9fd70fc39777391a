#pragma once
#include <vector>

#include "data/GameInfo.h"
#include "data/OrgData.h"
#include "data/Region.h"
#include "data/RegionInfo.h"
#include "data/TeamType.h"
#include "foundation/Ref.h"
#include "ui/RowControl.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;
class SetControl;
namespace platform {
class Text;
}

// The wizard's first screen: the region and the competition of a new career. A club career
// pages through Europe, America and Asia, picks a country and one of its leagues (those above
// the level reached in that country are locked); a national-team career picks a continental
// league or a tournament.
class MenuNewGame : public UIMenu {
 public:
  static MenuNewGame* current;
  static void Reset() { current = nullptr; }

  // The lists' heights and the region rows' height, by kind of career.
  static constexpr float kClubPanelHeight = 544, kNationalPanelHeight = 474;
  static constexpr float kClubRegionRowHeight = 66, kNationalRegionRowHeight = 70;
  // The level a country's leagues are open from without a saved career there.
  static constexpr int kStartLevel = 3;
  // The last places of a league that go down.
  static constexpr int kRelegationPlaces = 3;
  static constexpr const char* lockedText = "The League is locked! Select an unlocked League.";

  platform::Text* regionTitle = nullptr;
  platform::Text* orgTitle = nullptr;
  platform::RectTransform* pnlRegion = nullptr;
  platform::RectTransform* pnlOrg = nullptr;
  GridControl* gridRegion = nullptr;
  GridControl* gridOrg = nullptr;
  SetControl* pageControl = nullptr;
  platform::Graphic* btnBackPage = nullptr;
  platform::Graphic* btnNextPage = nullptr;
  TeamType teamType = TeamType::None;

  // The organisation of the selected competition row, or null.
  Ref<OrgData> selOrg() const;

  using UIMenu::Show;
  void Show(TeamType teamType);
  void Page_OnChanged(SetControl* stepper);
  void Region_OnRowSelected(RowControl* row);
  void Org_OnRowSelected(RowControl* row);
  void LoadRegions(Region region);
  void LoadOrgs(const List<Ref<OrgData>>& orgs);
  static bool IsRelegated(GameInfo& game);
  static std::string MakeCompName(OrgData& org);
  // Whether the league is closed to a new career (always false for other organisations).
  static bool IsLocked(const OrgData& org);

  void OnShow() override;
  NavStatus OnNavigatedBack() override;
  NavStatus OnNavigatedNext() override;
  void OnDataChanged(UIMenu* sender) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  platform::Routine DoReport();
  // Shows the marker of the organisation with that code, its name in the marker's child.
  void SetCompetition(RowValues& values, const char* marker, const char* name, const std::string& code);

  bool _backToList = false;  // the saved careers led here
  RowControl* _selOrgRow = nullptr;
};
