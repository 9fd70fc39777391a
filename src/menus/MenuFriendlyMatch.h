#pragma once
#include <functional>

#include "data/GameData.h"
#include "data/MatchData.h"
#include "data/RegionInfo.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;
class SetControl;
namespace platform {
class Canvas;
}

// A friendly of the career's team in the hub: a rival from one list paged by region, then the
// match goes to the pre-match screen with the career's own squad, and the match scene comes back
// to the hub at its end.
class MenuFriendlyMatch : public UIMenu {
 public:
  using StartMatch = std::function<void(const Ref<MatchData>&)>;

  static MenuFriendlyMatch* current;
  // The friendly's one-match competition, kept while its match plays (its match names it by a
  // plain pointer).
  static Ref<GameData> game;
  // The pre-match screen that takes the friendly's match; without one the match starts at once.
  static StartMatch startMatch;
  static void Reset() {
    current = nullptr;
    game = nullptr;
    startMatch = nullptr;
  }

  // Real seconds the loading screen shows before a match that starts at once.
  static constexpr float kMatchDelay = 2;

  platform::Canvas* mainCanvas = nullptr;
  GridControl* teamsGrid = nullptr;
  SetControl* pageControl = nullptr;

  const List<Ref<TeamData>>& teams() const { return _teams; }

  void OnPageChanged(SetControl* stepper);
  void LoadTeams(const RegionInfo& region);
  void OnTeamRow_Click(RowControl* row);

  void OnShow() override;
  void OnClose() override;
  NavStatus OnNavigatedBack() override;
  NavStatus OnNavigatedNext() override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  List<Ref<TeamData>> _teams;
  RowControl* _selRow = nullptr;
};
