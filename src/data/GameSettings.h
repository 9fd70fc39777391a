#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/CameraType.h"
#include "data/ControlMode.h"
#include "data/ControlObj.h"
#include "data/Difficulty.h"
#include "data/HUDColorInfo.h"
#include "data/JoystickMode.h"
#include "data/ReplayMode.h"
#include "data/ViewMode.h"
#include "data/Weather.h"
#include "foundation/Ref.h"
#include "platform/QualitySettings.h"

template <class T>
class RecordSchema;

namespace platform {
class Light;
}

// The settings record. A new record's defaults come from its factory, not from here: a record
// read from a file starts from zero and takes only what the file holds.
class GameSettings {
 public:
  static constexpr std::string_view validDataVersion = "1.5";

  std::string dataVersion;
  std::int32_t matchTime = 0;  // index of the match length, see GetMatchTime
  std::int32_t shootoutCount = 0;
  std::int32_t attackCount = 0;
  Difficulty difficulty{};
  ControlMode controlMode{};
  ViewMode viewMode{};
  Weather weather{};
  ReplayMode replayMode{};
  CameraType cameraType{};
  List<float> cameraHeights;  // one per camera type
  JoystickMode joystickMode{};
  std::int32_t curveShotMode = 0;
  List<ControlObj> controls;  // the eight on-screen controls
  std::int32_t textureQuality = 0;
  std::int32_t antiAliasing = 0;
  std::int32_t realtimeShadow = 0;
  std::int32_t objectDetail = 0;
  std::int32_t grassQuality = 0;
  std::int32_t fpsLimit = 0;
  bool showFps = false;
  bool showRadar = false;
  bool showPlayerName = false;
  bool showPlayerCircle = false;
  std::int32_t userHUDColorId = 0;  // index into the settings panel's palette
  std::int32_t rivalHUDColorId = 0;
  bool soundActive = false;
  float soundVolume = 0;
  float effectSoundVolume = 0;

  static void Describe(RecordSchema<GameSettings>& schema);

  // The one settings record of the run.
  static Ref<GameSettings> data;
  // Start-up state again: no settings loaded.
  static void Reset() { data = nullptr; }

  // Loads or creates the settings, upgrades and repairs them, then applies them.
  static void Initialize();
  // A new record with every default, stored as the current settings.
  static void Create();
  // Writes the current settings at the current version. Throws when they cannot be written.
  static void Save();
  // Sound and rendering quality of the current settings, for a match running or not.
  static void Apply();
  static void Apply(bool isMatchActive);
  static List<ControlObj> GetDefaultControls();
  static List<float> GetDefaultCamParams();

  // Fills the fields an older record lacked.
  void OnDataVersionChanged();

  // The first control of that name; one with no name at (0, 0) when there is none.
  ControlObj GetControl(const std::string& name) const;
  // The match length in real minutes: 4, 6, 8, 10 for indices 0 to 3, else 12.
  std::int32_t GetMatchTime() const;
  float GetCameraHeight() const { return GetCameraHeight(cameraType); }
  float GetCameraHeight(CameraType type) const;
  float GetEffectSoundRate() const { return effectSoundVolume > 0 ? effectSoundVolume + 1 : 0; }
  // The volume of an effect whose own volume is value, within [0, 1].
  float GetEffectSoundVolume(float value) const;

  // The quality rules of Apply, each by itself.
  platform::QualitySettings::SkinWeights GetSkinWeights(bool isMatchActive) const;
  std::int32_t GetAntiAliasing() const;
  std::int32_t GetTextureLimit() const { return textureQuality <= 0 ? 1 : 0; }
  platform::QualitySettings::AnisotropicFiltering GetAnisotropic() const;

  bool isShadowActive() const { return realtimeShadow > 0 && viewMode == ViewMode::D3; }
  // The stadium light's shadows; a shadow level outside 0 to 3 leaves the light as it is.
  void ApplyShadowSettings(platform::Light& light) const;

  // The user's and the rival's colours from the settings panel's palette; an id outside it is
  // taken to the nearest entry, and without a palette the plain white and black set is used.
  HUDColorInfo GetUserHUDColor() const { return HUDColor(userHUDColorId); }
  HUDColorInfo GetRivalHUDColor() const { return HUDColor(rivalHUDColorId); }

  // What the settings ask of the game, registered at start-up: whether a match is running (none
  // without a check) and the settings panel's palette (none without a source, or null).
  using MatchCheck = bool (*)();
  using HUDPalette = const std::vector<HUDColorInfo>* (*)();
  static void SetMatchCheck(MatchCheck check) { _matchCheck = check; }
  static void SetHUDPalette(HUDPalette palette) { _hudPalette = palette; }

 private:
  static MatchCheck _matchCheck;
  static HUDPalette _hudPalette;
  static HUDColorInfo HUDColor(std::int32_t id);
  // Brings the enumerations back within their values; true when one was outside.
  bool RepairChoices();
};
