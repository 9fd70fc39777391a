#pragma once
#include <memory>
#include <vector>

#include "ui/RadarObj.h"
#include "ui/UIComponent.h"

class Ball;
class GameSettings;
class Player;

// The minimap of the full game: the pitch's lines, a dot per footballer in his team's colour and
// one for the ball, drawn while the settings ask for it.
class UIRadar : public UIComponent {
 public:
  // Drawing position of the ball's icon among the radar's children: above every player dot.
  static constexpr int kBallIndex = 100;
  // The ball's icon is put on top this long after a footballer is added.
  static constexpr float kBallIndexDelay = 1;
  // Alpha of the pitch lines.
  static constexpr float kLinesAlpha = 0.65f;

  static UIRadar* current;
  static void Reset() { current = nullptr; }

  // Interface units per metre of pitch, and the panel's margin around the pitch.
  float scale = 1;
  float borderSize = 0;
  std::unique_ptr<RadarObj> ball;
  std::vector<RadarObj> players;

  // Drawn or not: the pause menu and the caption panel hide it for a while.
  void Show(bool value);
  bool isShown() const;
  // The panel takes the pitch's size.
  void UpdateSize();
  void ApplyGameSettings(const GameSettings& settings);
  // The ball's marker, the radar's child image "ball", follows the ball from now on.
  void AddBall(Ball* ball);
  // A dot in his team's first kit colour: the child "player" for the first footballer, a copy of
  // it for each later one.
  void AddPlayer(Player& player);
  void ResetBallIndex();
  void OnGameStarted();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAfterAnimation() override;

 private:
  bool _shown = true;
};
