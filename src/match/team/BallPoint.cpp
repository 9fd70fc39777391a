/*
 * Pairs the marker's current position with its group's action, or None without a group.
 */
#include "match/team/BallPoint.h"

#include "match/team/PointGroup.h"

BallPointData BallPoint::GetData() {
  Awake();
  BallPointData d;
  if (PointGroup* g = FindGroup()) d.action = g->action;
  d.position = transform().position();
  return d;
}
