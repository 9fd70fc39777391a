#pragma once
#include <string>
#include <vector>

#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "platform/Math.h"
#include "ui/UIMenu.h"

class AbilityChart;
class ColorPicker;
class DraggableObj;
class GridControl;
class ModelViewer;
class PositionViewer;
class RowControl;
class SetControl;
class TabMenu;

// The developer scene "_widgets": every reusable widget on three tabs, filled from the shipped
// database. It holds the navigation bar (Next goes to the next tab, Back asks before leaving)
// and logs what the user does as "widgets: ..." lines, with the screen places of the parts a
// scripted test clicks, so that a test in a real window can follow it.
class WidgetGallery : public UIMenu {
 public:
  TabMenu* tabs = nullptr;
  int startTab = 0;
  GridControl* table = nullptr;
  SetControl* matchLength = nullptr;
  SetControl* difficulty = nullptr;
  ModelViewer* viewer = nullptr;
  AbilityChart* chart = nullptr;
  PositionViewer* positions = nullptr;
  ColorPicker* picker = nullptr;
  platform::Graphic* swatch = nullptr;
  std::vector<DraggableObj*> pieces;

  NavStatus OnNavigatedBack() override;
  NavStatus OnNavigatedNext() override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void MakeBoard();
  void Open();
  void FillTable();
  void ShowTeam(RowControl* row);
  void ShowPlayer();
  void LogTargets();
  void LogTabTargets();
  void WatchDialog();
  void Target(const std::string& name, const platform::Component* c);
  void WatchTabs();
  void WatchModel();
  void WatchPicker();
  void WatchScroll();

  bool _open = false;
  Ref<TeamData> _team;
  std::string _tab;
  float _heading = 0;
  bool _turnLogged = false;
  bool _picked = false;  // a colour picked since the last report
  float _scrolledTo = 0;
  int _frames = 0, _tabFrames = 0, _dialogFrames = 0;
};
