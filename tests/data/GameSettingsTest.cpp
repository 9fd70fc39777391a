/*
 * Checks how the settings record is loaded, mended, saved and turned into engine state. Tests
 * about files make a TestStorage first, plant a record if they need one, run
 * GameSettings::Initialize and then compare two places: GameSettings::data in memory and the file
 * as Stored reads it. Tests about queries work on a record of their own, either default-made or
 * copied from what Create leaves in GameSettings::data. Apply writes to static engine settings, so
 * the test that calls it puts the sound back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameSettings.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "menus/SettingsPanel.h"
#include "platform/AudioListener.h"
#include "platform/Files.h"
#include "platform/Light.h"
#include "platform/QualitySettings.h"
#include "platform/SkinnedMeshRenderer.h"
#include "support/TestStorage.h"

using platform::QualitySettings;

namespace {

// Reads the file again on each call, so a test sees what was saved and not what GameSettings::data
// holds. The result can be empty, hence the ASSERT_TRUE in the first test.
Ref<GameSettings> Stored() { return FileManager::LoadData<GameSettings>(FilePath::Data(), "settings"); }

// Writes to the place Stored reads from without going through GameSettings, which lets a test
// plant a record for the next Initialize to find.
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
  // Asserted and not merely expected, because the lines below index the first and the eighth
  // control.
  ASSERT_EQ(s->controls.size(), 8u);
  EXPECT_EQ(s->controls[0], ControlObj("joystick", -50, -50));
  EXPECT_EQ(s->controls[7], ControlObj("shoot", 86, 100));
  EXPECT_FLOAT_EQ(s->effectSoundVolume, 0.25f);
}

TEST(GameSettingsTest, AnOlderRecordIsUpgradedAndSavedButACurrentOneKeepsItsValues) {
  TestStorage storage;
  // The older sample is stored under the name that Initialize loads, so it is taken for the
  // player's own file.
  storage.PutData("settings-1.4", "settings");
  GameSettings::Initialize();
  auto upgraded = Stored();
  EXPECT_EQ(upgraded->dataVersion, "1.5");
  EXPECT_EQ(upgraded->replayMode, ReplayMode::Goals);  // None in the old file
  EXPECT_EQ(upgraded->fpsLimit, 60);
  EXPECT_EQ(upgraded->shootoutCount, 6);

  // The upgrade turned None into Goals, so setting None again in a record of the current version
  // tells whether the upgrade goes by version or by value. A volume of 0 is a real choice too and
  // must not fall back to the default 0.25.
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
  // One control short of eight and one camera height where three belong. The frame limit of 30
  // differs from the default 60, so its survival shows that the lists alone are reset and not the
  // whole record.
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

TEST(GameSettingsTest, AnUnreadableFileIsKeptAsideBeforeTheDefaultsAreWritten) {
  TestStorage storage;
  // Plain text in place of a record makes the load fail, which is a different path from a missing
  // file: the old bytes have to survive under another name.
  storage.dir.Write("root/Data/settings", "not a record file");
  GameSettings::Initialize();
  EXPECT_EQ(Stored()->fpsLimit, 60);
  auto aside = platform::Files::ReadAll(FilePath::Data() + "settings.damaged-1");
  ASSERT_TRUE(aside);
  // The bytes are compared whole, so the file set aside must be the original and not a rewritten
  // one.
  EXPECT_EQ(std::string(aside->begin(), aside->end()), "not a record file");
}

TEST(GameSettingsTest, ANewerRecordIsReadButNeitherUpgradedNorSaved) {
  TestStorage storage;
  GameSettings::Create();
  GameSettings newer = *GameSettings::data;
  newer.dataVersion = "1.6";
  // None would become Goals if the upgrade ran, so its survival shows that a newer version is left
  // as it is. Camera type 7 is no known choice and has to be mended for use all the same.
  newer.replayMode = ReplayMode::None;
  newer.fpsLimit = 0;
  newer.cameraType = static_cast<CameraType>(7);
  Store(newer);
  // Taken after Store and before Initialize. Equal bytes afterwards prove that the mended camera
  // type was not written back to the newer file.
  auto before = platform::Files::ReadAll(FilePath::Data() + "settings");

  GameSettings::Initialize();
  EXPECT_EQ(GameSettings::data->dataVersion, "1.6");
  EXPECT_EQ(GameSettings::data->replayMode, ReplayMode::None);
  EXPECT_EQ(GameSettings::data->fpsLimit, 0);
  EXPECT_EQ(GameSettings::data->cameraType, CameraType::Tele);  // mended in memory only
  EXPECT_EQ(platform::Files::ReadAll(FilePath::Data() + "settings"), before);
}

TEST(GameSettingsTest, ChoicesOutsideTheirValuesAreMendedAndSaved) {
  TestStorage storage;
  GameSettings::Create();
  GameSettings s = *GameSettings::data;
  // The values -1 and 2 lie outside their enumerations, one below and one above. Snowy is a proper
  // choice, so it must come through the same mending unchanged.
  s.cameraType = static_cast<CameraType>(-1);
  s.viewMode = static_cast<ViewMode>(2);
  s.weather = Weather::Snowy;
  Store(s);
  GameSettings::Initialize();
  auto back = Stored();
  EXPECT_EQ(back->cameraType, CameraType::Tele);
  EXPECT_EQ(back->viewMode, ViewMode::D3);
  EXPECT_EQ(back->weather, Weather::Snowy);
  // The mended type must also work as an index: Tele picks 30 from the heights 24, 30, 30, where
  // the stored -1 would have pointed before the list.
  EXPECT_FLOAT_EQ(GameSettings::data->GetCameraHeight(), 30);
}

TEST(GameSettingsTest, Queries) {
  GameSettings::Create();
  GameSettings s = *GameSettings::data;
  // Each index step adds two minutes to a start of four, so index 3 gives 4 + 2 * 3 = 10. The
  // index -1 gives 12, the same as index 4, and not a time below four.
  for (auto [index, minutes] : {std::pair{0, 4}, {1, 6}, {2, 8}, {3, 10}, {4, 12}, {-1, 12}}) {
    s.matchTime = index;
    EXPECT_EQ(s.GetMatchTime(), minutes) << index;
  }
  EXPECT_FLOAT_EQ(s.GetCameraHeight(CameraType::Ball), 24);
  EXPECT_FLOAT_EQ(s.GetCameraHeight(static_cast<CameraType>(9)), 30);  // the last one
  EXPECT_EQ(s.GetControl("pass"), ControlObj("pass", -100, -86));
  EXPECT_EQ(s.GetControl("pass").position(), platform::Vector2(-100, -86));
  // A name that no control has yields a default ControlObj, so callers get a value and not an
  // error.
  EXPECT_EQ(s.GetControl("nothing"), ControlObj());

  // The setting is not a plain factor. At the default 0.25 a sound of 0.5 comes out as 0.625, at 1
  // it doubles to 1.0, and at 0 even a loud sound is silent.
  EXPECT_FLOAT_EQ(s.GetEffectSoundVolume(0.5f), 0.625f);
  s.effectSoundVolume = 1.0f;
  EXPECT_FLOAT_EQ(s.GetEffectSoundVolume(0.5f), 1.0f);
  s.effectSoundVolume = 0;
  EXPECT_FLOAT_EQ(s.GetEffectSoundRate(), 0);
  EXPECT_FLOAT_EQ(s.GetEffectSoundVolume(0.8f), 0);

  // The shadow level alone does not decide: the same level 1 counts as active in the 3D view and
  // as inactive in the 2D one.
  s.realtimeShadow = 1;
  EXPECT_TRUE(s.isShadowActive());
  s.viewMode = ViewMode::D2;
  EXPECT_FALSE(s.isShadowActive());
}

TEST(GameSettingsTest, ApplySetsSoundAndRenderingQuality) {
  struct Case {
    int objectDetail, antiAliasing, textureQuality;
    bool inMatch;
    QualitySettings::SkinWeights weights;
    int samples, limit;
    QualitySettings::AnisotropicFiltering anisotropic;
  };
  using W = QualitySettings::SkinWeights;
  using A = QualitySettings::AnisotropicFiltering;
  // The second row keeps four bones at detail 0 because it is applied outside a match; the first,
  // in a match, drops to two. Texture quality 0 sets the limit to 1, and 2 forces anisotropic
  // filtering. In the last row -3, 7 and 5 act as the nearest valid choices 0, 2 and 2.
  const Case cases[] = {
      {0, 0, 0, true, W::TwoBones, 0, 1, A::Disable},
      {0, 1, 1, false, W::FourBones, 2, 0, A::Disable},
      {1, 2, 2, true, W::FourBones, 4, 0, A::ForceEnable},
      {-3, 7, 5, true, W::TwoBones, 4, 0, A::ForceEnable},
  };
  GameSettings::Create();
  // Sound is set once before the loop, and every Apply passes it on. Being off must pause the
  // listener while the volume of 0.4 still arrives, as the checks after the loop show.
  GameSettings::data->soundActive = false;
  GameSettings::data->soundVolume = 0.4f;
  for (const Case& c : cases) {
    GameSettings::data->objectDetail = c.objectDetail;
    GameSettings::data->antiAliasing = c.antiAliasing;
    GameSettings::data->textureQuality = c.textureQuality;
    GameSettings::Apply(c.inMatch);
    EXPECT_EQ(QualitySettings::skinWeights(), c.weights) << c.objectDetail;
    // The two enumerations are distinct types, so they are compared by number.
    EXPECT_EQ(static_cast<int>(platform::SkinnedMeshRenderer::qualitySkinWeights()), static_cast<int>(c.weights))
        << "skinned bodies follow the setting";
    EXPECT_EQ(QualitySettings::antiAliasing(), c.samples) << c.antiAliasing;
    EXPECT_EQ(QualitySettings::masterTextureLimit(), c.limit) << c.textureQuality;
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), c.anisotropic) << c.textureQuality;
  }
  EXPECT_TRUE(platform::AudioListener::pause());
  EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0.4f);
  // The listener is static and outlives this test. Without this last Apply, later tests would
  // start with paused sound at 0.4.
  GameSettings::data->soundActive = true;
  GameSettings::data->soundVolume = 1;
  GameSettings::Apply();
}

TEST(GameSettingsTest, ShadowLevelsSetTheLightAndAnUnknownOneLeavesIt) {
  using platform::LightShadows;
  using platform::ShadowResolution;
  struct Case {
    int level;
    ViewMode view;
    LightShadows shadows;
    ShadowResolution resolution;
  };
  // Levels 1 to 3 differ in resolution alone. Level 3 in the 2D view must give the same light as
  // level 0, and level 4 is unknown, so that row expects the values set before the call.
  const Case cases[] = {
      {0, ViewMode::D3, LightShadows::None, ShadowResolution::Low},
      {1, ViewMode::D3, LightShadows::Soft, ShadowResolution::Low},
      {2, ViewMode::D3, LightShadows::Soft, ShadowResolution::Medium},
      {3, ViewMode::D3, LightShadows::Soft, ShadowResolution::High},
      {3, ViewMode::D2, LightShadows::None, ShadowResolution::Low},
      {4, ViewMode::D3, LightShadows::Hard, ShadowResolution::VeryHigh},  // as it was
  };
  GameSettings s;
  for (const Case& c : cases) {
    platform::Light light;
    // Hard and VeryHigh are what none of the levels 0 to 3 gives, so a light that was left alone
    // can be told from one that was set.
    light.shadows = LightShadows::Hard;
    light.shadowResolution = ShadowResolution::VeryHigh;
    s.realtimeShadow = c.level;
    s.viewMode = c.view;
    s.ApplyShadowSettings(light);
    EXPECT_EQ(light.shadows, c.shadows) << c.level;
    EXPECT_EQ(light.shadowResolution, c.resolution) << c.level;
  }
}

TEST(GameSettingsTest, HUDColoursComeFromThePaletteAndIdsStayWithinIt) {
  GameSettings s;
  s.userHUDColorId = 1;
  s.rivalHUDColorId = 9;
  EXPECT_EQ(s.GetUserHUDColor(), HUDColorInfo());  // no settings panel

  SettingsPanel panel;
  // Three palette entries whose shade tells which one was picked. Id 1 gives 0.2, id 9 is held to
  // the last entry with 0.3, and id -5 to the first with 0.1.
  for (float shade : {0.1f, 0.2f, 0.3f}) panel.hudColors.push_back({{shade, shade, shade, 1}, {}, {}, {}});
  SettingsPanel::current = &panel;
  EXPECT_FLOAT_EQ(s.GetUserHUDColor().iconColor.r, 0.2f);
  EXPECT_FLOAT_EQ(s.GetRivalHUDColor().iconColor.r, 0.3f);
  s.userHUDColorId = -5;
  EXPECT_FLOAT_EQ(s.GetUserHUDColor().iconColor.r, 0.1f);
}

}  // namespace
