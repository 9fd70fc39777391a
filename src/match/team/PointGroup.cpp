/*
 * Ties a group of markers to one restart, active while its manager's action is the same.
 */
#include "match/team/PointGroup.h"

#include "match/team/PointManager.h"
#include "platform/ContentReader.h"

// False as long as no manager has been found.
bool PointGroup::isActive() const { return manager && manager->action == action; }

void PointGroup::Read(const platform::ContentReader& r) {
  r.GetEnum("action", action,
            {"None", "Centre", "Corner", "Penalty", "Out", "ThrowIn", "Offside", "Freekick", "FreekickCenter",
             "FreekickWing", "Exit"});
  r.GetEnum("sortType", sortType, {"Position", "Positioning", "Tactical"});
}

void PointGroup::OnCreate() { FindManager(); }

PointManager* PointGroup::FindManager() {
  // Searched again on each call until one is found, then kept.
  if (!manager) manager = object().GetComponentInParent<PointManager>();
  return manager;
}
