// Who he is in the formation and in the current play.
#include "footballers/BasePlayer.h"

#include <algorithm>

#include "data/players/MainPos.h"
#include "data/players/PlayerPos.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/GkController.h"
#include "match/GameEvent.h"
#include "match/ball/Ball.h"

// The tests draw on two separate sources. tactics gives his place in the formation, with mainPos
// as the broad line and fieldPos as the exact slot, while action.action further down gives his
// task in the current play.
bool BasePlayer::isGoalkeeper() const { return tactics.mainPos == MainPos::GK; }
bool BasePlayer::isDefender() const { return tactics.mainPos == MainPos::DF; }
bool BasePlayer::isMidfielder() const { return tactics.mainPos == MainPos::MF; }
bool BasePlayer::isForward() const { return tactics.mainPos == MainPos::FW; }
bool BasePlayer::isCB() const { return tactics.fieldPos == FieldPos::CB; }
bool BasePlayer::isDM() const { return tactics.fieldPos == FieldPos::DM; }
bool BasePlayer::isCM() const { return tactics.fieldPos == FieldPos::CM; }
bool BasePlayer::isAM() const { return tactics.fieldPos == FieldPos::AM; }
bool BasePlayer::isCF() const { return tactics.fieldPos == FieldPos::CF; }
bool BasePlayer::isDefWinger() const { return tactics.fieldPos == FieldPos::LB || tactics.fieldPos == FieldPos::RB; }
bool BasePlayer::isMidWinger() const { return tactics.fieldPos == FieldPos::LM || tactics.fieldPos == FieldPos::RM; }
bool BasePlayer::isFwdWinger() const { return tactics.fieldPos == FieldPos::LW || tactics.fieldPos == FieldPos::RW; }
// The grouping of slots for these four is decided in PlayerPos, not here.
bool BasePlayer::isCentral() const { return PlayerPos::IsCentral(tactics.fieldPos); }
bool BasePlayer::isWinger() const { return PlayerPos::IsWinger(tactics.fieldPos); }
bool BasePlayer::isLeftWinger() const { return PlayerPos::IsLeftWinger(tactics.fieldPos); }
bool BasePlayer::isRightWinger() const { return PlayerPos::IsRightWinger(tactics.fieldPos); }
// Left is tested before right, and a slot that is neither counts as Center.
Side BasePlayer::fieldSide() const {
  if (isLeftWinger()) return Side::Left;
  return isRightWinger() ? Side::Right : Side::Center;
}
// action.action holds a single value, so a footballer has one task at a time; isPressPlayer joins
// two of them.
bool BasePlayer::isBallPlayer() const { return action.action == PlayerAction::GoBall; }
bool BasePlayer::isPressPlayer() const { return isPress1Player() || isPress2Player(); }
bool BasePlayer::isPress1Player() const { return action.action == PlayerAction::Press1; }
bool BasePlayer::isPress2Player() const { return action.action == PlayerAction::Press2; }
bool BasePlayer::isStopperPlayer() const { return action.action == PlayerAction::Stopper; }
bool BasePlayer::isHelperPlayer() const { return action.action == PlayerAction::Helper; }
bool BasePlayer::isEscapingPlayer() const { return action.action == PlayerAction::Escape; }
bool BasePlayer::isPositioning() const { return action.action == PlayerAction::Positioning; }
bool BasePlayer::isBallOwner() const {
  Ball* b = ball();
  // The last test matters when nobody owns the ball: a null owner would equal a null _player, and
  // he would pass as the owner.
  return b && b->owner() == _player && _player;
}
bool BasePlayer::isShotOwner() const {
  Ball* b = ball();
  return b && b->shot && _player && b->shot->owner == _player;
}
// isBallOwner has already found ball() non-null, so the dereference after it relies on the order
// of the two tests.
bool BasePlayer::isDribbling() const { return isBallOwner() && ball()->isDribbling(); }
bool BasePlayer::isHolding() const { return isBallOwner() && ball()->isHolding(); }
bool BasePlayer::isBallFree() const {
  Ball* b = ball();
  if (!b) return false;
  // A potentially free ball counts as free only for the others. While A owns it, B gets true and A
  // himself gets false, unless isFree() already holds.
  return b->isFree() || (b->isPotentialFree() && b->owner() && b->owner() != _player);
}
bool BasePlayer::isGkActioning() const {
  return isGoalkeeper() && gkc && gkc->isActioning();
}
bool BasePlayer::isWallPlayer() const {
  GameEvent* e = lastEvent();
  // He is looked up by his _player pointer in the last event's wall; without an event or a _player
  // the answer is false.
  return e && _player && std::find(e->wallPlayers.begin(), e->wallPlayers.end(), _player) != e->wallPlayers.end();
}
// Without a motor this is 0, so a caller that divides by it must allow for that.
float BasePlayer::maxSpeed() const { return motor ? motor->sc.maxSpeed : 0; }
