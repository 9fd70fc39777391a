/*
 * Keeps a field position's colour and main position, and spreads its side pieces when the centre
 * slot fills.
 */
#include "menus/TacticalArea.h"

#include "data/players/PlayerPos.h"
#include "menus/BoardSlot.h"
#include "menus/TacticalPlayer.h"

void TacticalArea::Setup(FieldPos position) {
  fieldPos = position;
  mainPos = PlayerPos::GetMainPos(position);
  color = PlayerPos::GetColor(mainPos);
}

void TacticalArea::OnPlayerChanged() {
  if (points.size() < 2) return;
  BoardSlot* centre = nullptr;
  for (BoardSlot* p : points)
    if (p->data && p->data->side == Side::Center) centre = p;
  if (!centre) return;
  for (BoardSlot* p : points) {
    if (p == centre || !p->player || !p->data) continue;
    float shift = 0;
    if (centre->isFull()) shift = p->data->side == Side::Right ? kSideShift : p->data->side == Side::Left ? -kSideShift : 0;
    // The shift starts from the slot, not the piece, so repeated calls don't add up: with the
    // centre full, a left slot at x -60 puts its piece at -86.
    p->player->SetPosition(p->position() + platform::Vector2(shift, 0));
  }
}
