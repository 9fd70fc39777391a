/*
 * Decides where a dragged piece may land and carries out the drop. During a drag, ShowNearHandler
 * lights up an occupied slot close to the piece; on release, OnPlayerDrop picks the nearest
 * permitted slot and glides the piece back, into an empty slot or into a swap. In a drop the slots
 * change hands when the glide arrives; FinishMove then saves, renames the formation, selects the
 * piece again and unlocks the board. lastNearPoint carries the lit target from one drag step to
 * the next.
 */
#include "menus/TacticsEditor.h"

#include <algorithm>
#include <functional>

#include "app/App.h"
#include "data/players/PlayerPos.h"
#include "foundation/color/ColorX.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "menus/BoardSlot.h"
#include "menus/TacticalArea.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsPanel.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "ui/UI.h"

using namespace platform;

TacticsEditor* TacticsEditor::current = nullptr;

namespace {
constexpr float kPlainOutline = 1;
constexpr float kBoldOutline = 4;

// A piece glides to target; without the interface's toolbox to run the glide it is put there at
// once, so that a drop always ends and the board is never left locked.
void Glide(TacticalPlayer* piece, Vector2 target, float speed, std::function<void()> arrived = {}) {
  if (UI::Motion(piece, target, speed, arrived)) return;
  piece->SetPosition(target);
  if (arrived) arrived();
}

bool SubstitutionsFull() { return Game::isActive() && Team::userTeam && Team::userTeam->isSubstitutionFull(); }
bool SentOff(const TacticalPlayer* p) {
  return Game::isActive() && Team::userTeam && p && p->data && Team::userTeam->IsSuspended(p->data.get());
}
}  // namespace

void TacticsEditor::OnCreate() {
  current = this;
  Initialize();
}

void TacticsEditor::OnDestroy() {
  // Another board may have registered itself in the meantime; its pointer must survive the end of
  // this one.
  if (current == this) current = nullptr;
}

TacticalArea* TacticsEditor::FindArea(FieldPos position) const {
  for (TacticalArea* a : areas)
    if (a->fieldPos == position) return a;
  return nullptr;
}

bool TacticsEditor::OnlyFull(const TacticalPlayer& piece) const { return piece.isSubs() || piece.isGoalkeeper(); }

// A bench piece searches only pitch slots, so two bench pieces do not trade places. Once the
// substitutions are used up, or when a sent-off player is dropped, pitch pieces are kept off the
// bench as well.
int TacticsEditor::SearchType(const TacticalPlayer& piece, bool forDrop) const {
  PointType type = piece.isSubs() ? PointType::Tactical : PointType::All;
  if (SubstitutionsFull()) type = PointType::Tactical;
  if (forDrop && SentOff(&piece)) type = PointType::Tactical;
  return static_cast<int>(type);
}

void TacticsEditor::OnPlayerSelect(TacticalPlayer* piece) {
  if (!piece) return;
  if (Game::isActive()) {
    GameSystem* system = Game::system.get();
    bool frozen = !Game::isMatch() || (system && system->isShootoutModeActive());
    // Decided before the outline is drawn, so this same selection already shows the locked colour.
    if (frozen || (piece->isSubs() && SubstitutionsFull())) piece->isDraggable = false;
  }
  // The old outline is reset first: if the selected piece is chosen again, it still ends up with
  // the bold one.
  if (selPlayer) UI::SetOutline(selPlayer, kPlainOutline, Color::Black());
  selPlayer = piece;
  UI::SetOutline(piece, kBoldOutline, piece->isDraggable ? Color::Black() : ColorX::ToColor(kLockedColor));
  piece->Foreground();
  if (TacticsPanel* panel = TacticsPanel::current) panel->ViewDetails(piece);
  if (piece->isSubs() || piece->isGoalkeeper()) BoardSlot::HideTacticalPoints();
  else if (App::isQDN()) BoardSlot::ShowTacticalPoints(PlayerPos::GetGroup(piece->fieldPos()));
  else BoardSlot::ShowTacticalPoints();
}

void TacticsEditor::BlinkPoint(BoardSlot* point, bool blink) {
  if (!point || !point->player) return;
  TacticalPlayer* p = point->player;
  // A target that cannot be dragged lights up in the locked colour, because OnPlayerDrop refuses a
  // swap with it.
  if (blink) UI::SetOutline(p, kBoldOutline, p->isDraggable ? ColorX::ToColor(kTargetColor) : ColorX::ToColor(kLockedColor));
  else UI::SetOutline(p, kPlainOutline, Color::Black());
}

void TacticsEditor::ShowNearHandler(TacticalPlayer* piece, float radius) {
  if (!piece) return;
  BoardSlot* s = BoardSlot::GetNearPoint(piece->position(), OnlyFull(*piece), static_cast<PointType>(SearchType(*piece, false)));
  if (lastNearPoint && lastNearPoint->Distance(piece->position()) > radius) BlinkPoint(lastNearPoint, false);
  // Empty slots are passed over here, as the highlight is an outline on the piece standing in the
  // slot.
  if (!s || s == piece->point || s->isEmpty()) return;
  if (s->Distance(piece->position()) < radius) {
    if (lastNearPoint && lastNearPoint != s) BlinkPoint(lastNearPoint, false);
    lastNearPoint = s;
    BlinkPoint(s, true);
  }
}

void TacticsEditor::FinishMove(TacticalPlayer* piece) {
  // Every change of the line-up is saved at once: a closed app keeps what the user set.
  if (TacticsPanel* panel = TacticsPanel::current) {
    panel->SaveTactics();
    panel->UpdateLineUpList();
  }
  OnFormationChanged();
  // Selecting comes after the list was rebuilt, so that ViewDetails marks one of the new rows.
  OnPlayerSelect(piece);
  TacticsPanel::Locked(false);
}

void TacticsEditor::OnPlayerDrop(TacticalPlayer* piece) {
  if (!piece || !piece->point) return;
  BoardSlot* c = piece->point;
  BoardSlot* n = BoardSlot::GetNearPoint(piece->position(), OnlyFull(*piece), static_cast<PointType>(SearchType(*piece, true)));
  // With no permitted slot the piece's own slot stands in, and the rules below also refuse a
  // target by setting n to c. All of these end in the glide back.
  if (!n) n = c;
  bool inMatch = Game::isActive();
  // In this mode a piece may not take an empty pitch slot of another position group, which matches
  // the slots shown by OnPlayerSelect.
  if (App::isQDN() && n->isTactical() && n->isEmpty() &&
      PlayerPos::GetGroup(n->fieldPos()) != PlayerPos::GetGroup(c->fieldPos()))
    n = c;
  // A sent-off man cannot be replaced from the bench or by the keeper, and the next rule keeps him
  // from taking an occupied goal.
  if (inMatch && n->isTactical() && n->isFull() && (piece->isSubs() || piece->isGoalkeeper()) && SentOff(n->player)) n = c;
  if (inMatch && SentOff(piece) && n->isFull() && n->isGoalkeeper()) n = c;
  // The pieces can be destroyed while a glide still runs, for instance when Load makes new ones,
  // so the callbacks hold them weakly and check before use.
  Weak<TacticalPlayer> self(piece);
  if (n == c || n->Distance(piece->position()) > kNearRadius || (n->isSubs() && n->isEmpty()) ||
      (n->isFull() && !n->player->isDraggable)) {
    Glide(piece, piece->dragStartPosition, kReturnSpeed, [] { TacticsPanel::Locked(false); });
  } else if (n->isEmpty()) {
    Glide(piece, n->position(), kDropSpeed, [this, self, c, n] {
      if (!self) return;
      c->SetPlayer(nullptr);
      n->SetPlayer(self.get());
      FinishMove(self.get());
    });
  } else {
    TacticalPlayer* o = n->player;
    // Forgetting the target here skips the reset at the end of the function, so its highlight
    // lasts through the glide. The callback removes it once the other piece stands in c.
    lastNearPoint = nullptr;
    piece->Foreground();
    o->Foreground();
    bool pieceOnBench = c->isSubs(), otherOnBench = n->isSubs();
    Glide(piece, n->position(), kDropSpeed);
    Weak<TacticalPlayer> other(o);
    Glide(o, c->position(), kReturnSpeed, [this, self, other, c, n, pieceOnBench, otherOnBench] {
      if (!self || !other) return;
      Team* user = Team::userTeam;
      if (Game::isActive() && user && pieceOnBench != otherOnBench) {
        // After the swap the one on the pitch comes on for the one now on the bench.
        TacticalPlayer* incoming = pieceOnBench ? self.get() : other.get();
        TacticalPlayer* outgoing = pieceOnBench ? other.get() : self.get();
        if (user->IsPlayedPlayer(outgoing->data.get())) user->AddSubstitution(outgoing->data, incoming->data);
        else user->UpdateSubstitution(outgoing->data, incoming->data);
      }
      // The target slot lets go of its piece before c takes it, so the two slots never both hold
      // the same one.
      n->SetPlayer(nullptr);
      c->SetPlayer(other.get());
      n->SetPlayer(self.get());
      BlinkPoint(c, false);
      FinishMove(self.get());
    });
  }
  if (lastNearPoint) BlinkPoint(lastNearPoint, false);
  lastNearPoint = nullptr;
}

// An area that does not exist counts as zero, and each occupied slot adds one.
int TacticsEditor::GetPlayerCount(const std::vector<FieldPos>& positions) const {
  int count = 0;
  for (FieldPos f : positions)
    if (TacticalArea* a = FindArea(f))
      for (BoardSlot* p : a->points) count += p->isFull();
  return count;
}

// The m count already contains cm, which only helps to choose the layout. With d 4, dm 2, cm 0, am
// 1, m 2 and f 1 the name is "4 - 2 - 3 - 1"; with d 4, dm 0, cm 1, am 1, m 3 and f 2 it is "4 - 3
// - 1 - 2".
std::string TacticsEditor::FormationName(int d, int dm, int cm, int am, int m, int f) {
  std::vector<int> lines;
  if (dm >= 1) lines = {d, dm, m + am, f};
  else if (cm >= 1 && am >= 1) lines = {d, m, am, f};
  else lines = {d, m + am, f};
  std::string name;
  for (int n : lines) name += (name.empty() ? "" : " - ") + std::to_string(n);
  return name;
}

void TacticsEditor::OnFormationChanged() {
  using F = FieldPos;
  _formationName = FormationName(GetPlayerCount({F::CB, F::LB, F::RB}), GetPlayerCount({F::DM}), GetPlayerCount({F::CM}),
                                 GetPlayerCount({F::AM}), GetPlayerCount({F::CM, F::LM, F::RM}),
                                 GetPlayerCount({F::CF, F::LW, F::RW}));
  UI::SetValue(this, "header/formation", _formationName);
}

Vector2 TacticsEditor::ScreenToEditorPosition(Vector3 screen) const {
  Vector3 local = transform().InverseTransformPoint(screen);
  return {local.x, local.y};
}

Vector3 TacticsEditor::EditorToWorldPosition(Vector2 p) const {
  float height = rectTransform ? rectTransform->rect().height : kPitchLength;
  // Board units per metre. At a height of 210, k is 2 and the board point (10, 20) becomes (10, 0,
  // -5): up the board is world x, and right is negative z.
  float k = height / kPitchLength;
  // A board without height would otherwise cause a division by zero.
  if (k <= 0) k = 1;
  return {p.y / k, 0, -p.x / k};
}
