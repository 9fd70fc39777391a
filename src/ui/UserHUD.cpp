/*
 * Draws either a shot bar or a marker for the user's side, the bar taking precedence. ShowShotBar
 * raises the bar and remembers its player; OnAfterAnimation then only follows that player until
 * the bar is hidden by the delayed routine, by a stumble or by another player holding the ball.
 * Without a bar, each pass clears the marker and picks its player anew.
 */
#include "ui/UserHUD.h"

#include <algorithm>

#include "data/GameSettings.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/CardHUD.h"
#include "ui/InjuryHUD.h"
#include "ui/UI.h"

using namespace platform;

UserHUD* UserHUD::current = nullptr;

void UserHUD::Read(const ContentReader& r) {
  r.Get("normalShotColor", normalShotColor);
  r.Get("lobShotColor", lobShotColor);
  r.Get("curveShotColor", curveShotColor);
}

void UserHUD::OnCreate() {
  Initialize();
  current = this;
  shotBar = UI::FindImage(this, "shotBar");
  shotBarFill = UI::FindImage(this, "shotBar/fill");
  injuryIcon = UI::FindImage(this, "injury");
  ShowBar(false);
  if (injuryIcon) injuryIcon->SetEnabled(false);
}

void UserHUD::OnDestroy() {
  if (current == this) current = nullptr;
}

// The image's own enabled flag is the state, so whatever calls ShowBar also switches
// OnAfterAnimation between following the shooter and placing the marker.
bool UserHUD::isShoting() const { return shotBar && shotBar->enabled(); }

bool UserHUD::isInjuryIconShown() const { return injuryIcon && injuryIcon->enabled(); }

void UserHUD::ShowBar(bool show) {
  if (shotBar) shotBar->SetEnabled(show);
  if (shotBarFill) shotBarFill->SetEnabled(show);
}

void UserHUD::ShowShotBar(Player& player, float value, bool isLob, bool isCurve) {
  _shotPlayer = &player;
  ShowIcon(true);
  ShowText(false);
  ShowBar(true);
  if (!shotBarFill) return;
  // A value of 0.03 is drawn as 0.1, while 0.6 stays 0.6.
  shotBarFill->fillAmount = std::max(value, kMinShotFill);
  // Curve wins when a shot is both curved and lobbed.
  shotBarFill->color = isCurve ? curveShotColor : isLob ? lobShotColor : normalShotColor;
}

void UserHUD::HideShotBar(Player& player, float time) { StartRoutine(DoHideShotBar(&player, time)); }

Routine UserHUD::DoHideShotBar(Weak<Player> player, float time) {
  co_await WaitSeconds{time};
  // ShowShotBar may have handed the bar to another player during the wait, and his bar must stay.
  // The player is held weakly because the wait can outlast him.
  if (_shotPlayer.get() == player.get()) ShowBar(false);
}

void UserHUD::MarkOver(Player& player) {
  bool hurt = player.injury;
  ShowIcon(!hurt);
  if (injuryIcon) injuryIcon->SetEnabled(hurt);
  ShowText(GameSettings::data && GameSettings::data->showPlayerName);
  if (text) text->text = player.name;
  UpdateTransform(player);
}

void UserHUD::OnAfterAnimation() {
  if (!Game::isActive()) return;
  Ball* ball = Game::ball.get();
  if (isShoting()) {
    Player* shooter = shotPlayer();
    if (!shooter) return;
    UpdateTransform(*shooter);
    // A free ball doesn't end the bar, so it stays up after the kick has left the foot; only
    // another owner does.
    bool heldByOther = ball && !ball->isFree() && ball->owner() != shooter;
    if (shooter->isStumbling() || heldByOther) ShowBar(false);
    return;
  }
  // Everything is cleared before the choice, so each early return below leaves no marker from the
  // frame before.
  ShowIcon(false);
  ShowText(false);
  if (injuryIcon) injuryIcon->SetEnabled(false);
  if (Game::isPlayback()) return;
  if ((CardHUD::current && CardHUD::current->isShowing()) || (InjuryHUD::current && InjuryHUD::current->isShowing()))
    return;
  Team* users = Team::userTeam;
  if (!ball || !users) return;
  Player* owner = ball->owner();
  if (!ball->isFree() && owner && owner->team == users) {
    MarkOver(*owner);
    return;
  }
  GameSystem* system = Game::system.get();
  // Reached only when the user's side doesn't hold the ball. The presser is marked just while that
  // side defends, and not in shootout mode.
  if ((system && system->isShootoutModeActive()) || !users->isDefending() || !users->press1Player) return;
  MarkOver(*users->press1Player);
}
