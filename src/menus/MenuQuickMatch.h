#pragma once
#include "data/GameData.h"
#include "data/RegionInfo.h"
#include "data/TeamData.h"
#include "data/TeamType.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;
class SetControl;
namespace platform {
class Canvas;
}

// A match outside any career, over the home screen: the user's team and a rival from two lists,
// each paged by region, then the match starts at once with squads from the database. A career
// loaded before is dropped from memory (not from storage) and nothing is saved; the match scene
// comes back home at its end.
class MenuQuickMatch : public UIMenu {
 public:
  static MenuQuickMatch* current;
  // The quick match's one-match competition: its match names it by a plain pointer, so it is
  // kept here while the match plays, across the change of scene.
  static Ref<GameData> game;
  static void Reset() {
    current = nullptr;
    game = nullptr;
  }

  // Real seconds the loading screen shows before the match scene loads.
  static constexpr float kMatchDelay = 2;

  platform::Canvas* mainCanvas = nullptr;
  GridControl* teamsGrid1 = nullptr;
  SetControl* pageControl1 = nullptr;
  GridControl* teamsGrid2 = nullptr;
  SetControl* pageControl2 = nullptr;

  const List<Ref<TeamData>>& teams() const { return _teams; }
  bool isGameLoading() const { return _isGameLoading; }
  RowControl* selRow(int side) const { return side == 1 ? _selRow1 : _selRow2; }

  using UIMenu::Show;
  void Show(TeamType teamType);
  void OnPageChanged1(SetControl* stepper);
  void OnPageChanged2(SetControl* stepper);
  void LoadTeams(const RegionInfo& region, int side, GridControl* grid);
  void OnTeamRow_Click1(RowControl* row);
  void OnTeamRow_Click2(RowControl* row);
  void LoadGame(const Ref<TeamData>& userTeam, const Ref<TeamData>& rivalTeam);

  void OnShow() override;
  void OnClose() override;
  NavStatus OnNavigatedBack() override;
  NavStatus OnNavigatedNext() override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  platform::Routine DoReport();

  List<Ref<TeamData>> _teams;
  bool _isGameLoading = false;
  RowControl* _selRow1 = nullptr;
  RowControl* _selRow2 = nullptr;
};
