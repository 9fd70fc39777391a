/*
 * Keeps the lists of the tactics board's slots, searches them, and ties each slot to the piece on
 * it. AddPoint sorts a slot into the shared static lists, the searches and marker calls walk those
 * lists, and OnDestroy takes the slot out again. SetPlayer links slot and piece and then tells the
 * area.
 */
#include "menus/BoardSlot.h"

#include <algorithm>
#include <limits>

#include "data/players/PlayerPos.h"
#include "menus/TacticalArea.h"
#include "menus/TacticalPlayer.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"

using namespace platform;

std::vector<BoardSlot*> BoardSlot::points;
std::vector<BoardSlot*> BoardSlot::subsPoints;
std::vector<BoardSlot*> BoardSlot::tacticalPoints;

void BoardSlot::ResetData() {
  points.clear();
  subsPoints.clear();
  tacticalPoints.clear();
}

// The kind is read once, here, so the slot's data must be set before registration; a slot without
// data lands in points alone.
void BoardSlot::AddPoint(BoardSlot* point) {
  if (!point) return;
  points.push_back(point);
  if (point->isSubs()) subsPoints.push_back(point);
  if (point->isTactical()) tacticalPoints.push_back(point);
}

void BoardSlot::OnCreate() { Initialize(); }

void BoardSlot::OnDestroy() {
  // The lists hold raw pointers, so a destroyed slot left in one would be followed by the next
  // search or marker call.
  for (auto* list : {&points, &subsPoints, &tacticalPoints}) std::erase(*list, this);
}

void BoardSlot::SetMarker(bool visible) {
  if (graphic) graphic->SetEnabled(visible);
}

void BoardSlot::HideTacticalPoints() {
  for (BoardSlot* p : tacticalPoints) p->SetMarker(false);
}

void BoardSlot::ShowTacticalPoints() {
  for (BoardSlot* p : tacticalPoints) p->SetMarker(true);
}

void BoardSlot::ShowTacticalPoints(PosGroup group) {
  // Every pitch marker is set on or off, so markers from an earlier group need no hiding first.
  for (BoardSlot* p : tacticalPoints) p->SetMarker(PlayerPos::GetGroup(p->fieldPos()) == group);
}

BoardSlot* BoardSlot::FindEmptySubsPoint() {
  for (BoardSlot* p : subsPoints)
    if (p->isEmpty()) return p;
  return nullptr;
}

BoardSlot* BoardSlot::FindTacticalPoint(int id) {
  for (BoardSlot* p : tacticalPoints)
    if (p->id() == id) return p;
  return nullptr;
}

BoardSlot* BoardSlot::GetNearPoint(Vector2 p, bool onlyFullPoints, PointType type) {
  const std::vector<BoardSlot*>& list = type == PointType::Tactical ? tacticalPoints
                                        : type == PointType::Subs   ? subsPoints
                                                                    : points;
  if (list.empty()) return nullptr;
  // When every slot is skipped this first one is returned even though it is empty, so a caller
  // asking for occupied slots must still check isFull.
  BoardSlot* best = list.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (BoardSlot* s : list) {
    if (onlyFullPoints && s->isEmpty()) continue;
    float d = s->Distance(p);
    if (d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  }
  return best;
}

Vector2 BoardSlot::position() const { return rectTransform ? rectTransform->anchoredPosition() : Vector2(0); }

void BoardSlot::SetPosition(Vector2 p) {
  if (rectTransform) rectTransform->SetAnchoredPosition(p);
}

float BoardSlot::Distance(Vector2 p) const { return glm::length(position() - p); }

void BoardSlot::SetPlayer(TacticalPlayer* piece) {
  player = piece;
  // The piece gets its slot and position before UpdateStatus runs; a null piece only empties the
  // slot, and its former piece is left unchanged.
  if (piece) {
    piece->point = this;
    piece->SetPosition(position());
    piece->UpdateStatus();
  }
  if (isTactical() && area) area->OnPlayerChanged();
}

TacticalPointData BoardSlot::GetData() const {
  // An empty slot reports player id 0, as in {7, 0} for slot 7.
  return {id(), player && player->data ? player->data->id : 0};
}
