#pragma once
#include <vector>

#include "data/players/Foot.h"
#include "platform/Math.h"
#include "ui/UIComponent.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform
class GameSettings;
class GameSystem;
class ShootoutController;

// The overlay of the penalty and free-kick contests: the swipe control, the foot panel that
// switches the kicking foot, the glove panel with which a user keeper picks his dive, the jump
// button of a user's wall and the footer with the shooter and the keeper. The match flow shows
// and hides each piece as the turns go; the buttons call the handlers below.
class UIShootout : public UIComponent {
 public:
  static UIShootout* current;
  static void Reset() { current = nullptr; }

  // The wall jumps at most once in this many seconds, and only this soon after the kick.
  static constexpr float kJumpGap = 0.8f, kJumpAfterKick = 1;
  // The kicking foot changes at most once in this many seconds.
  static constexpr float kFootGap = 2;
  // The run-up from the other foot's side: this far behind the ball, turned this many degrees.
  static constexpr float kRunUpDistance = 4.8f, kRunUpAngle = 40;

  ShootoutController* controller = nullptr;
  // The panels: each shows or hides as a whole.
  platform::SceneObject* uiButtons = nullptr;
  platform::SceneObject* uiGloves = nullptr;
  platform::SceneObject* uiFoots = nullptr;
  platform::SceneObject* footer = nullptr;
  std::vector<platform::Image*> gloves;
  std::vector<platform::Image*> foots;

  GameSystem* system() const;
  platform::Vector3 jumpDirection() const { return _jumpDirection; }
  platform::Image* activeGlove() const { return _activeGlove; }
  platform::Image* activeFoot() const { return _activeFoot; }

  void HideAllUI();
  void HideController();
  void ShowController();
  void HideButtons();
  void ShowButtons();
  void HideGloves();
  void ShowGloves();
  void HideFoots();
  void ShowFoots();
  void HideFooter();
  void ShowFooter();
  void SetActiveFoots(Foot foot);
  void ApplyGameSettings(const GameSettings&) {}

  void OnJumpDown();
  void OnJumpUp();
  void OnGloveDown(int id);
  void OnFootDown(int id);

  // Authored: "controller", "uiButtons", "uiGloves", "uiFoots", "footer" and the lists "gloves"
  // and "foots" (left foot first).
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override { HideAllUI(); }
  void OnDestroy() override;

 private:
  void SetJumpTint(const char* hex);

  platform::Image* _activeGlove = nullptr;
  platform::Image* _activeFoot = nullptr;
  float _lastJumpTime = -1e9f;
  float _footChangedTime = 0;
  platform::Vector3 _jumpDirection{0};
};
