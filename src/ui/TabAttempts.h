#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Weak.h"
#include "ui/UIMenu.h"

namespace platform {
class Image;
}
class Team;
struct ShootoutInfo;

// The pause screen's shots page: each side's shots on the goal seen from the front, and where
// they were taken from on the pitch seen from above.
class TabAttempts : public UIMenu {
 public:
  // The goal drawing's scale (layout units per metre) and its bounds.
  static constexpr float kGoalScale = 74 / 2.52f;
  static constexpr float kGoalHalfWidth = 216;
  static constexpr float kGoalBottom = 8, kGoalTop = 150;
  static constexpr float kPitchLength = 105;
  static constexpr float kPointAlpha = 0.8f;
  static constexpr const char* kBlockedColor = "8C8C8C";
  static constexpr const char* kGoalColor = "11FF00";
  static constexpr const char* kOnTargetColor = "FFF400";
  static constexpr const char* kOffTargetColor = "FF2800";

  platform::Image* ballTemplate = nullptr;
  platform::Image* pointTemplate = nullptr;
  platform::RectTransform* homeShotsPanel = nullptr;
  platform::RectTransform* awayShotsPanel = nullptr;
  platform::RectTransform* homeAttemptsPanel = nullptr;
  platform::RectTransform* awayAttemptsPanel = nullptr;

  // A kick's result colour: a goal, on target, or wide.
  static platform::Color ResultColor(const ShootoutInfo& kick);
  // Where a kick ended on the goal drawing.
  static platform::Vector2 GoalPoint(platform::Vector3 end);

  void OnShow() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void LoadTeam(const Team& team, platform::RectTransform* shots, platform::RectTransform* attempts);
  platform::Image* Place(platform::Image* source, platform::RectTransform* parent, platform::Vector2 at,
                         platform::Color color);
  void Clear();

  std::vector<platform::Weak<platform::Image>> _objects;
};
