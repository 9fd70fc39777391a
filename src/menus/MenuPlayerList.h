#pragma once
#include <vector>

#include "data/GameInfo.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;

// The wizard's last screen: the squad the career will use (at most 28 players, at most two
// goalkeepers). NEXT starts the career, after a question when it would take the place of a
// saved one, and enters the hub.
class MenuPlayerList : public UIMenu {
 public:
  static MenuPlayerList* current;
  static void Reset() { current = nullptr; }

  static constexpr int kSquadSize = 28;
  static constexpr int kGoalkeeperLimit = 2;
  // Real seconds the loading screen shows before the career is made.
  static constexpr float kStartDelay = 0.8f;
  static constexpr const char* startErrorText = "The new Game could not be started!\n";

  int maxRowCount = 14;
  std::vector<GridControl*> grids;

  const List<Ref<PlayerData>>& players() const { return _players; }
  const Ref<TeamData>& team() const { return _team; }

  using UIMenu::Show;
  void Show(const Ref<TeamData>& team);
  void ShowPlayers();
  void StartNewGame();
  // The question before a new career takes the place of a saved one.
  static std::string OverwriteQuestion(GameInfo& game);

  NavStatus OnNavigatedBack() override;
  NavStatus OnNavigatedNext() override;
  void OnDataChanged(UIMenu* sender) override;
  void OnShow() override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  platform::Routine DoReport();
  // Makes the career of org for the team, in the entry given or a new one, and enters the hub.
  void CreateCareer(Ref<GameInfo> game, const Ref<OrgData>& org, const Ref<TeamData>& team);

  Ref<TeamData> _team;
  List<Ref<PlayerData>> _players;
  bool _isStarting = false;  // the career is being made behind the loading overlay
};
