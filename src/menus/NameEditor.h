#pragma once
#include <array>
#include <functional>
#include <string>

#include "data/DataType.h"
#include "foundation/Records.h"
#include "ui/UIMenu.h"

class DataObj;
class GridControl;
class OrgData;
class PlayerData;
class RowControl;
class TeamData;
namespace platform {
class InputField;
class Toggle;
}  // namespace platform

// The list of editable names: competitions, teams or a team's players (in user mode with squad
// numbers and the captain). Names go into the names database at once and to its file on OK.
class NameEditor : public UIMenu {
 public:
  static NameEditor* current;
  static bool isDataChanged;
  static void Reset() {
    current = nullptr;
    isDataChanged = false;
  }

  // Longest name kept, in characters; longer input is cut.
  static constexpr std::size_t kMaxNameLength = 32;
  // Squad numbers run from kMinSquadNum to kMaxSquadNum.
  static constexpr int kMinSquadNum = 1;
  static constexpr int kMaxSquadNum = 99;
  static constexpr const char* kSaveLog = "NameEditor->Save()";

  platform::InputField* logoUrlField = nullptr;
  GridControl* grid = nullptr;
  // [0] competition or team, [1] a player of the database, [2] a player of the user's team.
  std::array<RowControl*, 3> rows{};

  using UIMenu::Show;
  void Show(UIMenu* sender, const List<Ref<OrgData>>& orgs);
  void Show(UIMenu* sender, const List<Ref<TeamData>>& teams);
  void Show(UIMenu* sender, const Ref<TeamData>& team, const List<Ref<PlayerData>>& players, bool userMode);

  // Downloads a logo for data and stores it as its logo file; done runs in every case.
  void LoadLogo(const Ref<DataObj>& data, const std::string& address, std::function<void()> done);
  static void RemoveLogo(DataObj& data);
  static std::string LogoFileName(const DataObj& data);

  void Ok_Click();
  void Input_Click(platform::InputField* field);
  // Writes the names database when a name changed; a failure is shown and the flag kept.
  static void Save();
  // Trimmed, single blanks, each word's first letter upper case, cut to kMaxNameLength.
  static std::string TextToName(const std::string& text, DataType type);
  // Whether the name has at least two characters besides blanks.
  static bool IsValidName(const std::string& name);
  // The squad number the typed text gives, or current when it is no number.
  static int ParseSquadNum(const std::string& text, int current);

  // Row editing, also used by the team pages and the tests.
  void Name_OnValueChanged(RowControl* row, const std::string& text);
  void Name_OnEndEdit(platform::InputField* input, DataObj& data);
  void NameReset_Click(platform::InputField* input, DataObj& data);
  void Number_OnEndEdit(platform::InputField* input, PlayerData& player);
  void Captain_OnValueChanged(RowControl* row, platform::Toggle* toggle, PlayerData& player);
  void LogoUrlField_OnEndEdit(const std::string& text);

  RowControl* selRow() const { return _selRow; }
  UIMenu* sender() const { return _menu; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnClose() override;

 private:
  void Begin(UIMenu* sender, int templateIndex);
  void OnRowAdded(RowControl* row);
  void OnRowAdded1(RowControl* row);
  void OnRowAdded2(RowControl* row);
  static Ref<DataObj> RowData(const RowControl* row);

  UIMenu* _menu = nullptr;
  bool _captainChanging = false;
  RowControl* _selRow = nullptr;
  bool _userMode = false;
  Ref<TeamData> _team;
};
