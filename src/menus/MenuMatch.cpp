/*
 * Fills the hub's match tab with the user's next match and a friendly card, and opens the match
 * screen on PLAY. Each show runs UpdateContent, which reads UserCalendar and User afresh, so the
 * tab keeps no match of its own. Whether the career goes on decides if the card offers PLAY or
 * shows a score, and NextMatch_Click repeats that check before it opens anything.
 */
#include "menus/MenuMatch.h"

#include "data/GameData.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/User.h"
#include "foundation/color/ColorX.h"
#include "menus/MenuNextMatch.h"
#include "menus/ScreenReport.h"
#include "menus/UserCalendar.h"
#include "platform/Button.h"
#include "platform/Graphic.h"
#include "ui/UI.h"

using namespace platform;

MenuMatch* MenuMatch::current = nullptr;

namespace {
// The card's skin takes the header's colour at this opacity.
constexpr float kSkinAlpha = 0.4f;
// Real seconds from the tab showing to its report (diagnostic runs only).
constexpr float kReportDelay = 0.6f;
}  // namespace

void MenuMatch::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuMatch::OnDestroy() {
  if (current == this) current = nullptr;
}

Color MenuMatch::GetColor(int gameId) {
  switch (gameId) {
    case 1: return ColorX::ToColor("7B8078");
    case 2: return ColorX::ToColor("B72E00");
    case 3: return ColorX::ToColor("2867B4");
    // Covers other ids too, including the 0 that UpdateContent passes for a match without a game.
    default: return Color::White();
  }
}

void MenuMatch::UpdateContent() {
  Ref<MatchData> match = UserCalendar::nextMatch();
  bool goesOn = User::isGameContinues();
  // Without a match the card's texts and colours stay as they were, while the switches below are
  // still set.
  if (match) {
    match->AddValues(this, "nextMatch/match/", false, true, false);
    UI::SetValue(this, "nextMatch/footer/text", match->name());
    Ref<OrgData> org = match->org();
    UI::SetValue(this, "nextMatch/header/text", org ? org->GetName(40) : std::string());
    int id = match->game ? match->game->id : 0;
    if (auto* header = UI::FindGraphic(this, "nextMatch/header")) header->color = GetColor(id);
    if (auto* skin = UI::FindGraphic(this, "nextMatch/skin")) {
      Color c = GetColor(id);
      c.a = kSkinAlpha;
      skin->color = c;
    }
  }
  // PLAY and the score exclude each other: the pane and the score appear only once nothing
  // continues.
  UI::SetValue(this, "nextMatch/match/play", goesOn);
  UI::SetValue(this, "nextMatch/match/pane", !goesOn);
  UI::SetValue(this, "nextMatch/match/score", !goesOn);
  if (User::team) {
    UI::SetValue(this, "friendlyMatch/match/t1_logo", User::team->logo());
    UI::SetValue(this, "friendlyMatch/match/t1_name", User::team->upName());
  }
}

void MenuMatch::OnShow() {
  UpdateContent();
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuMatch::DoReport() {
  co_await WaitRealSeconds{kReportDelay};
  // The user may have left the tab during the wait, and then there is nothing to report.
  if (!isShowing()) co_return;
  Ref<MatchData> last;
  // Each played match replaces the one before, so the last played one in list order remains.
  for (const Ref<MatchData>& m : UserCalendar::CreateMatchList())
    if (m && m->played) last = m;
  auto line = [](MatchData& m) {
    Ref<TeamData> home = m.team1(), away = m.team2();
    return (home ? home->name() : std::string("?")) + " " + m.GetScore() + " " + (away ? away->name() : std::string("?"));
  };
  if (last) ScreenReport::Say("last result " + line(*last));
  if (Ref<MatchData> next = UserCalendar::nextMatch()) ScreenReport::Say("next match " + next->name() + ": " + line(*next));
  ScreenReport::Ready("hub", {{"play", UI::FindButton(this, "nextMatch/match/play")}});
}

void MenuMatch::NextMatch_Click() {
  // Once nothing continues, nextMatch can still return a match, the one shown with its score, and
  // that must not open for play.
  if (!User::isGameContinues()) return;
  if (Ref<MatchData> match = UserCalendar::nextMatch(); match && MenuNextMatch::current)
    MenuNextMatch::current->Show(match);
}

// The friendly-match screen belongs to the quick and friendly matches; the card stays a card
// until that screen is in the hub.
void MenuMatch::FriendlyMatch_Click() {}
