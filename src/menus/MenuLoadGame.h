#pragma once
#include "data/GameInfo.h"
#include "data/TeamType.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;

// The saved careers of one kind: a row loads a career into the hub, its delete button deletes
// it after a question, and New Game opens the wizard.
class MenuLoadGame : public UIMenu {
 public:
  static MenuLoadGame* current;
  static void Reset() { current = nullptr; }

  // Real seconds the loading screen shows before the career is read.
  static constexpr float kLoadDelay = 0.8f;
  // Where a career outside the club leagues shows its status, having no flag.
  static constexpr float kNoFlagStatusX = 214;
  static constexpr const char* loadErrorText = "Game loading error!\nData file not found or corrupt!";

  GridControl* grid = nullptr;
  TeamType teamType = TeamType::None;

  using UIMenu::Show;
  void Show(TeamType teamType);
  void NewGame_Click();
  void OnRowClick(RowControl* row);
  void LoadGame(const Ref<GameInfo>& info);
  void DeleteGame(const Ref<GameInfo>& info);
  // The delete question for a career.
  static std::string DeleteQuestion(GameInfo& info);

  void OnShow() override;
  NavStatus OnNavigatedBack() override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  platform::Routine DoReport();
  bool _isLoading = false;  // a career is being loaded behind the loading overlay
};
