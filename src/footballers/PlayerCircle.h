#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform
class Ball;
class GameSettings;
class GameSystem;
class Player;
class Team;

// The ring with a direction arrow laid on the pitch under the footballer the user controls: the
// first presser when defending, the ball owner when attacking, the restart taker at a set piece
// or the shooter just after a kick. The arrow shows where the user steers or aims.
class PlayerCircle : public platform::Component {
 public:
  // The marker's size in the 3D and the top-down view.
  static constexpr float kScale3D = 1.2f;
  static constexpr float kScale2D = 1.6f;
  // Alpha of the arrow while the user steers, and while the presser runs by himself; the ring
  // is this much fainter, and snow makes both this much more opaque.
  static constexpr float kUserAlpha = 0.6f;
  static constexpr float kAutoPressAlpha = 0.7f;
  static constexpr float kRingFade = 0.2f;
  static constexpr float kSnowAlpha = 0.2f;

  static PlayerCircle* current;
  static void Reset() { current = nullptr; }

  std::shared_ptr<platform::Material> circleMat, directionMat;
  platform::Color colorUserControl = platform::Color::White();
  platform::Color colorAutoPress = platform::Color::White();
  platform::Color colorUserControlSnow = platform::Color::White();
  platform::Color colorAutoPressSnow = platform::Color::White();
  platform::MeshRenderer* circle = nullptr;
  platform::MeshRenderer* direction = nullptr;

  Ball* ball() const;
  GameSystem* system() const;
  // The user's team.
  Team* team() const;

  void ApplyGameSettings(const GameSettings& settings);
  void OnGameStarted();
  void SetColor(platform::Color color, float alpha);
  void SetDirection(platform::Vector3 dir);
  void UpdateTransform(platform::Vector3 pos, platform::Vector3 dir, bool isStatic);
  bool isCircleShown() const;
  bool isDirectionShown() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnAfterAnimation() override;

 private:
  void ShowCircle(bool show);
  void ShowDirection(bool show);
  // Whom the marker stands under: the first presser of a defending side, else the taker, the
  // shooter or the ball owner of the user's side.
  void FollowDefender(Team& users);
  void FollowPlay(Team& users);
  // With nobody at the controls the user's side is shown as if steered, the computer's steering
  // being the footballer's facing, so that the run's pictures show the marker a player sees.
  static bool IsSteered(const Player& player);
  static platform::Vector3 Steering(const Player& player);

  platform::Color _colorUserControl = platform::Color::White();
  platform::Color _colorAutoPress = platform::Color::White();
  bool _isSnow = false;
};
