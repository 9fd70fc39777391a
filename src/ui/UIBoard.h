#pragma once
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Weak.h"
#include "ui/BoardType.h"
#include "ui/UIComponent.h"

namespace platform {
class Text;
}
class Team;
class UITimer;

// The scoreboard: the match board (score, clock, team colours and names, the competition's
// crest, red-card marks, the extra-time and aggregate boxes) or the shootout board (one score,
// the team colours and names and a row of dots per team for the kicks). Only the board of the
// edition stays: the match board in the full game, the shootout board in the shootout edition.
class UIBoard : public UIComponent {
 public:
  // Delay of a goal's new numbers, in match seconds.
  static constexpr float kScoreDelay = 1;
  // Spacing of the shootout dots: a short row, and a row of four or more.
  static constexpr float kWideDotSpacing = 30;
  static constexpr float kDotSpacing = 20;
  // The extra-time box slides in at this speed (units a second): from behind the board to its
  // place, or on from its place to beside the aggregate box.
  static constexpr float kExtraTimeSpeed = 100;
  static constexpr float kExtraTimeHiddenX = -62;
  static constexpr float kExtraTimeX = 12;
  static constexpr float kExtraTimeBesideAggregateX = 118;

  static UIBoard* current;
  static void Reset() { current = nullptr; }

  BoardType boardType = BoardType::Normal;
  platform::RectTransform* container = nullptr;
  platform::Graphic* extraTime = nullptr;
  platform::Graphic* aggregate = nullptr;
  platform::Text* time = nullptr;
  platform::Text* score = nullptr;
  platform::Text* score1 = nullptr;
  platform::Text* score2 = nullptr;
  // The attack clock of attack-and-defend, handed over by the timers at kick-off.
  platform::Weak<UITimer> timer;

  void HideAggregate();
  void ShowAggregate();
  void HideExtraTime();
  bool isAggregateShown() const;
  bool isExtraTimeShown() const;

  void OnGameStarted();
  // The numbers change kScoreDelay later.
  void UpdateScore();
  void DoUpdateScore();
  void OnPenaltiesStarted();
  void UpdateTime();
  void UpdateShootouts(Team& team);
  void CheckAndResetShootouts();
  void UpdateStatus();
  void ShowExtraTime(int minutes);
  void ShowRedCard(Team& team);

  // The dots of the home and away team, "p1" to "pn".
  const std::vector<platform::Image*>& t1Points() const { return _t1Points; }
  const std::vector<platform::Image*>& t2Points() const { return _t2Points; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Image*> CreatePoints(const std::string& team);
  std::vector<platform::Image*>& PointsOf(const Team& team);
  void SetActive(platform::Graphic* box, bool active);

  std::vector<platform::Image*> _t1Points, _t2Points;
};
