#pragma once
#include <string>

#include "data/TeamType.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;
namespace platform {
class InputField;
}

// The career hub's database screen: the competitions and the teams of the selected one, with
// their names editor, the names-file download and the restart that shows the new names.
class DatabaseEditor : public UIMenu {
 public:
  static DatabaseEditor* current;
  static void Reset() { current = nullptr; }

  static constexpr const char* kExampleAddress = "https://www.example.com/mydata.txt";
  static constexpr const char* kPathSuffix = " /Data/namedb.txt";
  static constexpr const char* kRestartQuestion =
      "Do you want to the game restart\nfor implementation of the changes?";
  static constexpr const char* kLoadedText = "Data loading completed.\nNow restarting game...";
  // The club list starts with this competition.
  static constexpr const char* kFirstOrgCode = "EUOT";
  // Real seconds the loading screen shows before the career is loaded again.
  static constexpr float kRestartDelay = 1.5f;

  platform::InputField* dataUrlField = nullptr;
  platform::InputField* dataPathField = nullptr;
  GridControl* gridOrgs = nullptr;
  GridControl* gridTeams = nullptr;

  void LoadOrg(TeamType teamType);
  void OrgClick(RowControl* row);
  void LoadData_Click();
  void DataUrlField_OnEndEdit(const std::string& text);
  // Reads a downloaded names file into the names database; empty on success, else why not.
  static std::string ApplyNamesFile(const std::vector<std::uint8_t>& bytes);
  void Apply_Click();
  void Exit_Click();
  static void RestartGame();

  void OnShow() override;
  void OnClose() override;
  void OnDataChanged(UIMenu* sender) override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  RowControl* _selRow = nullptr;
};
