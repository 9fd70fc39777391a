// The settings panel from its content: its pages write the settings record on OK only, a
// running match takes them at once, and the touch-control layout editor keeps the controls in
// their places.
#include <gtest/gtest.h>

#include "data/GameSettings.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "match/Game.h"
#include "match/MatchFixture.h"
#include "match/camera/CameraController.h"
#include "menus/SettingsPanel.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "ui/DraggableObj.h"
#include "ui/SetControl.h"
#include "ui/UI.h"
#include "ui/UIRadar.h"

using platform::Vector2;

namespace {

// Every test gets the match fixture's scene with the settings panel added to it, so the same panel
// can be looked at before StartPlay and while a match is running.
class SettingsPanelPageTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    (*engine)->Instantiate("UI");
    (*engine)->Instantiate("DialogBox");
    (*engine)->Instantiate("SettingsPanel");
    Frames(2);
    // panel() dereferences this pointer without a check. The fatal assert keeps the test body from
    // running when the panel did not come up.
    ASSERT_TRUE(SettingsPanel::current);
  }
  SettingsPanel& panel() { return *SettingsPanel::current; }
  void Open() {
    panel().Show();
    Frames(1);
  }
  // Loads the record through FileManager on each call instead of reading GameSettings::data, so a
  // check sees what was stored and not what is merely in memory. The result is empty when nothing
  // could be loaded, hence the asserts at the callers.
  static Ref<GameSettings> Stored() { return FileManager::LoadData<GameSettings>(FilePath::Data(), "settings"); }
  DraggableObj* Control(const std::string& id) {
    // Null for an id the panel does not have. The tests use the result unchecked, so they may only
    // ask for ids that exist in controlObjs.
    for (DraggableObj* c : panel().controlObjs)
      if (c->id == id) return c;
    return nullptr;
  }
};

TEST_F(SettingsPanelPageTest, OkAppliesTheChoicesToTheRunningMatchAndKeepsThemInTheFile) {
  StartPlay();
  ASSERT_TRUE(Game::isActive());
  // The match is put on the ball camera first, so that the tele camera seen later can only come
  // from Ok_Click.
  GameSettings::data->cameraType = CameraType::Ball;
  SettingsPanel::ApplyToGame();
  ASSERT_EQ(Game::cam->activeCam(), Game::cam->ballCam());
  Open();
  // The option's index is the enum's own value, which is why a cast is enough here.
  panel().cameraType->SetSelectedIndex(static_cast<int>(CameraType::Tele), true);
  // Flipped instead of set to a fixed value, so the stored flag has to change whatever the record
  // held before.
  panel().showRadar->SetIsOn(!GameSettings::data->showRadar);
  bool radar = panel().showRadar->isOn();
  panel().soundVolume->SetValue(0.25f);
  EXPECT_EQ(GameSettings::data->cameraType, CameraType::Ball) << "nothing is written before OK";
  panel().Ok_Click();
  Frames(1);
  EXPECT_FALSE(panel().isShowing());
  EXPECT_EQ(Game::cam->activeCam(), Game::cam->teleCam()) << "the running match changed camera";
  Ref<GameSettings> stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->cameraType, CameraType::Tele);
  EXPECT_EQ(stored->showRadar, radar);
  EXPECT_FLOAT_EQ(stored->soundVolume, 0.25f);
  // The touch layout goes out with the rest of the record even though no control was moved here.
  EXPECT_EQ(stored->controls.size(), 8u);
}

TEST_F(SettingsPanelPageTest, CancelLeavesTheRecordAndTheNextShowReloadsEveryControl) {
  // A copy of the whole record, so a write by the panel would show as a difference from it.
  GameSettings before = *GameSettings::data;
  Open();
  panel().difficulty->SetSelectedIndex(2, true);
  // Moves the piece on the panel only. The second Open has to bring it back to the place held in
  // the record.
  Control("pass")->SetPosition(Vector2(-10, -10));
  panel().Cancel_Click();
  EXPECT_EQ(GameSettings::data->difficulty, before.difficulty);
  EXPECT_EQ(GameSettings::data->controls, before.controls);
  Open();
  EXPECT_EQ(panel().difficulty->valueIndex(), static_cast<int>(before.difficulty));
  EXPECT_EQ(Control("pass")->position(), GameSettings::data->GetControl("pass").position());
}

TEST_F(SettingsPanelPageTest, DuringAMatchTheWeatherAndTheMatchLengthCannotBeChanged) {
  Open();
  // Checked before play as well, so that the missing arrow later on is down to the match and not
  // to the way the panel is built.
  EXPECT_TRUE(UI::FindChild(panel().weather, "btn_back")->object().activeSelf());
  panel().Cancel_Click();
  StartPlay();
  Open();
  EXPECT_FALSE(UI::FindChild(panel().weather, "btn_back")->object().activeSelf());
  EXPECT_FALSE(UI::FindChild(panel().matchTime, "btn_next")->object().activeSelf());
  EXPECT_TRUE(UI::FindChild(panel().difficulty, "btn_next")->object().activeSelf());
}

TEST_F(SettingsPanelPageTest, TheCameraHeightSliderFollowsTheCameraTypeWithoutOverwritingHeights) {
  // Three different heights, so a value taken from the wrong entry is noticed: the tele camera
  // shows the 30 of the second entry, the type at index 0 the 22 of the first.
  GameSettings::data->cameraHeights = {22, 30, 36};
  GameSettings::data->cameraType = CameraType::Tele;
  Open();
  EXPECT_FLOAT_EQ(panel().cameraHeight->value(), 30);
  EXPECT_EQ(UI::FindText(panel().cameraHeight, "value")->text, "30 m");
  panel().cameraType->SetSelectedIndex(0, true);
  EXPECT_FLOAT_EQ(panel().cameraHeight->minValue(), 18);
  EXPECT_FLOAT_EQ(panel().cameraHeight->maxValue(), 34);
  EXPECT_FLOAT_EQ(panel().cameraHeight->value(), 22);
  // The switch of type moves the slider from 30 to 22 and gives it new limits, and none of that
  // may count as an edit by the user. If it did, the first entry could end up as 30 or some other
  // leftover of the tele camera.
  EXPECT_EQ(panel().cameraHeights(), (std::vector<float>{22, 30, 36}));
  // A real move of the slider changes the entry of the chosen type alone: 22 becomes 26, the other
  // two stay.
  panel().cameraHeight->SetValue(26);
  EXPECT_EQ(panel().cameraHeights(), (std::vector<float>{26, 30, 36}));
  // The value is multiplied by the third argument before the unit is added: 0.25 times 100 reads
  // 25, 30 times 1 reads 30.
  EXPECT_EQ(SettingsPanel::SliderText(0.25f, " %", 100, 0), "25 %");
  EXPECT_EQ(SettingsPanel::SliderText(30, " m", 1, 0), "30 m");
}

TEST_F(SettingsPanelPageTest, TheJoystickAndTheButtonBlockStayInsideTheirAreas) {
  Open();
  // Each axis is limited on its own. The joystick dragged to (200, -170) ends at (150, -150),
  // while (-20, 40) lies inside its area and stays. The button block dragged to (50, 200) ends at
  // (0, 150), and from (-300, -5) it comes back to (-200, 0).
  struct Case {
    DraggableObj* control;
    Vector2 dragged, kept;
  } cases[] = {{panel().joyObj, {200, -170}, {150, -150}},
               {panel().joyObj, {-20, 40}, {-20, 40}},
               {panel().BtnsObj, {50, 200}, {0, 150}},
               {panel().BtnsObj, {-300, -5}, {-200, 0}}};
  for (const Case& c : cases) {
    // Imitates a drag: the piece is first put where the finger would take it, then the handler for
    // its kind corrects the position in place.
    c.control->SetPosition(c.dragged);
    if (c.control == panel().joyObj) panel().Joy_OnDrag(c.control);
    else panel().Btns_OnDrag(c.control);
    EXPECT_EQ(c.control->position(), c.kept) << c.dragged.x << ", " << c.dragged.y;
  }
}

// A button dropped onto another of the shown set swaps with it; dropped on empty ground it goes
// back; a button of the hidden set is no target. The layout reaches the file only through OK.
TEST_F(SettingsPanelPageTest, DroppedButtonsSwapOrGoBackAndResetIsKeptOnlyByOk) {
  Open();
  panel().ShowControls_Click();
  panel().controlButtons->SetSelectedIndex(0, true);
  Frames(1);
  DraggableObj* pass = Control("pass");
  DraggableObj* shoot = Control("shoot");
  Vector2 passAt = pass->position(), shootAt = shoot->position();
  // No real drag starts here, so the starting place is set by hand. The drop handler needs it both
  // as the place the other button moves to and as the way back.
  pass->dragStartPosition = passAt;
  // Ten units off the other button still counts as a hit, yet both pieces must end exactly on each
  // other's old places.
  pass->SetPosition(shootAt + Vector2(10, 0));
  panel().Control_OnDrop(pass);
  Frames(30);
  EXPECT_EQ(pass->position(), shootAt);
  EXPECT_EQ(shoot->position(), passAt);
  EXPECT_FALSE(DraggableObj::isLocked);

  Vector2 at = pass->position();
  pass->dragStartPosition = at;
  pass->SetPosition(Vector2(140, -140));
  // No frame is run before the check, so the return has to happen within this call.
  panel().Control_OnDrop(pass);
  EXPECT_EQ(pass->position(), at) << "nothing there: back to where it was picked up";

  DraggableObj* tackle = Control("tackle");
  // Only five units from where pass is put next, closer than the ten that hit shoot above.
  // Distance therefore cannot be the reason for finding no target.
  tackle->SetPosition(Vector2(0, 0));
  pass->dragStartPosition = pass->position();
  pass->SetPosition(Vector2(5, 0));
  EXPECT_EQ(panel().SwapTarget(pass), nullptr) << "the defending set is hidden";

  // Copied before the reset, to show that closing the layout editor and cancelling the panel
  // leaves the record's layout as it was.
  List<ControlObj> saved = GameSettings::data->controls;
  panel().ResetControls_Click();
  EXPECT_EQ(panel().GetControls(), GameSettings::GetDefaultControls());
  panel().CloseControls_Click();
  panel().Cancel_Click();
  EXPECT_EQ(GameSettings::data->controls, saved);
  Open();
  panel().ResetControls_Click();
  panel().Ok_Click();
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->controls, GameSettings::GetDefaultControls());
}

}  // namespace
