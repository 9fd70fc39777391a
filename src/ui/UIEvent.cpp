/*
 * Shows match events as one banner at a time on a shared menu. Each banner method fills its panel
 * and passes it to StartShow, which hides the menu, leaves just that panel active and starts
 * DoShow to wait, open, hold and fade. A new event stops the running routine, so the latest one
 * wins and nothing is queued. Substitutions run their own loop, DoShowSubs, which shows the
 * entries one after another.
 */
#include "ui/UIEvent.h"

#include "data/Jersey.h"
#include "data/players/PlayerData.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "ui/Icon.h"
#include "ui/UI.h"
#include "ui/UIBoard.h"

using namespace platform;

UIEvent* UIEvent::current = nullptr;

namespace {
Color Hex(const std::string& rgb) {
  Color c = Color::White();
  ContentReader::ParseColor(rgb, c);
  return c;
}

std::string SubsLine(const Ref<PlayerData>& player, int minute) {
  std::string name = player ? player->GetName(true, false, UIEvent::kSubsNameLength, false) : std::string();
  return name + " " + std::to_string(minute) + "'";
}
}  // namespace

void UIEvent::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("action1", action1);
  r.Ref("action2", action2);
  r.Ref("stats", stats);
  r.Ref("subs", subs);
  std::string path;
  auto sprite = [&](const char* key, std::shared_ptr<Sprite>& out) {
    // The three calls share path, so it is emptied first; a key that sets nothing would otherwise
    // load the icon before it again.
    path.clear();
    r.Get(key, path);
    if (!path.empty()) out = Sprite::LoadContent(path);
  };
  sprite("iconTime", iconTime);
  sprite("iconOffside", iconOffside);
  sprite("iconCorner", iconCorner);
}

void UIEvent::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void UIEvent::OnDestroy() {
  if (current == this) current = nullptr;
}

void UIEvent::OnGameStarted() {
  if (Team::homeTeam) UI::SetValue(stats, "values/color1", Team::homeTeam->color1());
  if (Team::awayTeam) UI::SetValue(stats, "values/color2", Team::awayTeam->color1());
}

// ---- one banner at a time ----

void UIEvent::ShowOnly(Graphic* content) {
  for (Graphic* panel : {action1, action2, stats, subs})
    if (panel) panel->object().SetActive(panel == content);
}

Graphic* UIEvent::activePanel() const {
  // Reads the panels' own flags, which tell the panel chosen last, not whether the menu is open.
  for (Graphic* panel : {action1, action2, stats, subs})
    if (panel && panel->object().activeSelf()) return panel;
  return nullptr;
}

void UIEvent::StartShow(Graphic* content, float showTime, float closeTime) {
  Hide();
  ShowOnly(content);
  // Stopping comes before starting, or the new routine would be stopped with the old; a leftover
  // one could open or close the menu in the middle of the new banner.
  StopAllRoutines();
  StartRoutine(DoShow(showTime, closeTime));
}

Routine UIEvent::DoShow(float showTime, float closeTime) {
  co_await WaitSeconds{showTime};
  Show();
  co_await WaitSeconds{closeTime};
  FadeClose();
}

void UIEvent::SetIcon(Graphic* banner, std::shared_ptr<Sprite> icon) {
  bool shown = static_cast<bool>(icon);
  // The bool write switches the icon object on or off, so a banner without an icon does not keep
  // the one of the banner before.
  UI::SetValue(banner, "icon", shown);
  if (shown) UI::SetValue(banner, "icon", UIValue(std::move(icon)));
}

void UIEvent::ShowTextBanner(const std::string& header, const std::string& color, std::shared_ptr<Sprite> icon) {
  if (!action1) return;
  SetIcon(action1, std::move(icon));
  UI::SetValue(action1, "text", header);
  action1->color = Hex(color);
  StartShow(action1, kEventWait, kEventHold);
}

void UIEvent::ShowPlayerBanner(const std::string& header, const std::string& color, std::shared_ptr<Sprite> icon,
                               Player* player, bool showMinute) {
  if (!action2) return;
  SetIcon(action2, std::move(icon));
  UI::SetValue(action2, "header/text", header);
  UI::SetValue(action2, "header", Hex(color));
  std::string name = player ? player->name : std::string();
  GameSystem* system = Game::system.get();
  // Goals pass true here and get the minute after the name; fouls and offsides pass false.
  if (showMinute && system) name += "  " + system->GetMinuteStr();
  UI::SetValue(action2, "player/name", name);
  if (player && player->data()) {
    Ref<Jersey> kit = player->GetJersey();
    player->data()->ApplyPhoto(UI::FindImage(action2, "photo"), kit ? kit->firstColor() : Color::White());
  }
  StartShow(action2, kEventWait, kEventHold);
}

// ---- the banners ----

void UIEvent::ShowExtraTime(int time) {
  if (UIBoard::current) UIBoard::current->ShowExtraTime(time);
  ShowTextBanner("EXTRA TIME +" + std::to_string(time) + "'", "363D3F", iconTime);
}

void UIEvent::ShowCorner() { ShowTextBanner("CORNER", "004B65", iconCorner); }

void UIEvent::ShowGoal(Player* scorerPlayer, GoalAction goalAction) {
  switch (goalAction) {
    case GoalAction::OwnGoal: ShowPlayerBanner("OWN GOAL", "AD2200", nullptr, scorerPlayer, true); break;
    case GoalAction::GoldenGoal: ShowPlayerBanner("GOLDEN GOAL", "006D15", nullptr, scorerPlayer, true); break;
    default: ShowPlayerBanner("GOAL", "006D15", nullptr, scorerPlayer, true); break;
  }
}

void UIEvent::ShowFoul(Player* fouledPlayer, bool isPenalty, CardType card) {
  ShowPlayerBanner(isPenalty ? "PENALTY" : "FOUL", "AD2200", Icon::GetCardIcon(card), fouledPlayer, false);
}

void UIEvent::ShowOffside(Player* offsidePlayer) {
  ShowPlayerBanner("OFFSIDE", "6A6A6A", iconOffside, offsidePlayer, false);
}

void UIEvent::ShowStats(const std::string& statsName, const UIValue& value1, const UIValue& value2) {
  if (!stats) return;
  UI::SetValue(stats, "header/text", statsName);
  UI::SetValue(stats, "values/value1", value1);
  UI::SetValue(stats, "values/value2", value2);
  StartShow(stats, kStatsWait, kStatsHold);
}

// ---- substitutions ----

void UIEvent::ShowSubs(Team& team) {
  // This also cuts short a running banner or an earlier substitution sequence; entries that one
  // had not reached are still unmarked and come up in the new one.
  StopAllRoutines();
  StartRoutine(DoShowSubs(&team, team.substitutions.size()));
}

// Walks the entries there were when the sequence began, in order.
Routine UIEvent::DoShowSubs(Weak<Team> team, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Team and entry are fetched anew on each pass, since the team may go or its list may change
    // during the waits; the entry reference is not used after them.
    Team* t = team.get();
    if (!t || i >= t->substitutions.size()) co_return;
    SubstitutionInfo& entry = t->substitutions[i];
    // With entries 1 and 2 shown, 3 not yet applied and 4 applied, just 4 comes up; 3 waits for a
    // later ShowSubs.
    if (!entry.isApplied || entry.isDisplayed) continue;
    Hide();
    ShowOnly(subs);
    Show();
    // Marked before the wait, so an entry cut short by another event is not shown a second time.
    entry.isDisplayed = true;
    UI::SetValue(subs, "old/name", SubsLine(entry.oldPlayer, entry.minute));
    UI::SetValue(subs, "new/name", SubsLine(entry.newPlayer, entry.minute));
    co_await WaitSeconds{kSubsHold};
    FadeClose();
    co_await WaitSeconds{kSubsGap};
  }
}
