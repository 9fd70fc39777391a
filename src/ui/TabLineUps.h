#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Weak.h"
#include "ui/UIMenu.h"

class Team;

// The pause screen's line-ups page: both teams on their slots with goals, cards, injuries,
// substitutions, stamina and, from half time on, ratings. Registers as current.
class TabLineUps : public UIMenu {
 public:
  static TabLineUps* current;
  static void Reset() { current = nullptr; }

  static constexpr int kSlotCount = 22;
  // The panels' places across the page: the user's team on its own side of the pitch.
  static constexpr float kPanelX = 280;
  static constexpr int kNameLength = 12;

  platform::RectTransform* userPanel = nullptr;
  platform::RectTransform* rivalPanel = nullptr;
  platform::RectTransform* playerTemplate = nullptr;

  // The entries shown, user's team first.
  std::vector<platform::RectTransform*> entries() const;
  // Tactics changed during play: the page loads again when it shows.
  void Reload();

  void OnShow() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LoadTeam(Team& team, platform::RectTransform& panel, const std::vector<platform::Vector2>& points, bool user);
  void Clear();

  std::vector<platform::Vector2> _userPoints;
  std::vector<platform::Vector2> _rivalPoints;
  std::vector<platform::Weak<platform::RectTransform>> _players;
};
