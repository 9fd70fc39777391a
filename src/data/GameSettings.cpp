/*
 * Loads, mends, stores and applies the one settings record that the run shares through the static
 * data pointer. Save and Apply dereference data, so Initialize or Create has to run before them.
 * Initialize reads the file or falls back to Create, upgrades an older record, repairs lists and
 * choices, and ends by passing sound and quality values to the platform. The getters turn stored
 * levels and indices into the values the game works with, so a change of those rules needs no
 * change to the record.
 */
#include "data/GameSettings.h"

#include <algorithm>

#include "foundation/DataVersion.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "platform/AudioListener.h"
#include "platform/Light.h"
#include "platform/Log.h"

using platform::QualitySettings;

Ref<GameSettings> GameSettings::data;
GameSettings::MatchCheck GameSettings::_matchCheck = nullptr;
GameSettings::HUDPalette GameSettings::_hudPalette = nullptr;

namespace {
const char* const kFile = "settings";
}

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

// Initialize replaces a list whose size is not 8, so a control added here needs that number
// changed too; otherwise every start would put the defaults back.
List<ControlObj> GameSettings::GetDefaultControls() {
  return {{"joystick", -50, -50}, {"buttons", -40, 40}, {"tackle", -100, -86}, {"select", -50, 50},
          {"slide", 86, 100},     {"pass", -100, -86},  {"through", -50, 50},  {"shoot", 86, 100}};
}

// Initialize expects exactly three heights, and GetCameraHeight picks one by the camera type's
// number, so the order here has to follow CameraType.
List<float> GameSettings::GetDefaultCamParams() { return {24, 30, 30}; }

// The record is filled completely before data points to it, and nothing is written to disk here;
// the caller has to save. A field left out would keep its zero initialiser.
void GameSettings::Create() {
  auto s = std::make_shared<GameSettings>();
  s->dataVersion = std::string(validDataVersion);
  // An index, not minutes: GetMatchTime turns 1 into 6.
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
  // Level 2 is the lowest at which GetAnisotropic forces filtering on; level 1 already has the
  // texture limit 0 but no filtering.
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
  // Stamping the version before writing keeps the next start from running the upgrade again on
  // this record.
  data->dataVersion = std::string(validDataVersion);
  FileManager::SaveData(FilePath::Data(), kFile, *data);
}

// Fields absent from the file are still zero after reading, so 0, None and false are taken here as
// absent. The same goes for a zero that was stored: an effect volume of 0 becomes 0.25 on an
// upgrade.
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

// Returns true when the value was replaced, false when it already lay between 0 and last. With
// last at 2, a stored 7 or -1 becomes the fallback. Only the two ends are tested, so this suits
// enumerations numbered from 0 without gaps.
template <class E>
bool Within(E& value, E last, E fallback) {
  auto n = static_cast<std::int32_t>(value);
  if (n >= 0 && n <= static_cast<std::int32_t>(last)) return false;
  value = fallback;
  return true;
}
}  // namespace

bool GameSettings::RepairChoices() {
  bool repaired = false;
  // The second argument has to be the enumeration's highest value, or valid choices above it would
  // be reset. The operator |= does not short-circuit, so the later fields are still checked after
  // an earlier repair.
  repaired |= Within(difficulty, Difficulty::Professional, Difficulty::Amateur);
  repaired |= Within(controlMode, ControlMode::AutomaticTouch, ControlMode::Manual);
  repaired |= Within(viewMode, ViewMode::D2, ViewMode::D3);
  repaired |= Within(weather, Weather::Random, Weather::Clear);
  repaired |= Within(replayMode, ReplayMode::Shots, ReplayMode::Goals);
  repaired |= Within(cameraType, CameraType::Vertical, CameraType::Tele);
  repaired |= Within(joystickMode, JoystickMode::Fixed, JoystickMode::Free);
  return repaired;
}

void GameSettings::Initialize() {
  data = FileManager::LoadData<GameSettings>(FilePath::Data(), kFile);
  if (!data) {
    // SaveAtStartUp writes to the same folder and name that KeepAside is given, so KeepAside has
    // to run first.
    FileManager::KeepAside(FilePath::Data(), kFile);
    Create();
    SaveAtStartUp();
    Apply();
    return;
  }
  // A newer game's record is used as it is read, mended only in memory.
  bool isNewer = DataVersion::IsNewer(data->dataVersion, std::string(validDataVersion));
  bool changed = false;
  // With validDataVersion at 1.5, a record marked 1.4 is upgraded, while one marked 1.5 goes
  // straight to the checks below. Those run for newer records as well.
  if (data->dataVersion != validDataVersion && !isNewer) {
    data->OnDataVersionChanged();
    changed = true;
  }
  if (data->cameraHeights.size() != 3) {
    data->cameraHeights = GetDefaultCamParams();
    changed = true;
  }
  if (data->controls.size() != 8) {
    data->controls = GetDefaultControls();
    changed = true;
  }
  changed |= data->RepairChoices();
  // Save stamps the current version, so storing a newer game's record here would mark it as older
  // than it is.
  if (changed && !isNewer) SaveAtStartUp();
  Apply();
}

void GameSettings::Apply() { Apply(_matchCheck && _matchCheck()); }

void GameSettings::Apply(bool isMatchActive) {
  // Switching sound off pauses the listener instead of setting its volume to 0, so soundVolume
  // keeps the chosen level for when sound comes back.
  platform::AudioListener::SetPause(!data->soundActive);
  platform::AudioListener::SetVolume(data->soundVolume);
  QualitySettings::SetSkinWeights(data->GetSkinWeights(isMatchActive));
  QualitySettings::SetAntiAliasing(data->GetAntiAliasing());
  QualitySettings::SetMasterTextureLimit(data->GetTextureLimit());
  QualitySettings::SetAnisotropicFiltering(data->GetAnisotropic());
}

ControlObj GameSettings::GetControl(const std::string& name) const {
  for (const ControlObj& control : controls)
    if (control.name == name) return control;
  return {};
}

std::int32_t GameSettings::GetMatchTime() const {
  switch (matchTime) {
    case 0:
      return 4;
    case 1:
      return 6;
    case 2:
      return 8;
    case 3:
      return 10;
    default:
      return 12;
  }
}

float GameSettings::GetCameraHeight(CameraType type) const {
  const List<float> defaults = GetDefaultCamParams();
  // An empty list gives way to the defaults, so the upper bound of the clamp below cannot fall
  // under 0. With three heights, a type numbered 5 takes index 2.
  const List<float>& heights = cameraHeights.empty() ? defaults : cameraHeights;
  auto index = std::clamp<std::int32_t>(static_cast<std::int32_t>(type), 0, static_cast<std::int32_t>(heights.size()) - 1);
  return heights[static_cast<std::size_t>(index)];
}

float GameSettings::GetEffectSoundVolume(float value) const {
  return std::clamp(value * GetEffectSoundRate(), 0.0f, 1.0f);
}

QualitySettings::SkinWeights GameSettings::GetSkinWeights(bool isMatchActive) const {
  // Two bones need both the lowest detail and a running match; either one alone keeps four.
  return objectDetail <= 0 && isMatchActive ? QualitySettings::SkinWeights::TwoBones
                                            : QualitySettings::SkinWeights::FourBones;
}

// Levels 0 and 1 become 0 and 2 samples; any other level, negative ones included, becomes 4.
std::int32_t GameSettings::GetAntiAliasing() const { return antiAliasing == 0 ? 0 : antiAliasing == 1 ? 2 : 4; }

QualitySettings::AnisotropicFiltering GameSettings::GetAnisotropic() const {
  return textureQuality < 2 ? QualitySettings::AnisotropicFiltering::Disable
                            : QualitySettings::AnisotropicFiltering::ForceEnable;
}

void GameSettings::ApplyShadowSettings(platform::Light& light) const {
  using platform::LightShadows;
  using platform::ShadowResolution;
  // The 2D view has no shadows whatever the level, so this test comes before the range check.
  if (realtimeShadow == 0 || viewMode == ViewMode::D2) {
    light.shadows = LightShadows::None;
    light.shadowResolution = ShadowResolution::Low;
    return;
  }
  // Keeps realtimeShadow - 1 within the three entries below: level 1 gives Low, level 3 gives
  // High.
  if (realtimeShadow < 1 || realtimeShadow > 3) return;
  const ShadowResolution resolutions[] = {ShadowResolution::Low, ShadowResolution::Medium, ShadowResolution::High};
  light.shadows = LightShadows::Soft;
  light.shadowResolution = resolutions[realtimeShadow - 1];
}

HUDColorInfo GameSettings::HUDColor(std::int32_t id) {
  // The palette is asked for on each call and not kept, so a palette that changes or appears later
  // is picked up.
  const std::vector<HUDColorInfo>* palette = _hudPalette ? _hudPalette() : nullptr;
  if (!palette || palette->empty()) return {};
  // In a palette of six, id -1 takes entry 0 and id 9 takes entry 5.
  auto index = std::clamp<std::int32_t>(id, 0, static_cast<std::int32_t>(palette->size()) - 1);
  return (*palette)[static_cast<std::size_t>(index)];
}
