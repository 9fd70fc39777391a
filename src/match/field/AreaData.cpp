/*
 * Binds the authored polygons of one pitch side to its zones by name. ZoneNames and zones list the
 * same zones in the same order, so an index into one is good for the other, and both Zone and Read
 * rely on that. Read stores the angle and the polygon controls; Build then shapes the areas from
 * them, so it has to come after Read.
 */
#include "match/field/AreaData.h"

#include "foundation/geometry/PolygonControl.h"
#include "match/Game.h"
#include "match/field/Pitch.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"

const std::array<std::string_view, AreaData::zoneCount>& AreaData::ZoneNames() {
  // This order must match zones() entry by entry: index 2 is "gkBall" here and &gkBall there.
  // Moving a name in one list alone would bind polygons to the wrong zones with no error.
  static const std::array<std::string_view, zoneCount> names{
      "gk",         "def",        "gkBall",     "gkBox1",  "gkBox2",  "goalFront", "shot1",
      "shot2",      "shot3",      "trick",      "cross1L", "cross2L", "crossUserL", "cross1R",
      "cross2R",    "crossUserR", "borderL",    "borderR", "target",  "thrPass",   "longPass",
      "dribbling1", "dribbling2", "touchGoal",  "userShot"};
  return names;
}

std::array<PolygonArea*, AreaData::zoneCount> AreaData::zones() {
  return {&gk,      &def,        &gkBall,  &gkBox1,  &gkBox2,   &goalFront, &shot1,      &shot2,      &shot3,
          &trick,   &cross1L,    &cross2L, &crossUserL, &cross1R, &cross2R, &crossUserR, &borderL,    &borderR,
          &target,  &thrPass,    &longPass, &dribbling1, &dribbling2, &touchGoal, &userShot};
}

PolygonArea* AreaData::Zone(std::string_view name) {
  auto all = zones();
  for (int i = 0; i < zoneCount; ++i)
    if (ZoneNames()[i] == name) return all[i];
  return nullptr;
}

void AreaData::Read(const platform::ContentReader& r, const platform::Json& entry) {
  if (!entry.is_object()) {
    platform::Log::Warning("zones of " + r.owner().name() + " are not an object");
    return;
  }
  rotateAngle = platform::JsonValue::Get(entry, "rotateAngle", rotateAngle);
  auto all = zones();
  for (int i = 0; i < zoneCount; ++i) {
    std::string key(ZoneNames()[i]);
    const platform::SceneObject* o =
        entry.contains(key) && entry[key].is_string() ? r.Resolve(entry[key].get<std::string>()) : nullptr;
    PolygonControl* control = o ? o->GetComponent<PolygonControl>() : nullptr;
    if (!control) platform::Log::Warning("zone \"" + key + "\" of " + r.owner().name() + " has no polygon");
    // Stored even when null, so a second Read drops a control left by an earlier entry.
    all[i]->control = control;
  }
}

void AreaData::Build() {
  Pitch* pitch = Game::pitch.get();
  // Without a pitch the zones are built about the world origin.
  platform::Vector3 centre = pitch ? pitch->centrePoint : platform::Vector3(0);
  for (PolygonArea* zone : zones()) zone->Build(centre, rotateAngle);
}
