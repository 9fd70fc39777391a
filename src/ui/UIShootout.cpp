/*
 * Runs the on-screen controls of the shootout contests. Show and hide calls switch the separate
 * pieces, and the button handlers turn presses into wall jumps, a dive direction for the keeper or
 * a change of kicking foot. The handlers work on the current match system and its last event, and
 * ignore a press that comes too soon or lacks what it needs. The chosen glove and foot are kept
 * here, and showing their panel sets them afresh.
 */
#include "ui/UIShootout.h"

#include "footballers/input/ShootoutController.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/color/ColorX.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/UI.h"

using platform::Vector3;

UIShootout* UIShootout::current = nullptr;

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }

void Tint(platform::Image* image, const char* hex, float alpha) {
  if (image) image->color = ColorX::ToColor(hex, alpha);
}

// A panel keeps its place in the layout while hidden: it fades out and lets touches through.
void Enable(platform::SceneObject* panel, bool on) {
  if (!panel) return;
  platform::CanvasGroup* group = panel->GetComponent<platform::CanvasGroup>();
  // The group is added on first use, so a panel need not be authored with one.
  if (!group) group = &panel->AddComponent<platform::CanvasGroup>();
  group->alpha = on ? 1.0f : 0.0f;
  group->interactable = group->blocksRaycasts = on;
}

// Glove and foot buttons rest half seen; the chosen one shows in full colour.
constexpr float kGloveAlpha = 0.7f, kFootActiveAlpha = 0.6f, kFootAlpha = 0.3f;
}  // namespace

GameSystem* UIShootout::system() const { return Game::system.get(); }

void UIShootout::Read(const platform::ContentReader& r) {
  r.Ref("controller", controller);
  uiButtons = r.Object("uiButtons");
  uiGloves = r.Object("uiGloves");
  uiFoots = r.Object("uiFoots");
  footer = r.Object("footer");
  r.Refs("gloves", gloves);
  r.Refs("foots", foots);
}

void UIShootout::OnCreate() {
  Initialize();
  current = this;
}

void UIShootout::OnDestroy() {
  if (current == this) current = nullptr;
}

// ---- showing and hiding ----

void UIShootout::HideAllUI() {
  HideController();
  HideButtons();
  HideGloves();
  HideFoots();
  HideFooter();
}

// Unlike the panels, the controller is deactivated as an object. It is cancelled first, while
// still active, so that no input is left in progress.
void UIShootout::HideController() {
  if (!controller) return;
  controller->OnCancel();
  controller->object().SetActive(false);
}

void UIShootout::ShowController() {
  if (!controller) return;
  controller->object().SetActive(true);
  controller->UpdatePosition();
}

void UIShootout::HideButtons() { Enable(uiButtons, false); }
void UIShootout::ShowButtons() { Enable(uiButtons, true); }
void UIShootout::HideGloves() { Enable(uiGloves, false); }
void UIShootout::HideFoots() { Enable(uiFoots, false); }
void UIShootout::HideFooter() { Enable(footer, false); }

// Opens with no glove chosen and a zero direction, so a choice from an earlier turn does not carry
// over.
void UIShootout::ShowGloves() {
  Enable(uiGloves, true);
  _activeGlove = nullptr;
  _jumpDirection = Vector3(0);
  for (platform::Image* g : gloves) Tint(g, "FFFFFF", kGloveAlpha);
}

void UIShootout::ShowFoots() {
  Enable(uiFoots, true);
  // Zero means no change yet, which lets the first press through without waiting for the gap.
  _footChangedTime = 0;
  GameSystem* s = system();
  Player* shooter = s ? s->shooterPlayer() : nullptr;
  // The panel starts on the foot the shooter now uses, or on the right one when there is no
  // shooter.
  SetActiveFoots(shooter ? shooter->effectiveFoot : Foot::Right);
}

void UIShootout::SetActiveFoots(Foot foot) {
  std::size_t index = foot == Foot::Left ? 0 : 1;
  // If the list is too short for the foot, nothing is active and the images present take the dim
  // alpha.
  _activeFoot = index < foots.size() ? foots[index] : nullptr;
  for (platform::Image* f : foots) Tint(f, "000000", f == _activeFoot ? kFootActiveAlpha : kFootAlpha);
}

void UIShootout::ShowFooter() {
  Enable(footer, true);
  if (!footer) return;
  GameSystem* s = system();
  Team* home = Team::homeTeam;
  Team* away = Team::awayTeam;
  if (!s) return;
  Player* shooter = s->shooterPlayer();
  Player* keeper = s->activeGk();
  struct Half {
    Team* team;
    const char *logo, *name, *num, *fill;
  };
  const Half halves[] = {
      {home, "homePlayer/logo", "homePlayer/name", "homePlayer/num", "homePlayer/bar/fill"},
      {away, "awayPlayer/logo", "awayPlayer/name", "awayPlayer/num", "awayPlayer/bar/fill"},
  };
  for (const Half& h : halves) {
    if (!h.team) continue;
    if (h.team->data) UI::SetValue(&footer->transform(), h.logo, h.team->data->logo());
    // The shooter appears on his own team's half and the active keeper on the other. With no
    // shooter, both halves show the keeper.
    Player* shown = shooter && shooter->team == h.team ? shooter : keeper;
    if (!shown) continue;
    UI::SetValue(&footer->transform(), h.name, shown->name);
    UI::SetValue(&footer->transform(), h.num, shown->data() ? shown->data()->squadNum : 0);
    // The bar takes a fraction: an ovr of 84 fills 0.84 of it, and a player without data leaves it
    // empty.
    UI::SetFillAmount(footer->GetComponent<platform::RectTransform>(), h.fill, static_cast<float>(shown->data() ? shown->data()->ovr : 0) / 100.0f);
  }
}

// ---- the buttons ----

void UIShootout::SetJumpTint(const char* hex) {
  if (!uiButtons) return;
  if (platform::Transform* jump = uiButtons->transform().Find("jump"))
    if (auto* img = jump->object().GetComponent<platform::Image>()) Tint(img, hex, 1);
}

// The tint comes before the checks, so the button answers the finger even when the jump is
// refused.
void UIShootout::OnJumpDown() {
  SetJumpTint("00FF6B");
  GameSystem* s = system();
  // After a jump at 10.0 s, a press at 10.5 is dropped and one at 11 counts. The starting value
  // lies far in the past, so the first press passes.
  if (!s || Now() <= _lastJumpTime + kJumpGap) return;
  // Before the kick this sets no limit; with a kick at 20 s the wall can still jump until 21 s.
  if (s->isShootoutStarted && Now() > s->shootoutStartTime + kJumpAfterKick) return;
  _lastJumpTime = Now();
  if (s->lastEvent)
    for (Player* p : s->lastEvent->wallPlayers) p->StartJump();
}

void UIShootout::OnJumpUp() { SetJumpTint("089F4F"); }

// The id is an index into the gloves. Pressing the chosen glove again clears the choice; pressing
// another moves it there.
void UIShootout::OnGloveDown(int id) {
  if (id < 0 || id >= static_cast<int>(gloves.size())) return;
  platform::Image* pressed = gloves[static_cast<std::size_t>(id)];
  if (_activeGlove) Tint(_activeGlove, "FFFFFF", kGloveAlpha);
  if (_activeGlove == pressed) {
    _activeGlove = nullptr;
  } else {
    _activeGlove = pressed;
    Tint(pressed, "00FF00", kGloveAlpha);
  }
  // Cleared first, so that a cleared choice, or a missing goal or camera, ends in a zero
  // direction.
  _jumpDirection = Vector3(0);
  GameSystem* s = system();
  Goal* g = s ? s->activeGoal : nullptr;
  CameraController* cc = Game::cam.get();
  platform::Camera* cam = cc ? cc->activeCam() : nullptr;
  if (_activeGlove && g && cam) {
    Vector3 screen = _activeGlove->transform().position();
    // The glove's place on screen is projected onto the front plane of the goal; the normalized
    // vector from the goal's position to that point gives the dive direction.
    Vector3 point = Geom::ScreenToPlanePoint(screen, *cam, g->planeFront);
    _jumpDirection = VectorXZ::Normalize(point - g->position);
  }
  // Runs after a deselection too, so the zero direction replaces the keeper's earlier one.
  if (Player* keeper = s ? s->activeGk() : nullptr)
    if (keeper->gkc) keeper->gkc->jumpDirection = _jumpDirection;
}

void UIShootout::OnFootDown(int id) {
  if (id < 0 || id >= static_cast<int>(foots.size())) return;
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  // Pressing the foot already in use changes nothing and does not start the gap.
  if (!e || foots[static_cast<std::size_t>(id)] == _activeFoot) return;
  // A change is refused during the shot, while the shooter is not ready, and within the gap: after
  // one at 30 s the next is possible from 32 s.
  if ((_footChangedTime > 0 && Now() < _footChangedTime + kFootGap) || e->isShoting || !e->isPlayerReady) return;
  _footChangedTime = Now();
  Foot foot = id == 1 ? Foot::Right : Foot::Left;
  // The other foot needs a run-up from its own side, so the starting point is worked out again.
  // Clearing the ready flag then blocks further changes here until it is set again.
  e->usePoint = e->MakeUsePoint(foot, kRunUpDistance, kRunUpAngle);
  e->isPlayerReady = false;
  if (Player* shooter = s->shooterPlayer()) {
    // The warm-up action is stopped before the shooter takes the new foot.
    shooter->StopWarmAction();
    shooter->effectiveFoot = foot;
  }
  SetActiveFoots(foot);
}
