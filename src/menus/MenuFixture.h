#pragma once
#include <string>

#include "data/MatchData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;

// The career calendar: the user's matches of every competition in one list with the next one
// marked, beside it the matchday or round of the chosen match and that match's information:
// teams, score, strengths, mode, scorers and team statistics. Registers as current.
class MenuFixture : public UIMenu {
 public:
  static MenuFixture* current;
  static void Reset() { current = nullptr; }
  // Row heights of the matchday list: roomy below this many matches, tighter from it.
  static constexpr float kTallRow = 70;
  static constexpr float kShortRow = 50;
  static constexpr int kTallRowsBelow = 6;
  // The calendar keeps this many rows above the next match in view.
  static constexpr int kRowsAboveNext = 2;

  GridControl* statsGrid = nullptr;
  GridControl* goals1Grid = nullptr;
  GridControl* goals2Grid = nullptr;
  GridControl* calendarGrid = nullptr;
  GridControl* fixtureGrid = nullptr;

  const Ref<MatchData>& nextMatch() const { return _nextMatch; }
  const List<Ref<MatchData>>& matches() const { return _matches; }
  Ref<MatchData> GetMatch(int id) const;
  RowControl* selectedCalendarRow() const { return _selRow1; }
  RowControl* selectedFixtureRow() const { return _selRow2; }

  void Open_Click() { Show(); }
  void CreateMatchList();
  void LoadCalendar();
  void NextPage_Click(int dir);
  void PreviousPage_Click() { NextPage_Click(-1); }
  void NextPageForward_Click() { NextPage_Click(1); }
  void Row1_Click(RowControl* row);
  void LoadFixture(const Ref<MatchData>& match);
  void Row2_Click(RowControl* row);
  void ShowMatchInfo(const Ref<MatchData>& match);

  // The competition's colour: league grey, cup red, continental blue; white for anything else.
  static platform::Color GetColor(const MatchData& match, float a);
  // One statistics row of group "p" + type: the text upper-cased and the two values, as
  // percentages when isPercent; a bar filled by the home share (half for a sum below 1).
  static void AddTeamStats(GridControl* grid, int type, const std::string& text, int value1, int value2, bool isPercent);
  static void AddCardStats(GridControl* grid, const std::string& text, int yc1, int rc1, int yc2, int rc2);
  static void LoadGoals(GridControl* grid, const List<std::string>& goals);

  void OnShow() override;
  void OnClose() override;
  NavStatus OnNavigatedBack() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  List<Ref<MatchData>> _matches;
  Ref<MatchData> _nextMatch;
  RowControl* _selRow1 = nullptr;
  RowControl* _selRow2 = nullptr;
};
