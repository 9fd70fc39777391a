#pragma once
#include <string>
#include <string_view>

#include "foundation/Ref.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "data/CameraType.h"
#include "data/ControlMode.h"
#include "data/ControlObj.h"
#include "data/Difficulty.h"
#include "data/JoystickMode.h"
#include "data/ReplayMode.h"
#include "data/ViewMode.h"
#include "data/Weather.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The settings record. A new record's defaults come from its factory, not from here: a record
// read from a file starts from zero and takes only what the file holds.
class GameSettings {
 public:
  static constexpr std::string_view validDataVersion = "1.5";

  std::string dataVersion;
  std::int32_t matchTime = 0;
  std::int32_t shootoutCount = 0;
  std::int32_t attackCount = 0;
  Difficulty difficulty{};
  ControlMode controlMode{};
  ViewMode viewMode{};
  Weather weather{};
  ReplayMode replayMode{};
  CameraType cameraType{};
  List<float> cameraHeights;
  JoystickMode joystickMode{};
  std::int32_t curveShotMode = 0;
  List<ControlObj> controls;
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
  std::int32_t userHUDColorId = 0;
  std::int32_t rivalHUDColorId = 0;
  bool soundActive = false;
  float soundVolume = 0;
  float effectSoundVolume = 0;

  static void Describe(RecordSchema<GameSettings>& schema);

  // The one settings record of the run.
  static Ref<GameSettings> data;

  // Loads or creates the settings, upgrades and repairs them, then applies them.
  static void Initialize();
  // A new record with every default, stored as the current settings.
  static void Create();
  static void Save();
  // Sound and rendering quality.
  static void Apply();
  static List<ControlObj> GetDefaultControls();
  static List<float> GetDefaultCamParams();

  void OnDataVersionChanged();
};
