#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GoalInfo.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"
#include "platform/PointerDispatcher.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/WindowService.h"
#include "ui/UI.h"

// The match scene with its HUD, a match kicked off and play running, one 0.02 s frame at a time.
class HudFixture : public MatchFixture {
 protected:
  void SetUp() override {
    platform::Screen::Set(1280, 720, 96);
    MatchFixture::SetUp();
    // The persistent toolbox of the start-up scene, which runs the fades and slides.
    (*engine)->Instantiate("UI");
    // The pointer's dispatcher lays the canvases out on the screen each frame, as the renderer
    // does in the running game.
    (*engine)->AddService(std::make_unique<platform::WindowService>(**engine));
    (*engine)->AddService(std::make_unique<platform::PointerDispatcher>());
    Frames(1);
  }
  void Kickoff(GameMode mode = GameMode::Match) {
    Game::Start(mode);
    system().ContinueGame();
    Frames(1);
  }
  // Match seconds of frames.
  void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
  // The text of a child of an interface object, by its path.
  static std::string TextOf(platform::Component* root, const std::string& path) {
    platform::Text* t = root ? UI::FindText(root, path) : nullptr;
    return t ? t->text : std::string("<none>");
  }
  static bool Active(platform::Component* root, const std::string& path) {
    platform::Transform* t = root ? UI::FindChild(root, path) : nullptr;
    return t && t->object().activeInHierarchy();
  }
  // A goal credited to the side.
  static void AddGoal(Team& side) { side.stats->goals.push_back(std::make_shared<GoalInfo>()); }
};
