#pragma once
#include <vector>

#include "data/OrgData.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;
class SetControl;

// The wizard's second screen: the team, in pages of lists with strength bars; for a club career
// the strongest clubs of the country are marked as major.
class MenuTeamSelection : public UIMenu {
 public:
  static MenuTeamSelection* current;
  static void Reset() { current = nullptr; }

  static constexpr int kMajorLimit = 5;
  static constexpr int kBigLeagueMajorLimit = 6;  // England, Spain and Italy
  static constexpr const char* majorColor = "FFA800";
  static constexpr const char* otherColor = "00CCFF";
  static constexpr const char* noTeamText = "Select Your Team!";

  int maxRowCount = 10;
  std::vector<GridControl*> grids;
  SetControl* pageControl = nullptr;
  platform::Graphic* btnBackPage = nullptr;
  platform::Graphic* btnNextPage = nullptr;
  platform::SceneObject* info = nullptr;

  // The team of the selected row, or null.
  Ref<TeamData> selTeam() const;
  // The teams offered, in the order listed.
  const List<Ref<TeamData>>& teams() const { return _teams; }
  int majorLimit() const { return _majorLimit; }

  using UIMenu::Show;
  void Show(const Ref<OrgData>& org);
  void NextPage_Click();
  void ShowTeams();
  void OnRowClick(RowControl* row);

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

  int _majorLimit = 0;
  List<Ref<TeamData>> _teams;
  RowControl* _selRow = nullptr;
  int _lastRowIndex = 0;
};
