#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "ui/UIComponent.h"

class PlayerData;

// A six-axis chart of a player's abilities: a polygon over a disc, each corner as far out as
// the mean of its axis's values, each axis label showing its name and that mean.
class AbilityChart : public UIComponent {
 public:
  static constexpr int kAxes = 6;
  // The tactics board's points whose positional ratings join the attacking and defending axes.
  static constexpr int kAttackPoint = 20;
  static constexpr int kDefencePoint = 4;

  float lineWidth = 2;
  platform::Color lineColor = platform::Color::White();
  platform::RectTransform* circle = nullptr;
  std::vector<platform::RectTransform*> points;

  float radius() const { return _radius; }
  // In the disc's own space, from its centre.
  platform::Vector2 corner(int id) const { return _corners[static_cast<size_t>(id)]; }

  void Show(const PlayerData& player);
  void DefinePoint(int id, const std::string& name, const std::vector<int>& values);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Draw();
  bool IsShown() const;

  float _radius = 0;
  std::array<platform::Vector2, kAxes> _corners{};
};
