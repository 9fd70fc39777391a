#include "data/GameSettings.h"

#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "platform/AudioListener.h"
#include "platform/Log.h"

Ref<GameSettings> GameSettings::data;

void GameSettings::Describe(RecordSchema<GameSettings>& schema) {
  schema.Name("GameSettings");
  schema.Field("dataVersion", &GameSettings::dataVersion);
  schema.Field("matchTime", &GameSettings::matchTime);
  schema.Field("shootoutCount", &GameSettings::shootoutCount);
  schema.Field("attackCount", &GameSettings::attackCount);
  schema.Field("difficulty", &GameSettings::difficulty);
  schema.Field("controlMode", &GameSettings::controlMode);
  schema.Field("viewMode", &GameSettings::viewMode);
  schema.Field("weather", &GameSettings::weather);
  schema.Field("replayMode", &GameSettings::replayMode);
  schema.Field("cameraType", &GameSettings::cameraType);
  schema.Field("cameraHeights", &GameSettings::cameraHeights);
  schema.Field("joystickMode", &GameSettings::joystickMode);
  schema.Field("curveShotMode", &GameSettings::curveShotMode);
  schema.Field("controls", &GameSettings::controls);
  schema.Field("textureQuality", &GameSettings::textureQuality);
  schema.Field("antiAliasing", &GameSettings::antiAliasing);
  schema.Field("realtimeShadow", &GameSettings::realtimeShadow);
  schema.Field("objectDetail", &GameSettings::objectDetail);
  schema.Field("grassQuality", &GameSettings::grassQuality);
  schema.Field("fpsLimit", &GameSettings::fpsLimit);
  schema.Field("showFps", &GameSettings::showFps);
  schema.Field("showRadar", &GameSettings::showRadar);
  schema.Field("showPlayerName", &GameSettings::showPlayerName);
  schema.Field("showPlayerCircle", &GameSettings::showPlayerCircle);
  schema.Field("userHUDColorId", &GameSettings::userHUDColorId);
  schema.Field("rivalHUDColorId", &GameSettings::rivalHUDColorId);
  schema.Field("soundActive", &GameSettings::soundActive);
  schema.Field("soundVolume", &GameSettings::soundVolume);
  schema.Field("effectSoundVolume", &GameSettings::effectSoundVolume);
}

List<ControlObj> GameSettings::GetDefaultControls() {
  return {{"joystick", -50, -50}, {"buttons", -40, 40}, {"tackle", -100, -86}, {"select", -50, 50},
          {"slide", 86, 100},     {"pass", -100, -86},  {"through", -50, 50},  {"shoot", 86, 100}};
}

List<float> GameSettings::GetDefaultCamParams() { return {24, 30, 30}; }

void GameSettings::Create() {
  auto s = std::make_shared<GameSettings>();
  s->dataVersion = std::string(validDataVersion);
  s->matchTime = 1;
  s->shootoutCount = 6;
  s->attackCount = 3;
  s->difficulty = Difficulty::Amateur;
  s->controlMode = ControlMode::Manual;
  s->viewMode = ViewMode::D3;
  s->weather = Weather::Clear;
  s->replayMode = ReplayMode::Goals;
  s->cameraType = CameraType::Tele;
  s->cameraHeights = GetDefaultCamParams();
  s->joystickMode = JoystickMode::Free;
  s->curveShotMode = 0;
  s->controls = GetDefaultControls();
  s->textureQuality = 2;
  s->antiAliasing = 0;
  s->realtimeShadow = 0;
  s->objectDetail = 2;
  s->grassQuality = 0;
  s->fpsLimit = 60;
  s->showFps = false;
  s->showRadar = true;
  s->showPlayerName = true;
  s->showPlayerCircle = true;
  s->userHUDColorId = 3;
  s->rivalHUDColorId = 4;
  s->soundActive = true;
  s->soundVolume = 1.0f;
  s->effectSoundVolume = 0.25f;
  data = s;
}

void GameSettings::Save() {
  data->dataVersion = std::string(validDataVersion);
  FileManager::SaveData(FilePath::Data(), "settings", *data);
}

void GameSettings::OnDataVersionChanged() {
  if (fpsLimit == 0) fpsLimit = 60;
  if (shootoutCount == 0) shootoutCount = 6;
  if (attackCount == 0) attackCount = 3;
  if (effectSoundVolume == 0.0f) effectSoundVolume = 0.25f;
  if (replayMode == ReplayMode::None) replayMode = ReplayMode::Goals;
  if (!showPlayerCircle) showPlayerCircle = true;
  platform::Log::Info("settings->DataVersionChanged()");
}

namespace {
// Start-up goes on with the settings in memory when they cannot be stored.
void SaveAtStartUp() {
  try {
    GameSettings::Save();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("settings not saved: ") + e.what());
  }
}
}  // namespace

void GameSettings::Initialize() {
  data = FileManager::LoadData<GameSettings>(FilePath::Data(), "settings");
  if (!data) {
    Create();
    SaveAtStartUp();
  } else {
    if (data->dataVersion != validDataVersion) {
      data->OnDataVersionChanged();
      SaveAtStartUp();
    }
    if (data->cameraHeights.size() != 3) {
      data->cameraHeights = GetDefaultCamParams();
      SaveAtStartUp();
    }
    if (data->controls.size() != 8) {
      data->controls = GetDefaultControls();
      SaveAtStartUp();
    }
  }
  Apply();
}

void GameSettings::Apply() {
  platform::AudioListener::SetPause(!data->soundActive);
  platform::AudioListener::SetVolume(data->soundVolume);
}
