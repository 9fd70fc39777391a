#include "data/GameSettings.h"

#include "foundation/RecordCodec.h"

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
