#pragma once
#include <vector>

#include "data/MatchData.h"
#include "foundation/Ref.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Weak.h"
#include "ui/UIMenu.h"

class Team;

// The first screen of the match scene in the full edition: both teams' starting elevens on a
// pitch drawing, with their kits, numbers, names and formations. Its next button leads to the
// kit screen. The user's side is always drawn on the first set of slots.
class MenuLineUps : public UIMenu {
 public:
  static MenuLineUps* current;
  static void Reset() { current = nullptr; }

  static constexpr int kSlotCount = 22;
  // Entries slide in from slot 12 at this speed, layout units per second.
  static constexpr int kMotionStartSlot = 11;
  static constexpr float kMotionSpeed = 300;
  static constexpr float kLoadDelay = 0.1f;
  static constexpr int kNameLength = 16;

  const Ref<MatchData>& match() const;
  const std::vector<platform::Vector2>& points1() const { return _points1; }
  const std::vector<platform::Vector2>& points2() const { return _points2; }
  // The entries shown, user's side first.
  std::vector<platform::RectTransform*> entries() const;

  void LoadPlayers(bool motion);
  void Next_Click();
  // The squad number's colour and its outline for a kit of that first colour.
  static void GetNumColor(platform::Color kitColor, platform::Color& numColor, platform::Color& lineColor);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The NEXT button's place, for a report of the screen.
  platform::Routine DoReport();
  void DoLoadPlayers();
  void CreatePlayers(Team& team, const std::vector<platform::Vector2>& points, bool motion);
  // A match already kicked off (the scene opened on its own) has no pre-match screens.
  bool LeaveIfStarted();

  platform::RectTransform* _player = nullptr;
  std::vector<platform::Weak<platform::RectTransform>> _players;
  std::vector<platform::Vector2> _points1;
  std::vector<platform::Vector2> _points2;
};
