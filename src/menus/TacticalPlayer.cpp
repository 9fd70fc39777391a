/*
 * Runs the player pieces of the tactics board: what each shows and how it is dragged. A shared
 * list of pieces serves the lookups and the bulk updates. A piece on a tactical slot takes its
 * position from the slot, a benched or unplaced one from its own player data, and the display
 * follows from that. A press, the polled movement and the release form one drag, tied together by
 * pointerId, isDown and isMoving; the editor is told of selection, movement and drop.
 */
#include "menus/TacticalPlayer.h"

#include <algorithm>

#include "app/App.h"
#include "data/Jersey.h"
#include "data/TeamInfo.h"
#include "data/TeamProfile.h"
#include "data/User.h"
#include "data/players/Ability.h"
#include "data/players/PlayerPos.h"
#include "data/players/PosInfo.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/Player.h"
#include "foundation/color/ColorX.h"
#include "match/Game.h"
#include "match/team/Team.h"
#include "menus/BoardSlot.h"
#include "menus/TacticsEditor.h"
#include "menus/TacticsPanel.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "ui/UI.h"

using namespace platform;

std::vector<TacticalPlayer*> TacticalPlayer::players;

void TacticalPlayer::OnCreate() { Initialize(); }

// Pieces are listed as raw pointers, so a destroyed one must leave the list or later loops would
// reach it.
void TacticalPlayer::OnDestroy() { std::erase(players, this); }

void TacticalPlayer::AddPlayer(TacticalPlayer* piece) {
  if (piece) players.push_back(piece);
}

TacticalPlayer* TacticalPlayer::FindPlayer(const PlayerData* player) {
  for (TacticalPlayer* p : players)
    if (p->data.get() == player) return p;
  return nullptr;
}

// Types other than All need a slot with data, so an unplaced piece turns up only under All.
std::vector<TacticalPlayer*> TacticalPlayer::GetPlayers(PointType type) {
  std::vector<TacticalPlayer*> list;
  for (TacticalPlayer* p : players)
    if (type == PointType::All || (p->point && p->point->data && p->point->data->type == type)) list.push_back(p);
  return list;
}

std::vector<TacticalPlayer*> TacticalPlayer::GetTacticalPlayers(const std::vector<FieldPos>& positions) {
  std::vector<TacticalPlayer*> list;
  for (TacticalPlayer* p : players)
    if (p->isTactical() && std::find(positions.begin(), positions.end(), p->fieldPos()) != positions.end())
      list.push_back(p);
  return list;
}

void TacticalPlayer::DoOnUpdate() {
  // The loop runs over a copy, so a change to players during an update can't invalidate its
  // iterators.
  for (TacticalPlayer* p : std::vector<TacticalPlayer*>(players)) p->OnUpdate();
}

void TacticalPlayer::DoUpdateStatus() {
  for (TacticalPlayer* p : players) p->UpdateStatus();
}

bool TacticalPlayer::isSubs() const { return !point || point->isSubs(); }
bool TacticalPlayer::isTactical() const { return point && point->isTactical(); }
// isSubs is true without a slot, so point is dereferenced only when it is set.
bool TacticalPlayer::isGoalkeeper() const { return isSubs() ? data && data->isGoalkeeper() : point->isGoalkeeper(); }
MainPos TacticalPlayer::mainPos() const { return isSubs() ? (data ? data->mainPos : MainPos::None) : point->mainPos(); }
FieldPos TacticalPlayer::fieldPos() const { return isSubs() ? (data ? data->fieldPos : FieldPos::None) : point->fieldPos(); }

// Falls back to the plain rating when the player or the slot's position info is missing.
int TacticalPlayer::posOvr() const {
  if (!data || !point || !point->data || !point->data->info) return ovr();
  return PosInfo::GetPositionOvr(*data, *point->data->info);
}

bool TacticalPlayer::isMatchFit() const { return data && data->IsMatchFit(TacticsPanel::activeOrg()); }

Vector2 TacticalPlayer::position() const { return rectTransform ? rectTransform->anchoredPosition() : Vector2(0); }

void TacticalPlayer::SetPosition(Vector2 p) {
  if (rectTransform) rectTransform->SetAnchoredPosition(p);
}

Color TacticalPlayer::bodyColor() const {
  Ref<Jersey> jersey;
  if (Game::isActive() && User::team && User::team->info) jersey = User::team->info->GetJersey(isGoalkeeper());
  else if (TeamProfile::data) jersey = TeamProfile::data->GetHomeJersey(isGoalkeeper());
  return jersey ? jersey->firstColor() : Color::White();
}

int TacticalPlayer::CompareTo(const TacticalPlayer& other) const {
  FieldPos a = fieldPos(), b = other.fieldPos();
  return a == b ? 0 : a < b ? -1 : 1;
}

void TacticalPlayer::SetData(const Ref<PlayerData>& player) {
  data = player;
  UpdatePhoto();
  if (data) UI::SetValue(this, "name", data->GetName(true, false, kNameLength, false));
}

void TacticalPlayer::UpdatePhoto() {
  if (data) data->ApplyPhoto(UI::FindImage(this, "photo"), bodyColor());
}

void TacticalPlayer::UpdateOvrs() {
  UI::SetValue(this, "down", false);
  UI::SetValue(this, "posOvr", false);
  UI::SetValue(this, "ovr", ovr());
  UI::SetValue(this, "ovr", Ability::GetColor(ovr()));
  // An 80-rated player worth 72 in his slot shows both the down mark and 72; an equal or better
  // rating there shows neither.
  if (isTactical() && posOvr() < ovr()) {
    UI::SetValue(this, "down", true);
    UI::SetValue(this, "posOvr", true);
    UI::SetValue(this, "posOvr", posOvr());
  }
}

void TacticalPlayer::UpdateStrength() {
  Team* user = Team::userTeam;
  bool played = Game::isActive() && user && data && user->IsPlayedPlayer(data.get());
  if (!Game::isActive() || !(isTactical() || played)) {
    UI::SetValue(this, "strength", false);
    return;
  }
  // A player on a tactical slot who hasn't played yet shows a full bar; a strength of 65 fills
  // 0.65 of it.
  float s = 100;
  if (played)
    if (Player* p = user->FindPlayer(data.get())) s = static_cast<float>(p->strength());
  UI::SetValue(this, "strength", true);
  UI::SetValue(this, "strength/fill", Ability::GetColor(static_cast<int>(s)));
  UI::SetFillAmount(this, "strength/fill", s / 100);
}

void TacticalPlayer::UpdateStatus() {
  UpdatePhoto();
  UpdateOvrs();
  UpdateStrength();
  // Reset on each update, since the bench check at the end may have turned it off last time.
  isDraggable = true;
  UI::SetValue(this, "pos", std::string(ToString(fieldPos())));
  // The position colour comes first because the checks at the end may replace it with grey.
  if (graphic) graphic->color = PlayerPos::GetColor(mainPos());
  auto status = data ? TacticsPanel::GetStatusIcon(*data, DefaultIcon::Null) : nullptr;
  UI::SetValue(this, "status", status != nullptr);
  if (status) UI::SetValue(this, "status", status);
  auto subs = data ? TacticsPanel::GetSubsIcon(*data) : nullptr;
  UI::SetValue(this, "subs", subs != nullptr);
  if (subs) UI::SetValue(this, "subs", subs);
  Team* user = Team::userTeam;
  if (!Game::isActive() || !user || !data) return;
  // During a match a bench piece can be dragged only if its player is fit and not exiting; a
  // suspended player on the pitch merely turns grey.
  if (isSubs()) {
    bool exiting = user->IsExitingPlayer(data.get());
    if (exiting && graphic) graphic->color = ColorX::ToColor(kGreyColor);
    isDraggable = isMatchFit() && !exiting;
  } else if (user->IsSuspended(data.get()) && graphic) {
    graphic->color = ColorX::ToColor(kGreyColor);
  }
}

void TacticalPlayer::Foreground() { transform().SetSiblingIndex(TacticsEditor::kForegroundIndex); }

void TacticalPlayer::OnPointerDown(const PointerEventData& d) {
  // On mobile a second finger is ignored while the first is still down. If that touch is no longer
  // reported, the new press takes the piece over.
  if (isDown && pointerId >= 0 && App::isMobile()) {
    Touch touch;
    if (InputManager::GetTouch(pointerId, touch)) return;
  }
  isMoving = false;
  isDown = true;
  pointerId = d.pointerId;
  lastPosition = d.position;
  dragStartPosition = position();
  if (TacticsEditor* editor = TacticsEditor::current) editor->OnPlayerSelect(this);
  TacticsPanel::Locked(true);
}

void TacticalPlayer::OnUpdate() {
  if (!isDraggable || !isDown || !rectTransform) return;
  Vector2 at;
  float lift = kMouseLift;
  if (App::isMobile() && pointerId != PointerDispatcher::kMouseId) {
    Touch touch;
    if (!InputManager::GetTouch(pointerId, touch)) return;
    at = touch.position;
    lift = kTouchLift;
  } else {
    at = Input::mousePosition();
  }
  Vector2 moved = at - lastPosition;
  // Next to no movement leaves isMoving as it was, so a press held still ends as a tap.
  if (glm::dot(moved, moved) < 1e-10f) return;
  // The lift is scaled by the piece's own height and chosen by mouse or touch.
  SetPosition(TacticsPanel::ScreenToPanelPosition(Vector3(at, 0)) + Vector2(0, lift * rectTransform->rect().height));
  if (TacticsEditor* editor = TacticsEditor::current) editor->ShowNearHandler(this, TacticsEditor::kNearRadius);
  isMoving = true;
  lastPosition = at;
}

void TacticalPlayer::OnPointerUp(const PointerEventData& d) {
  if (!isDown || d.pointerId != pointerId) return;
  // A drop is left to the editor; a tap undoes here the lock set on the press.
  if (isMoving) {
    if (TacticsEditor* editor = TacticsEditor::current) editor->OnPlayerDrop(this);
  } else {
    TacticsPanel::Locked(false);
  }
  isMoving = false;
  isDown = false;
  pointerId = -1;
}
