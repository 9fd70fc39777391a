/*
 * Writes settings into the shared GameSettings data, applies them to a running match through
 * SettingsPanel::ApplyToGame and checks that the radar, the frame counter and both markers follow.
 */
#include <gtest/gtest.h>

#include "data/HUDColorInfo.h"
#include "menus/SettingsPanel.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/FPS.h"
#include "ui/RivalHUD.h"
#include "ui/UIRadar.h"
#include "ui/UserHUD.h"
#include "ui/hud/HudFixture.h"

namespace {
class HudSettingsTest : public HudFixture {};

TEST_F(HudSettingsTest, TheSettingsReachTheRadarTheFrameCounterAndTheMarkers) {
  // Each flag is tried on and off, and both colour ids change with every case, so that a marker
  // which keeps its former colours can be noticed.
  struct Case {
    bool showRadar, showFps;
    int userColors, rivalColors;
  } cases[] = {{true, false, 3, 4}, {false, true, 0, 1}, {true, true, 1, 0}};
  Kickoff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userColors);
    GameSettings::data->showRadar = c.showRadar;
    GameSettings::data->showFps = c.showFps;
    GameSettings::data->userHUDColorId = c.userColors;
    GameSettings::data->rivalHUDColorId = c.rivalColors;
    SettingsPanel::ApplyToGame();
    // No frame runs after ApplyToGame, so the settings must take effect within that call.
    EXPECT_EQ(UIRadar::current->isShown(), c.showRadar);
    EXPECT_EQ(FPS::current->object().activeSelf(), c.showFps);
    HUDColorInfo user = GameSettings::data->GetUserHUDColor();
    HUDColorInfo rival = GameSettings::data->GetRivalHUDColor();
    EXPECT_EQ(UserHUD::current->icon->color, user.iconColor);
    EXPECT_EQ(UserHUD::current->text->color, user.textColor);
    EXPECT_EQ(RivalHUD::current->icon->color, rival.iconColor);
    EXPECT_EQ(RivalHUD::current->text->color, rival.textColor);
  }
}
}  // namespace
