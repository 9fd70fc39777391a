#include "data/players/TacticalPoint.h"

List<Ref<TacticalPoint>> TacticalPoint::points;
List<Ref<TacticalPoint>> TacticalPoint::subsPoints;
List<Ref<TacticalPoint>> TacticalPoint::tacticalPoints;

int TacticalPoint::CompareTo(const TacticalPoint& other) const {
  if (fieldPos == other.fieldPos) return 0;
  return fieldPos < other.fieldPos ? -1 : 1;
}

void TacticalPoint::ResetData() {
  points.clear();
  subsPoints.clear();
  tacticalPoints.clear();
}

void TacticalPoint::AddPoint(const Ref<TacticalPoint>& point) {
  if (!point) return;
  points.push_back(point);
  if (point->isSubs()) subsPoints.push_back(point);
  if (point->isTactical()) tacticalPoints.push_back(point);
}

Ref<TacticalPoint> TacticalPoint::FindTacticalPoint(std::int32_t id) {
  for (const Ref<TacticalPoint>& point : tacticalPoints)
    if (point->id == id) return point;
  return nullptr;
}
