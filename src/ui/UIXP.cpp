/*
 * Keeps the match's running total in Game::xp and shows it through the current counter. The static
 * adders change the total first and refresh the counter second, so points count even while no
 * counter exists.
 */
#include "ui/UIXP.h"

#include <string>

#include "competitions/XP.h"
#include "data/MatchData.h"
#include "match/Game.h"
#include "platform/Text.h"
#include "ui/UI.h"

UIXP* UIXP::current = nullptr;

void UIXP::OnCreate() {
  Initialize();
  current = this;
  text = UI::FindText(this, "text");
}

void UIXP::OnStart() { Refresh(); }

void UIXP::OnDestroy() {
  // A newer counter that has already taken over stays registered.
  if (current == this) current = nullptr;
}

void UIXP::Refresh() {
  UI::Fade(this, kFadeSpeed);
  if (text) text->text = "XP\n" + Game::xp.ToString();
}

void UIXP::AddXP(Points type) {
  Game::xp = Game::xp + XP::GetPoints(type);
  if (current) current->Refresh();
}

void UIXP::AddResultXP() {
  Ref<MatchData> match = Game::match;
  // Without a match there is no score to rate, so the total stays as it is.
  if (!match) return;
  Game::xp = Game::xp + XP::GetResultPoints(match->GetUserTeamScore(), match->GetRivalTeamScore());
  if (current) current->Refresh();
}
