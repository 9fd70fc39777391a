/*
 * Decides afresh on each call whether the marker shows: icon and name are hidden first, and come
 * back only if one of two cases holds. A ball owner on the computer's side is taken first;
 * otherwise the first presser of a defending side gets the icon without a name.
 */
#include "ui/RivalHUD.h"

#include "data/GameSettings.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/Text.h"
#include "ui/CardHUD.h"
#include "ui/InjuryHUD.h"

RivalHUD* RivalHUD::current = nullptr;

void RivalHUD::OnCreate() {
  Initialize();
  current = this;
}

void RivalHUD::OnDestroy() {
  // A newer instance may already have taken this place, and must keep it.
  if (current == this) current = nullptr;
}

void RivalHUD::OnAfterAnimation() {
  ShowIcon(false);
  ShowText(false);
  if (!Game::isActive() || Game::isPlayback()) return;
  if ((CardHUD::current && CardHUD::current->isShowing()) || (InjuryHUD::current && InjuryHUD::current->isShowing()))
    return;
  Ball* ball = Game::ball.get();
  Team* rivals = Team::computerTeam;
  if (!ball || !rivals) return;
  Player* owner = ball->owner();
  if (!ball->isFree() && owner && owner->team == rivals) {
    ShowIcon(true);
    ShowText(GameSettings::data && GameSettings::data->showPlayerName);
    if (text) text->text = owner->name;
    UpdateTransform(*owner);
    return;
  }
  GameSystem* system = Game::system.get();
  // The stored presser counts only while he himself still reports that role.
  Player* presser = rivals->press1Player;
  if ((system && system->isShootoutModeActive()) || !rivals->isDefending() || !presser || !presser->isPress1Player())
    return;
  ShowIcon(true);
  UpdateTransform(*presser);
}
