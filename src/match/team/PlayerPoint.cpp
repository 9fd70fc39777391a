/*
 * Turns a player marker into plain data for its group's restart. GetData wakes the marker first,
 * so that the position given by its name is already in fields.
 */
#include "match/team/PlayerPoint.h"

#include <algorithm>
#include <string>

#include "data/players/PlayerPos.h"
#include "match/team/PointGroup.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"

PlayerPointData PlayerPoint::GetData() {
  Awake();
  PlayerPointData d;
  if (PointGroup* g = FindGroup()) {
    d.action = g->action;
    d.sortType = g->sortType;
  }
  d.position = transform().position();
  d.isAttacking = isAttacking;
  d.isBallOwner = isBallOwner;
  d.isGoalkeeper = isGoalkeeper;
  d.fields = fields;
  return d;
}

void PlayerPoint::Read(const platform::ContentReader& r) {
  r.Get("isAttacking", isAttacking);
  r.Get("isBallOwner", isBallOwner);
  r.Get("isGoalkeeper", isGoalkeeper);
  std::vector<std::string> names;
  r.Get("fields", names);
  // Without the key the present fields stay; an empty list removes them.
  if (!r.Has("fields")) return;
  fields.clear();
  for (const std::string& n : names) {
    FieldPos f = PlayerPos::StrToFieldPos(n);
    if (f == FieldPos::None) r.Damaged("fields", "field position names");
    else fields.push_back(f);
  }
}

void PlayerPoint::OnAwake() {
  FieldPos own = PlayerPos::StrToFieldPos(name());
  // Added last, so least preferred: a marker named CB that lists lm ends with lm, CB. One that
  // already lists CB is unchanged.
  if (own == FieldPos::None || std::find(fields.begin(), fields.end(), own) != fields.end()) return;
  fields.push_back(own);
}
