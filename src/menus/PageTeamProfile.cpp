/*
 * Lets the user rename the team, load or remove its logo and choose four kits. Name and logo
 * belong to User::team and are drawn by LoadContent, while the kit choices are ids in
 * TeamProfile::data that OnShow turns into stepper positions. Edits go straight into those shared
 * objects as soon as a field or stepper reports them. OnStart has to connect the handlers before
 * any of this input can arrive.
 */
#include "menus/PageTeamProfile.h"

#include "app/App.h"
#include "data/TeamProfile.h"
#include "data/TeamData.h"
#include "data/User.h"
#include "menus/NameEditor.h"
#include "menus/PageJerseys.h"
#include "menus/ScreenReport.h"
#include "ui/Navbar.h"
#include "menus/WebLoader.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "ui/DialogBox.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

namespace {
// The strength that fills the bar completely; a team at 750 fills 0.75 of it.
constexpr float kStrengthScale = 1000;
// Gives null when there is no stepper or its value does not hold a jersey, so callers need only
// one check.
Ref<Jersey> StepperJersey(const SetControl* control) {
  const Ref<Jersey>* kit = control ? control->value().As<Ref<Jersey>>() : nullptr;
  return kit ? *kit : nullptr;
}
void ListJerseys(SetControl* control, const List<Ref<Jersey>>& kits, std::int32_t currentId) {
  if (!control) return;
  // The items must be defined before the search, since the index selected below counts within
  // them. If no kit has the current id, no selection is made here.
  control->DefineItems(kits);
  for (std::size_t i = 0; i < kits.size(); ++i)
    if (kits[i] && kits[i]->id == currentId) control->SetSelectedIndex(static_cast<int>(i), true);
}
}  // namespace

void PageTeamProfile::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("nameField", nameField);
  r.Ref("logoUrlField", logoUrlField);
  r.Ref("setHome", setHome);
  r.Ref("setAway", setAway);
  r.Ref("setHomeGk", setHomeGk);
  r.Ref("setAwayGk", setAwayGk);
}

void PageTeamProfile::OnCreate() {
  Initialize();
  Hide();
}

void PageTeamProfile::OnStart() {
  for (SetControl* c : {setHome, setAway, setHomeGk, setAwayGk}) AddControlEvents(c);
  if (nameField) nameField->onEndEdit.AddListener([this](const std::string& v) { NameField_OnEndEdit(v); });
  if (logoUrlField) logoUrlField->onEndEdit.AddListener([this](const std::string& v) { LogoUrlField_OnEndEdit(v); });
  if (logoUrlField && App::isMobile())
    if (auto* rt = logoUrlField->object().GetComponent<RectTransform>()) rt->SetSizeDelta(Vector2(0));
}

void PageTeamProfile::AddControlEvents(SetControl* control) {
  if (!control) return;
  // The jersey is read from the stepper at the time of the click, not when the listener is added,
  // so the kit focused is the one then on display.
  if (Button* b = UI::FindButton(control, "jersey"))
    b->onClick.AddListener([control] {
      if (PageJerseys::current) PageJerseys::current->FocusJersey(StepperJersey(control));
    });
  control->onValueChanged = [this](SetControl* c) { Set_OnValueChanged(c); };
}

void PageTeamProfile::OnShow() {
  const Ref<TeamProfile>& p = TeamProfile::data;
  if (!p) return;
  // The lists are defined anew on each show, so kits changed elsewhere are picked up. Home and
  // away share one list, and the two keeper steppers share another.
  ListJerseys(setHome, p->GetJerseys(), p->homeJerseyId);
  ListJerseys(setAway, p->GetJerseys(), p->awayJerseyId);
  ListJerseys(setHomeGk, p->GetGkJerseys(), p->homeGkJerseyId);
  ListJerseys(setAwayGk, p->GetGkJerseys(), p->awayGkJerseyId);
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine PageTeamProfile::DoReport() {
  co_await WaitRealSeconds{0.5};
  // The page may have been closed during the half-second wait, in which case nothing is reported.
  if (!isShowing()) co_return;
  ScreenReport::Ready("team profile", {{"home_next", setHome ? UI::FindButton(setHome, "btn_next") : nullptr},
                                       {"back", Navbar::current ? Navbar::current->backButton() : nullptr}});
}

void PageTeamProfile::Set_OnValueChanged(SetControl* sender) {
  const Ref<TeamProfile>& p = TeamProfile::data;
  Ref<Jersey> kit = StepperJersey(sender);
  // An empty stepper or a missing profile leaves the stored ids untouched.
  if (!p || !kit) return;
  PageJerseys::DrawJersey(sender, "jersey", kit.get());
  // One handler serves all four steppers; the sender decides which id in the profile is
  // overwritten.
  if (sender == setHome) {
    p->homeJerseyId = kit->id;
    if (isShowing()) ScreenReport::Say("home kit " + std::to_string(kit->id));
  }
  else if (sender == setAway) p->awayJerseyId = kit->id;
  else if (sender == setHomeGk) p->homeGkJerseyId = kit->id;
  else if (sender == setAwayGk) p->awayGkJerseyId = kit->id;
}

void PageTeamProfile::OnLoad() { LoadContent(); }
void PageTeamProfile::OnDataChanged(UIMenu*) { LoadContent(); }

void PageTeamProfile::LoadContent() {
  const Ref<TeamData>& team = User::team;
  if (!team) return;
  // The text is set without notifying, so that filling in the field is not taken for input by the
  // user.
  if (nameField) nameField->SetTextWithoutNotify(team->name());
  UI::SetValue(this, "name/logo", team->logo());
  UI::SetFillAmount(this, "name/strength/fill", static_cast<float>(team->strength) / kStrengthScale);
}

void PageTeamProfile::NameField_OnEndEdit(const std::string& value) {
  const Ref<TeamData>& team = User::team;
  if (!team) return;
  std::string name = NameEditor::TextToName(value, DataType::Team);
  // An invalid or unchanged name neither touches the team nor marks the data as changed.
  if (NameEditor::IsValidName(name) && name != team->name()) {
    team->SetName(name);
    NameEditor::isDataChanged = true;
  }
  // Writes the team's actual name back in either case, so rejected text does not linger in the
  // field and an accepted name appears in its converted form.
  if (nameField) nameField->SetTextWithoutNotify(team->name());
}

void PageTeamProfile::LogoUrlField_OnEndEdit(const std::string& value) {
  std::string address = WebLoader::TrimAddress(value);
  if (address.empty() || !User::team || !NameEditor::current) return;
  // The callback redraws the page once the editor reports back, because the new logo is not
  // assumed to be there when this call returns.
  NameEditor::current->LoadLogo(User::team, address, [this] { LoadContent(); });
}

void PageTeamProfile::EditName_Click() {
  if (nameField) nameField->ActivateInputField();
}

void PageTeamProfile::LoadLogo_Click() {
  if (!logoUrlField) return;
  // The old address is cleared first so that typing starts in an empty field.
  logoUrlField->SetTextWithoutNotify("");
  logoUrlField->ActivateInputField();
}

void PageTeamProfile::ResetLogo_Click() {
  DialogBox::Show(kDeleteLogoQuestion, DialogButton::YesNo, [this](bool yes) {
    // The answer comes through a callback, so the team is checked at that point rather than when
    // the dialog opens.
    if (!yes || !User::team) return;
    NameEditor::RemoveLogo(*User::team);
    LoadContent();
  });
}

void PageTeamProfile::NameEditor_Click() {
  Ref<GameData> game = User::game1();
  // Opens the editor on all the teams of the first game's competition, not only on the user's own.
  if (NameEditor::current && game && game->org) NameEditor::current->Show(parentMenu, TeamData::GetTeams(*game->org));
}
