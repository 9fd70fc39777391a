/*
 * Declares the page that edits the team's name, logo and kits, holding pointers to its controls
 * that stay null until Read connects them.
 */
#pragma once
#include <string>

#include "ui/UIMenu.h"

class SetControl;
namespace platform {
class InputField;
}

// The profile tabs' team page: the team's name and logo and its home, away and goalkeeper kits.
class PageTeamProfile : public UIMenu {
 public:
  static constexpr const char* kDeleteLogoQuestion = "Do you want to delete your uploaded Logo?";

  platform::InputField* nameField = nullptr;
  platform::InputField* logoUrlField = nullptr;
  // Each stepper holds jerseys as its values; Set_OnValueChanged tells the four apart by comparing
  // these pointers.
  SetControl* setHome = nullptr;
  SetControl* setAway = nullptr;
  SetControl* setHomeGk = nullptr;
  SetControl* setAwayGk = nullptr;

  void AddControlEvents(SetControl* control);
  // Redraws name, logo and strength only; the kit steppers are filled in OnShow.
  void LoadContent();
  void NameField_OnEndEdit(const std::string& value);
  void LogoUrlField_OnEndEdit(const std::string& value);
  void Set_OnValueChanged(SetControl* sender);
  void NameEditor_Click();
  void EditName_Click();
  void LoadLogo_Click();
  void ResetLogo_Click();

  void OnShow() override;
  void OnLoad() override;
  void OnDataChanged(UIMenu* sender) override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  platform::Routine DoReport();
};
