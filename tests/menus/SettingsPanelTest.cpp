#include "menus/SettingsPanel.h"

#include <gtest/gtest.h>

#include "app/App.h"
#include "footballers/PlayerRenderer.h"
#include "footballers/player/Player.h"
#include "match/MatchFixture.h"
#include "match/camera/CameraController.h"
#include "match/stadium/SpriteAnimator.h"
#include "match/team/Team.h"
#include "platform/Camera.h"
#include "platform/Cloth.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"

using platform::Vector2;

namespace {

// The settings handed to the game's own match scene.
class ApplyToGameTest : public MatchFixture {
 protected:
  CameraController& cam() { return *Game::cam.get(); }
  // A home footballer with a blob shadow and no more.
  Player& Footballer() {
    platform::SceneObject& o = (*engine)->CreateObject("footballer");
    o.SetActive(false);
    (*engine)->CreateObject("shadow", &o.transform()).AddComponent<platform::MeshRenderer>();
    Player& p = o.AddComponent<Player>();
    o.SetActive(true);
    p.team = Team::homeTeam;
    Team::homeTeam->allPlayers.push_back(&p);
    return p;
  }
};

// The scene started with the default settings; the stored ones differ in what each component
// shows, and the match start hands them to every one.
TEST_F(ApplyToGameTest, TheMatchStartHandsTheSettingsToEveryMatchComponent) {
  GameSettings& s = *GameSettings::data;
  s.cameraType = CameraType::Ball;
  s.realtimeShadow = 2;
  s.objectDetail = 0;
  s.grassQuality = 1;
  platform::SceneObject& crowds = (*engine)->CreateObject("crowds");
  platform::SceneObject& flipBook = (*engine)->CreateObject("back", &crowds.transform());
  flipBook.AddComponent<platform::MeshRenderer>();
  flipBook.AddComponent<SpriteAnimator>().layer = 1;
  Player& footballer = Footballer();
  Game::Start(GameMode::Match);

  EXPECT_EQ(cam().activeCam(), cam().ballCam());
  Pitch& pitch = *Game::pitch.get();
  EXPECT_EQ(pitch.grassRenderer->material, pitch.grassBumpMat);
  EXPECT_EQ(pitch.light->shadows, platform::LightShadows::Soft);
  EXPECT_EQ(pitch.light->shadowResolution, platform::ShadowResolution::Medium);
  EXPECT_FALSE(ball().shadow->object().activeSelf());  // real-time shadows take the blob's place
  for (int side : {1, 2}) EXPECT_EQ(goal(side).clothUpdater->substeps(), 1) << side;
  EXPECT_FALSE(flipBook.activeSelf());
  EXPECT_FALSE(footballer.shadowRenderer.object()->activeSelf());
}

// The shootout edition plays with its own match length, control, camera, radar and view
// whatever is stored; a shootout kick is always seen in 3D.
TEST_F(ApplyToGameTest, TheShootoutEditionAndShootoutKicksForceTheirOwnView) {
  StartPlay();
  struct Case {
    AppType edition;
    bool penalty;
    std::int32_t matchTime;
    ControlMode control;
    CameraType camera;
    float ballHeight;
    bool radar;
    ViewMode view;
  } cases[] = {
      {AppType::KVZ, false, 3, ControlMode::AutomaticTouch, CameraType::Vertical, 30, true, ViewMode::D2},
      {AppType::KVZ, true, 3, ControlMode::AutomaticTouch, CameraType::Vertical, 30, true, ViewMode::D3},
      {AppType::QDN, false, 1, ControlMode::Manual, CameraType::Ball, 24, false, ViewMode::D3},
  };
  for (const Case& c : cases) {
    App::Initialize(c.edition, false, false);
    GameSettings& s = *GameSettings::data;
    s.matchTime = 3;
    s.controlMode = ControlMode::AutomaticTouch;
    s.cameraType = CameraType::Vertical;
    s.cameraHeights = {30, 36, 36};
    s.showRadar = true;
    s.viewMode = ViewMode::D2;
    system().isPenalty = c.penalty;
    SettingsPanel::ApplyToGame();
    const char* what = c.edition == AppType::QDN ? "QDN" : c.penalty ? "penalty" : "KVZ";
    EXPECT_EQ(s.matchTime, c.matchTime) << what;
    EXPECT_EQ(s.controlMode, c.control) << what;
    EXPECT_EQ(s.cameraType, c.camera) << what;
    EXPECT_EQ(s.GetCameraHeight(CameraType::Ball), c.ballHeight) << what;
    EXPECT_EQ(s.showRadar, c.radar) << what;
    EXPECT_EQ(s.viewMode, c.view) << what;
  }
  // The match itself took the forced settings: the ball camera at 24 m.
  EXPECT_EQ(cam().activeCam(), cam().ballCam());
  EXPECT_FLOAT_EQ(cam().ballCam()->fieldOfView, 22);
}

// The touch controls take their stored layout on a phone; a desktop has none to place.
TEST_F(ApplyToGameTest, TheTouchLayoutIsPlacedOnAPhoneOnly) {
  StartPlay();
  platform::SceneObject& block = (*engine)->CreateObject("buttons");
  auto& buttons = block.AddComponent<platform::RectTransform>();
  InputManager::current()->buttons = &buttons;
  for (auto& control : GameSettings::data->controls)
    if (control.name == "buttons") control.posX = -10, control.posY = 20;
  struct Case {
    bool phone;
    Vector2 placed;
  } cases[] = {{false, {0, 0}}, {true, {-10, 20}}};
  for (const Case& c : cases) {
    App::Initialize(AppType::KVZ, false, c.phone);
    buttons.SetAnchoredPosition({0, 0});
    SettingsPanel::ApplyToGame();
    EXPECT_EQ(buttons.anchoredPosition(), c.placed) << c.phone;
  }
}

}  // namespace
