/*
 * Resolves the panel's controls and HUD palette from its content, and hands the settings record to
 * the running match. OnCreate registers the panel as current and keeps its object across scene
 * loads. ApplyToGame is static and works on GameSettings::data, so it needs no panel. It first
 * overrides some values in that record, then passes the record to the match objects and last,
 * through ApplyToHud, to the HUD. Single objects such as the pitch, the ball or the radar may be
 * absent and are then passed over.
 */
#include "menus/SettingsPanel.h"

#include "app/App.h"
#include "data/GameSettings.h"
#include "footballers/PlayerCircle.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/Joystick.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "ui/DraggableObj.h"
#include "ui/FPS.h"
#include "ui/MenuPause.h"
#include "ui/SetControl.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"
#include "ui/RivalHUD.h"
#include "ui/UIRadar.h"
#include "ui/UserHUD.h"

using namespace platform;

SettingsPanel* SettingsPanel::current = nullptr;

namespace {
// What the shootout edition always plays with.
constexpr std::int32_t kShootoutEditionMatchTime = 1;
constexpr float kShootoutEditionBallCamHeight = 24;

void ForceShootoutEditionSettings(GameSettings& s) {
  s.matchTime = kShootoutEditionMatchTime;
  s.controlMode = ControlMode::Manual;
  s.cameraType = CameraType::Ball;
  // The heights are indexed by camera type, so an empty list is filled with the defaults first;
  // the write below needs an element to land on.
  if (s.cameraHeights.empty()) s.cameraHeights = GameSettings::GetDefaultCamParams();
  s.cameraHeights[static_cast<std::size_t>(CameraType::Ball)] = kShootoutEditionBallCamHeight;
  s.showRadar = false;
  s.viewMode = ViewMode::D3;
}
// A missing key leaves the caller's colour as it is and is not logged. Only a value that is there
// but cannot be parsed gives a warning, and the rest of the entry is still read.
void ReadColor(const Json& entry, const char* key, Color& out) {
  if (entry.contains(key) && !ContentReader::ParseColor(entry[key], out))
    Log::Warning(std::string("SettingsPanel: hudColors entry with an unreadable ") + key);
}
}  // namespace

void SettingsPanel::Read(const ContentReader& r) {
  UIMenu::Read(r);
  // Each row pairs a content key with the address of the member, so Ref fills the member itself. A
  // new stepper needs its field in the class and a row here, or it stays null.
  for (auto [key, field] : std::initializer_list<std::pair<const char*, SetControl**>>{
           {"matchTime", &matchTime},       {"difficulty", &difficulty},     {"shootoutCount", &shootoutCount},
           {"attackCount", &attackCount},   {"weather", &weather},           {"replayMode", &replayMode},
           {"controlMode", &controlMode},   {"joystickMode", &joystickMode}, {"curveShot", &curveShot},
           {"controlButtons", &controlButtons}, {"viewMode", &viewMode},     {"cameraType", &cameraType},
           {"userHUD", &userHUD},           {"rivalHUD", &rivalHUD},         {"textureQuality", &textureQuality},
           {"antiAliasing", &antiAliasing}, {"realtimeShadow", &realtimeShadow}, {"objectDetail", &objectDetail},
           {"grassQuality", &grassQuality}, {"fpsLimit", &fpsLimit}})
    r.Ref(key, *field);
  for (auto [key, field] : std::initializer_list<std::pair<const char*, Toggle**>>{
           {"showRadar", &showRadar}, {"showPlayerName", &showPlayerName}, {"showPlayerCircle", &showPlayerCircle},
           {"showFps", &showFps}, {"soundActive", &soundActive}})
    r.Ref(key, *field);
  r.Ref("cameraHeight", cameraHeight);
  r.Ref("soundVolume", soundVolume);
  r.Ref("effectSoundVolume", effectSoundVolume);
  r.Ref("joyObj", joyObj);
  r.Ref("BtnsObj", BtnsObj);
  r.Refs("controlObjs", controlObjs);
  // Without the key the palette stays as it was. A value that is not a list is reported and leaves
  // the palette alone too, which is why it is cleared only after both checks.
  if (!r.Has("hudColors")) return;
  if (!r.json()["hudColors"].is_array()) {
    r.Damaged("hudColors", "a list of colour sets");
    return;
  }
  hudColors.clear();
  for (const Json& entry : r.json()["hudColors"]) {
    HUDColorInfo info;
    if (entry.is_object()) {
      ReadColor(entry, "iconColor", info.iconColor);
      ReadColor(entry, "textColor", info.textColor);
      ReadColor(entry, "iconOutlineColor", info.iconOutlineColor);
      ReadColor(entry, "textOutlineColor", info.textOutlineColor);
    }
    // An entry that is not an object still adds a default set. Colour ids are places in this list,
    // so skipping the entry would shift the later ones: id 2 would then show the colours meant for
    // id 3.
    hudColors.push_back(info);
  }
}

void SettingsPanel::OnCreate() {
  current = this;
  Initialize();
  Hide();
  Engine::current->KeepAcrossLoads(object());
  tabMenu = object().GetComponentInChildren<TabMenu>(true);
  if (Transform* controls = UI::FindChild(this, "controls")) pnlControls = controls->object().GetComponent<Canvas>();
}

void SettingsPanel::OnDestroy() {
  // Only the registered panel clears the pointer, so the end of an older one does not unregister
  // its successor.
  if (current == this) current = nullptr;
}

void SettingsPanel::ApplyToGame() {
  GameSettings* settings = GameSettings::data.get();
  if (!settings) return;
  // Both overrides have to come before the first hand-over, because each component below reads
  // this same record.
  if (App::isQDN()) ForceShootoutEditionSettings(*settings);
  GameSystem* system = Game::system.get();
  if (system && system->isShootoutModeActive()) settings->viewMode = ViewMode::D3;
  // The touch input and the on-screen stick take the settings on mobile only.
  if (App::isMobile()) {
    InputManager::ApplyGameSettings(*settings);
    if (Joystick* stick = Joystick::current()) stick->ApplyGameSettings(*settings);
  }
  if (Pitch* pitch = Game::pitch.get()) pitch->ApplyGameSettings(*settings);
  if (CameraController* cam = Game::cam.get()) cam->ApplyGameSettings(*settings);
  if (Ball* ball = Game::ball.get()) ball->ApplyGameSettings(*settings);
  if (CrowdSystem* crowd = Game::crowd.get()) crowd->ApplyGameSettings(*settings);
  if (SideManager* sides = SideManager::current)
    for (Goal* goal : sides->goals)
      if (goal) goal->ApplyGameSettings(*settings);
  // Goes through allPlayers of every team, not just one side, so both teams' footballers get the
  // same record.
  for (Team* team : Team::teams)
    for (Player* player : team->allPlayers) player->ApplyGameSettings(*settings);
  if (system) system->ApplyGameSettings(*settings);
  ApplyToHud(*settings);
}

// The markers' colours, the radar, the frame counter and the ring under the user's footballer.
void SettingsPanel::ApplyToHud(const GameSettings& settings) {
  if (UserHUD* user = UserHUD::current) user->ApplyGameSettings(settings);
  if (RivalHUD* rival = RivalHUD::current) rival->ApplyGameSettings(settings);
  if (UIRadar* radar = UIRadar::current) radar->ApplyGameSettings(settings);
  if (FPS* fps = FPS::current) fps->SetVisibility(settings.showFps);
  if (MenuPause* pause = MenuPause::current) pause->ApplyGameSettings(settings);
  if (PlayerCircle* circle = PlayerCircle::current) circle->ApplyGameSettings(settings);
}
