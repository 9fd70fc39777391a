#pragma once
#include <memory>
#include <string>

#include "data/CardType.h"
#include "data/GoalAction.h"
#include "foundation/util/UIValue.h"
#include "platform/Routine.h"
#include "platform/Weak.h"
#include "ui/UIMenu.h"

namespace platform {
class Sprite;
}
class Player;
class Team;

// The event banners of the match, one at a time: a text banner (corner, extra time), a player
// banner (goal, foul or penalty, offside) with his photo and name, a statistics banner and the
// substitutions one after another. Each appears after a short wait, stays a while and fades out,
// all on match time; a new banner drops the one still waiting or showing.
class UIEvent : public UIMenu {
 public:
  // Waits and holds of the banners, in match seconds.
  static constexpr float kEventWait = 1;
  static constexpr float kEventHold = 4.5f;
  static constexpr float kStatsWait = 0.5f;
  static constexpr float kStatsHold = 5;
  static constexpr float kSubsHold = 4;
  static constexpr float kSubsGap = 1;
  // Substitution banners cut names to this many characters.
  static constexpr int kSubsNameLength = 12;

  static UIEvent* current;
  static void Reset() { current = nullptr; }

  platform::Graphic* action1 = nullptr;
  platform::Graphic* action2 = nullptr;
  platform::Graphic* stats = nullptr;
  platform::Graphic* subs = nullptr;
  std::shared_ptr<platform::Sprite> iconTime, iconOffside, iconCorner;

  void OnGameStarted();
  void ShowExtraTime(int time);
  void ShowCorner();
  void ShowGoal(Player* scorerPlayer, GoalAction goalAction);
  void ShowFoul(Player* fouledPlayer, bool isPenalty, CardType card);
  void ShowOffside(Player* offsidePlayer);
  void ShowStats(const std::string& statsName, const UIValue& value1, const UIValue& value2);
  void ShowSubs(Team& team);

  // Shows content alone after showTime and fades it out closeTime later.
  void StartShow(platform::Graphic* content, float showTime, float closeTime);
  // The panel that shows or waits to show, or null.
  platform::Graphic* activePanel() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowTextBanner(const std::string& header, const std::string& color, std::shared_ptr<platform::Sprite> icon);
  void ShowPlayerBanner(const std::string& header, const std::string& color, std::shared_ptr<platform::Sprite> icon,
                        Player* player, bool showMinute);
  void SetIcon(platform::Graphic* banner, std::shared_ptr<platform::Sprite> icon);
  void ShowOnly(platform::Graphic* content);
  platform::Routine DoShow(float showTime, float closeTime);
  platform::Routine DoShowSubs(platform::Weak<Team> team, size_t count);
};
