#include <gtest/gtest.h>

#include "data/GameSettings.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "support/TestStorage.h"

namespace {

Ref<GameSettings> Stored() { return FileManager::LoadData<GameSettings>(FilePath::Data(), "settings"); }

void Store(GameSettings s) { FileManager::SaveData(FilePath::Data(), "settings", s); }

TEST(GameSettingsTest, FirstRunWritesEveryDefault) {
  TestStorage storage;
  GameSettings::Initialize();
  auto s = Stored();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->dataVersion, "1.5");
  EXPECT_EQ(s->fpsLimit, 60);
  EXPECT_EQ(s->userHUDColorId, 3);
  EXPECT_EQ(s->rivalHUDColorId, 4);
  EXPECT_EQ(s->replayMode, ReplayMode::Goals);
  EXPECT_EQ(s->cameraType, CameraType::Tele);
  EXPECT_EQ(s->cameraHeights, (List<float>{24, 30, 30}));
  ASSERT_EQ(s->controls.size(), 8u);
  EXPECT_EQ(s->controls[0], ControlObj("joystick", -50, -50));
  EXPECT_EQ(s->controls[7], ControlObj("shoot", 86, 100));
  EXPECT_FLOAT_EQ(s->effectSoundVolume, 0.25f);
}

TEST(GameSettingsTest, AnOlderRecordIsUpgradedAndSavedButACurrentOneKeepsItsValues) {
  TestStorage storage;
  storage.PutData("settings-1.4", "settings");
  GameSettings::Initialize();
  auto upgraded = Stored();
  EXPECT_EQ(upgraded->dataVersion, "1.5");
  EXPECT_EQ(upgraded->replayMode, ReplayMode::Goals);  // None in the old file
  EXPECT_EQ(upgraded->fpsLimit, 60);
  EXPECT_EQ(upgraded->shootoutCount, 6);

  GameSettings current = *upgraded;
  current.replayMode = ReplayMode::None;
  current.effectSoundVolume = 0;
  Store(current);
  GameSettings::Initialize();
  EXPECT_EQ(GameSettings::data->replayMode, ReplayMode::None);
  EXPECT_EQ(GameSettings::data->effectSoundVolume, 0);
}

TEST(GameSettingsTest, DamagedListsAreResetAndSaved) {
  TestStorage storage;
  GameSettings::Initialize();
  GameSettings s = *GameSettings::data;
  s.controls.pop_back();
  s.cameraHeights = {24};
  s.fpsLimit = 30;
  Store(s);
  GameSettings::Initialize();
  auto back = Stored();
  EXPECT_EQ(back->controls.size(), 8u);
  EXPECT_EQ(back->cameraHeights.size(), 3u);
  EXPECT_EQ(back->fpsLimit, 30);
}

}  // namespace
