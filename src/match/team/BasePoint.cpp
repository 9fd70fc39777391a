/*
 * Wakes a marker once; the flag is set first, so a nested call returns at once.
 */
#include "match/team/BasePoint.h"

#include "match/team/PointGroup.h"

void BasePoint::OnCreate() { Awake(); }

void BasePoint::Awake() {
  if (_awake) return;
  _awake = true;
  FindGroup();
  OnAwake();
}

PointGroup* BasePoint::FindGroup() {
  if (!group) group = object().GetComponentInParent<PointGroup>();
  return group;
}
