/*
 * Draws the goal shots of both teams and sums them up. The first showing walks through the
 * recorded kicks of each player, placing a ball on the goal picture and a point on the pitch for
 * each shot, then writes the totals. Further showings reuse that drawing until OnExit removes the
 * copies and lets the next showing read the records again.
 */
#include "ui/TabAttempts.h"

#include <algorithm>

#include "footballers/ShootoutInfo.h"
#include "footballers/player/Player.h"
#include "foundation/color/ColorX.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "ui/MenuPause.h"
#include "ui/UI.h"

using namespace platform;

void TabAttempts::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("ballTemplate", ballTemplate);
  r.Ref("pointTemplate", pointTemplate);
  r.Ref("homeShotsPanel", homeShotsPanel);
  r.Ref("awayShotsPanel", awayShotsPanel);
  r.Ref("homeAttemptsPanel", homeAttemptsPanel);
  r.Ref("awayAttemptsPanel", awayAttemptsPanel);
}

void TabAttempts::OnCreate() {
  Initialize();
  Hide();
}

void TabAttempts::OnStart() {
  // The templates stay hidden; Place activates each copy.
  for (Image* t : {ballTemplate, pointTemplate})
    if (t) t->object().SetActive(false);
}

Color TabAttempts::ResultColor(const ShootoutInfo& kick) {
  // A goal takes its own colour before the on-target test is made.
  return ColorX::ToColor(kick.isGoal ? kGoalColor : (kick.isSuccess ? kOnTargetColor : kOffTargetColor));
}

Vector2 TabAttempts::GoalPoint(Vector3 end) {
  // World z, negated, runs across the goal picture and y runs up it; a shot far outside is held at
  // the edge of the range.
  return Vector2(std::clamp(-end.z * kGoalScale, -kGoalHalfWidth, kGoalHalfWidth),
                 std::clamp(end.y * kGoalScale, kGoalBottom, kGoalTop));
}

void TabAttempts::OnShow() {
  if (MenuPause* pause = MenuPause::current) pause->ShowHeader(2);
  if (isDataLoaded) return;
  isDataLoaded = true;
  Clear();
  if (Team::homeTeam) LoadTeam(*Team::homeTeam, homeShotsPanel, homeAttemptsPanel);
  if (Team::awayTeam) LoadTeam(*Team::awayTeam, awayShotsPanel, awayAttemptsPanel);
}

Image* TabAttempts::Place(Image* source, RectTransform* parent, Vector2 at, Color color) {
  if (!source || !parent) return nullptr;
  SceneObject* copy = Engine::current->Instantiate(source->object(), &parent->transform());
  auto* image = copy ? copy->GetComponent<Image>() : nullptr;
  if (!image) return nullptr;
  copy->SetActive(true);
  if (auto* rt = copy->GetComponent<RectTransform>()) rt->SetAnchoredPosition(at);
  image->color = color;
  _objects.emplace_back(image);
  return image;
}

void TabAttempts::LoadTeam(const Team& team, RectTransform* shots, RectTransform* attempts) {
  int goals = 0, onTarget = 0, blocked = 0, total = 0;
  RectTransform* content = attempts ? UI::FindRect(attempts, "content") : nullptr;
  // Panel units per unit of pitch: a shot half of kPitchLength from the centre lies half the
  // content's height from its middle.
  float k = content ? content->rect().height / kPitchLength : 0;
  for (const Player* p : team.allPlayers) {
    if (!p) continue;
    // Each kick is a copy, so turning it below leaves the player's records unchanged.
    for (ShootoutInfo kick : p->stats.shootouts) {
      if (!kick.isGoalShot()) continue;
      // Kicks of side 2 are turned half a circle about the pitch's centre: x = -30, z = 5 becomes
      // x = 30, z = -5, with the height kept.
      if (kick.side == 2) {
        kick.shotPoint = Vector3(-kick.shotPoint.x, kick.shotPoint.y, -kick.shotPoint.z);
        kick.targetPoint = Vector3(-kick.targetPoint.x, kick.targetPoint.y, -kick.targetPoint.z);
      }
      ++total;
      goals += kick.isGoal;
      onTarget += kick.isSuccess;
      blocked += kick.isBlocked;
      Color result = ResultColor(kick);
      // Only the ball shows the blocked colour; the point on the pitch keeps the colour of the
      // result, with its own alpha.
      Place(ballTemplate, shots, GoalPoint(kick.targetPoint), kick.isBlocked ? ColorX::ToColor(kBlockedColor) : result);
      result.a = kPointAlpha;
      Place(pointTemplate, content, Vector2(-kick.shotPoint.z * k, kick.shotPoint.x * k), result);
    }
  }
  UI::SetValue(shots, "stats/goals/value", goals);
  UI::SetValue(shots, "stats/onTarget/value", onTarget);
  // Whatever is not flagged isSuccess counts as off target, so a blocked kick without that flag
  // adds to both figures.
  UI::SetValue(shots, "stats/offTarget/value", total - onTarget);
  UI::SetValue(shots, "stats/blocked/value", blocked);
  UI::SetValue(attempts, "stats/total/value", total);
  UI::SetValue(attempts, "stats/goals/value", goals);
  UI::SetValue(attempts, "stats/onTarget/value", onTarget);
  UI::SetValue(attempts, "stats/offTarget/value", total - onTarget);
}

void TabAttempts::Clear() {
  for (auto& o : _objects)
    if (o) Engine::current->Destroy(o->object());
  _objects.clear();
}

void TabAttempts::OnExit() {
  isDataLoaded = false;
  Clear();
}
