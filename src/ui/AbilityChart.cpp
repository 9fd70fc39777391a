/*
 * Turns a player's attributes into a closed six-cornered outline drawn over a disc. Show feeds
 * each axis to DefinePoint, which stores a corner and writes the label; Draw, registered with
 * ImmediateDraw while the component is enabled, joins the stored corners. Show can be called again
 * to replace the corners, but the disc's radius is measured only once, in OnCreate.
 */
#include "ui/AbilityChart.h"

#include <cmath>

#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "data/players/PosInfo.h"
#include "foundation/util/Drawing.h"
#include "data/players/TacticalPoint.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/ImmediateDraw.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "ui/UI.h"

using namespace platform;

namespace {
// The player's rating where the board's point stands; his overall when the board lacks it.
int RatingAtPoint(const PlayerData& player, int pointId) {
  Ref<TacticalPoint> point = TacticalPoint::FindTacticalPoint(pointId);
  if (!point || !point->info) return player.ovr;
  return PosInfo::GetPositionOvr(player, *point->info);
}
}  // namespace

void AbilityChart::Read(const ContentReader& r) {
  r.Get("lineWidth", lineWidth);
  r.Get("lineColor", lineColor);
  r.Ref("circle", circle);
  r.Refs("points", points);
}

void AbilityChart::OnCreate() {
  Initialize();
  _radius = circle ? circle->rect().width / 2 : 0;
  // Only a warning: DefinePoint checks the list's length itself, and an axis without a label keeps
  // its corner at the centre.
  if (points.size() != kAxes) Log::Warning("ability chart " + name() + " needs six axis labels");
}

// The chart starts hidden.
void AbilityChart::OnStart() { SetVisibility(false); }

void AbilityChart::OnEnable() {
  // The callback captures this, so it must be removed before the object goes away; both OnDisable
  // and OnDestroy do so.
  ImmediateDraw::AddDrawer(this, [this] { Draw(); });
}

void AbilityChart::OnDisable() { ImmediateDraw::RemoveDrawer(this); }
void AbilityChart::OnDestroy() { ImmediateDraw::RemoveDrawer(this); }

void AbilityChart::DefinePoint(int id, const std::string& name, const std::vector<int>& values) {
  // Rejecting an empty list also keeps the mean below from dividing by zero.
  if (id < 0 || id >= kAxes || values.empty()) return;
  double sum = 0;
  for (int v : values) sum += v;
  float mean = static_cast<float>(sum / static_cast<double>(values.size()));
  RectTransform* label = static_cast<size_t>(id) < points.size() ? points[static_cast<size_t>(id)] : nullptr;
  Vector2 dir(0);
  if (label && circle) {
    // The label's position in the disc's space gives the axis direction, so moving a label in the
    // layout turns its axis. It is read at this moment; later moves need another call.
    Vector2 towards(circle->transform().InverseTransformPoint(label->transform().position()));
    float length = glm::length(towards);
    // A label sitting on the centre has no direction, and normalising it would divide by nearly
    // zero.
    dir = length > 1e-5f ? towards / length : Vector2(0);
  }
  // A mean of 100 reaches the rim. For example, values 80 and 60 give 70, which on a radius of 50
  // puts the corner 35 units out.
  _corners[static_cast<size_t>(id)] = dir * (mean * _radius / 100);
  // Only the text is rounded; the corner uses the exact mean. Under the default rounding mode
  // halves go to the even number, so 70.5 shows as 70.
  if (label) UI::SetValue(label, "text", name + "\n" + std::to_string(static_cast<int>(std::nearbyint(mean))));
}

void AbilityChart::Show(const PlayerData& player) {
  // Without attributes the previous corners and labels stay as they were.
  if (!player.attributes) return;
  const PlayerAttributes& a = *player.attributes;
  DefinePoint(0, "Attacking", {a.finishing, RatingAtPoint(player, kAttackPoint)});
  DefinePoint(1, "Passing", {a.passing});
  DefinePoint(2, "Shooting", {a.finishing});
  DefinePoint(3, "Defending", {a.tackling, RatingAtPoint(player, kDefencePoint)});
  DefinePoint(4, "Speed", {a.speed, a.acceleration});
  DefinePoint(5, "Dribbling", {a.dribbling, a.ballControl});
}

bool AbilityChart::IsShown() const {
  if (!object().activeInHierarchy()) return false;
  // The lines are drawn through ImmediateDraw, so a disabled canvas anywhere above has to be
  // checked for here.
  for (const SceneObject* o = &object(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
  return true;
}

void AbilityChart::Draw() {
  if (!circle || !IsShown()) return;
  // The corners are stored in the disc's space, so its transform places them.
  Drawing::SetMatrix(circle->transform());
  // The remainder closes the outline: the last corner, 5, joins back to 0.
  for (int i = 0; i < kAxes; ++i)
    Drawing::DrawLine(_corners[static_cast<size_t>(i)], _corners[static_cast<size_t>((i + 1) % kAxes)], lineColor,
                      lineWidth, false, 1);
}
