#include "match/team/PositionManager.h"

#include "footballers/player/Player.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"

void PositionManager::OnCreate() { team = GetComponent<Team>(); }

void PositionManager::DoUpdate() {
  if (!team) return;
  for (Player* p : team->players) {
    p->action.action = PlayerAction::Positioning;
    p->action.positioningPoint = team->positioningActive ? p->tactics.point : p->position();
  }
  GameSystem* s = team->system();
  Ball* b = team->ball();
  if (team->goBallActive && s && s->isGameContinue() && b && b->isFree())
    if (Player* p = team->FindBallPlayer(nullptr)) p->action.action = PlayerAction::GoBall;
  team->ballPlayer = team->GetBallPlayer();
}
