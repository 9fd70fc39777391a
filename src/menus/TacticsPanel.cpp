/*
 * Builds the slots and pieces of the tactics board and keeps them in step with the saved line-up.
 * SetupTacticalPoints makes the slots once; Load then replaces the pieces, fills the pitch from
 * the saved line-up and afterwards the bench with whoever is left. TeamTactics::data is the stored
 * form: LoadTacticalPlayers reads it, and SaveTactics rewrites it from where the pieces stand. The
 * same pieces feed the line-up list and the details view. OnLoad keeps the loaded pieces as long
 * as the team stays the same.
 */
#include "menus/TacticsPanel.h"

#include <algorithm>

#include "app/App.h"
#include "data/Formation.h"
#include "data/FormationType.h"
#include "data/GameData.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/Ability.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerPos.h"
#include "data/players/PosInfo.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/team/Team.h"
#include "menus/BoardSlot.h"
#include "menus/MenuFixture.h"
#include "menus/PositioningPanel.h"
#include "menus/TacticalArea.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsEditor.h"
#include "menus/ScreenReport.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "ui/AbilityChart.h"
#include "ui/GridControl.h"
#include "ui/Icon.h"
#include "ui/PositionViewer.h"
#include "ui/UI.h"

using namespace platform;

TacticsPanel* TacticsPanel::current = nullptr;

namespace {
// Bench slots of one row stand this far apart.
constexpr float kBenchSlotStep = 74;
constexpr int kBenchSlotsPerRow = 3;
constexpr int kBenchIdBase = 100;

// Makes a path part from a label, such as "morale" from "Morale". The parameter is unsigned char
// because tolower is undefined for most negative values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Strictly less, as std::stable_sort requires; pieces with equal positions keep the order they had
// before.
bool ByFieldPos(const TacticalPlayer* a, const TacticalPlayer* b) { return a->CompareTo(*b) < 0; }

std::size_t SideSize() { return App::isQDN() ? TacticsPanel::kShootoutSideSize : TacticsPanel::kSideSize; }
}  // namespace

void TacticsPanel::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("content", content);
  r.Ref("playerTemplate", playerTemplate);
  r.Ref("pointTemplate", pointTemplate);
  r.Ref("abilityChart", abilityChart);
  r.Ref("positionViewer", positionViewer);
  r.Ref("lineupGrid", lineupGrid);
  r.Get("activePoints", activePoints);
  r.Get("boardOffset", boardOffset);
}

void TacticsPanel::OnCreate() {
  current = this;
  Initialize();
  Hide();
  // The templates serve only as sources for copies. MakeSlot and Load switch each copy on again.
  if (playerTemplate) playerTemplate->object().SetActive(false);
  if (pointTemplate) pointTemplate->object().SetActive(false);
}

void TacticsPanel::OnDestroy() {
  if (current == this) current = nullptr;
}

namespace {
// Layout needs the canvases on while the board is made; they go back as they were, so a panel
// that shows goes on showing.
class CanvasesOn {
 public:
  // The old states must be read before BeginCanvas changes them.
  explicit CanvasesOn(UIMenu& menu) : _root(menu.rootCanvas), _own(menu.canvas) {
    _rootWas = _root && _root->enabled();
    _ownWas = _own && _own->enabled();
    menu.BeginCanvas();
  }
  // Being a destructor, this also restores the canvases when the enclosing function returns early.
  ~CanvasesOn() {
    if (_root) _root->SetEnabled(_rootWas);
    if (_own) _own->SetEnabled(_ownWas);
  }

 private:
  Canvas* _root;
  Canvas* _own;
  bool _rootWas = false, _ownWas = false;
};
}  // namespace

void TacticsPanel::OnStart() {
  CanvasesOn on(*this);
  // If Load has already built the slots, _pointsReady makes this call return at once.
  SetupTacticalPoints();
}

TacticsEditor* TacticsPanel::editor() const { return TacticsEditor::current; }

// The running match decides; without one it is the next fixture's match, and with neither the
// result is null, so callers check it before looking up a player's statistics.
Ref<OrgData> TacticsPanel::activeOrg() {
  if (Game::match) return Game::match->org();
  if (MenuFixture* fixture = MenuFixture::current)
    if (const Ref<MatchData>& next = fixture->nextMatch()) return next->org();
  return nullptr;
}

// Works through current, so that the end of a glide can unlock the board without holding a panel.
// Locked content stays visible but takes no pointer input.
void TacticsPanel::Locked(bool isLocked) {
  if (!current || !current->content) return;
  if (auto* group = current->content->GetComponent<CanvasGroup>()) group->blocksRaycasts = !isLocked;
}

void TacticsPanel::Disabled(bool isDisabled) {
  if (!current || !current->content) return;
  if (auto* c = current->content->GetComponent<Canvas>()) c->SetEnabled(!isDisabled);
}

// Without a panel the screen coordinates come back unconverted.
Vector2 TacticsPanel::ScreenToPanelPosition(Vector3 v) {
  if (!current || !current->content) return {v.x, v.y};
  Vector3 local = current->content->transform().InverseTransformPoint(v);
  return {local.x, local.y};
}

std::shared_ptr<Sprite> TacticsPanel::GetSubsIcon(const PlayerData& player) {
  Team* user = Team::userTeam;
  if (!Game::isActive() || !user || !Icon::current) return nullptr;
  if (user->IsExitingPlayer(&player)) return Icon::current->subsOutIcon;
  if (user->IsEnteringPlayer(&player)) return Icon::current->subsInIcon;
  return nullptr;
}

// For someone who has played in the running match, its own injury and cards count. For anyone else
// the stored data does: first the injury, then a suspension in the active competition, and last
// the default icon.
std::shared_ptr<Sprite> TacticsPanel::GetStatusIcon(const PlayerData& player, DefaultIcon defaultIcon) {
  Team* user = Team::userTeam;
  if (Game::isActive() && user && user->IsPlayedPlayer(&player)) {
    Player* p = user->FindPlayer(&player);
    if (p && p->injury) return Icon::current ? Icon::current->injuryIcon : nullptr;
    return Icon::GetCardIcon(p ? p->stats.GetCardStatus() : CardType{}, defaultIcon);
  }
  if (player.injured) return Icon::current ? Icon::current->injuryIcon : nullptr;
  if (Ref<OrgData> org = activeOrg())
    if (Ref<PlayerStats> s = player.GetStats(*org); s && s->suspended) return Icon::GetCardIcon(s->cardSuspension, defaultIcon);
  return Icon::GetDefaultIcon(defaultIcon);
}

bool TacticsPanel::InSquad(const PlayerData& player) {
  TacticalPlayer* piece = TacticalPlayer::FindPlayer(&player);
  return piece && piece->isTactical();
}

// Returns null if the copy fails or carries no BoardSlot. The caller registers the slot with
// BoardSlot::AddPoint.
BoardSlot* TacticsPanel::MakeSlot(const Ref<TacticalPoint>& data, Vector2 at) {
  SceneObject* copy = Engine::current->Instantiate(pointTemplate->object(), &content->transform());
  BoardSlot* slot = copy ? copy->GetComponent<BoardSlot>() : nullptr;
  if (!slot) return nullptr;
  copy->SetActive(true);
  copy->SetName("slot_" + std::to_string(data->id));
  slot->Initialize();
  slot->data = data;
  slot->SetPosition(at);
  return slot;
}

void TacticsPanel::SetupTacticalPoints() {
  if (_pointsReady || !content || !pointTemplate || !Engine::current) return;
  // The board's pitch slots as the shipped board places them, which the team sheets read too.
  TacticalPoint::ResetData();
  TacticalPoint::EnsureBoard();
  // A copy is needed because the reset that follows empties the shared list. The list is then
  // refilled with the bench points first and the usable pitch points after them.
  List<Ref<TacticalPoint>> pitch = TacticalPoint::tacticalPoints;
  TacticalPoint::ResetData();
  PosInfo::ResetData();
  BoardSlot::ResetData();
  // The row in the layout only marks where the bench begins; it is hidden and the slots made below
  // take its place.
  Vector2 bench = UI::FindRect(this, "subs/row") ? UI::FindRect(this, "subs/row")->anchoredPosition() : Vector2(0);
  if (RectTransform* row = UI::FindRect(this, "subs/row")) row->object().SetActive(false);
  int n = 0;
  for (int r = 0; r < kBenchRows; ++r)
    for (int i = 0; i < kBenchSlotsPerRow; ++i, ++n) {
      auto point = std::make_shared<TacticalPoint>();
      // Ids run on across the rows: the third slot of the second row has n 5 and so id 105, and
      // stands 148 to the right of the row's start and one row step down.
      point->id = kBenchIdBase + n;
      point->type = PointType::Subs;
      TacticalPoint::AddPoint(point);
      BoardSlot::AddPoint(MakeSlot(point, bench + Vector2(static_cast<float>(i) * kBenchSlotStep, -static_cast<float>(r) * kBenchRowStep)));
    }
  TacticsEditor* board = editor();
  for (const Ref<TacticalPoint>& point : pitch) {
    // In this mode only the pitch points listed in activePoints get a slot. PosInfo still learns
    // of every point, as it is told before the check.
    bool active = !App::isQDN() || std::find(activePoints.begin(), activePoints.end(), point->id) != activePoints.end();
    PosInfo::AddPosition(*point);
    if (!active) continue;
    TacticalPoint::AddPoint(point);
    BoardSlot* slot = MakeSlot(point, boardOffset + point->position * kBoardScale);
    if (!slot) continue;
    BoardSlot::AddPoint(slot);
    slot->SetMarker(true);
    if (slot->graphic) slot->graphic->color = PlayerPos::GetColor(point->mainPos, 0.7f);
    if (!board) continue;
    TacticalArea* area = board->FindArea(point->fieldPos);
    // An area is made when the first slot of its field position turns up, and later slots of that
    // position share it.
    if (!area) {
      nlohmann::json node = {{"name", PlayerPos::ToName(point->fieldPos)},
                             {"components", nlohmann::json::array({{{"type", "RectTransform"}}, {{"type", "TacticalArea"}}})}};
      SceneObject* o = Engine::current->InstantiateContent(node, &board->transform());
      area = o ? o->GetComponent<TacticalArea>() : nullptr;
      if (!area) continue;
      area->Setup(point->fieldPos);
      board->areas.push_back(area);
    }
    // Both directions are linked: the slot knows its area, and the area's list is what
    // GetPlayerCount counts for the formation name.
    slot->area = area;
    area->points.push_back(slot);
  }
  BoardSlot::HideTacticalPoints();
  // Set at the very end, so a call that returned early for want of content or template can be
  // repeated later.
  _pointsReady = true;
}

// Rebuilds all pieces for the user's team. It does nothing without a team, a template or content.
void TacticsPanel::Load() {
  if (!User::team || !playerTemplate || !content) return;
  if (!_pointsReady) SetupTacticalPoints();
  if (!TeamTactics::data || TeamTactics::data->teamId != User::team->id) TeamTactics::Load(*User::team);
  // Must come before ResetData, since Unload finds the pieces to destroy through the list that
  // ResetData clears.
  Unload();
  CanvasesOn on(*this);
  TacticalPlayer::ResetData();
  for (BoardSlot* s : BoardSlot::points) s->player = nullptr;
  for (const Ref<PlayerData>& p : User::team->players) {
    if (!p) continue;
    SceneObject* copy = Engine::current->Instantiate(playerTemplate->object(), &content->transform());
    TacticalPlayer* piece = copy ? copy->GetComponent<TacticalPlayer>() : nullptr;
    if (!piece) continue;
    copy->SetActive(true);
    copy->SetName("piece_" + std::to_string(p->id));
    piece->Initialize();
    piece->SetData(p);
    TacticalPlayer::AddPlayer(piece);
  }
  // The pitch goes first, because the bench takes every piece that is not on the pitch by then.
  // The formation name comes last, as it counts occupied slots.
  LoadTacticalPlayers();
  LoadSubstitutePlayers();
  if (TacticsEditor* board = editor()) board->OnFormationChanged();
  if (App::isKVZ())
    if (PositioningPanel* positioning = PositioningPanel::current) positioning->ResetUI();
  _loadedTeamId = User::team->id;
}

void TacticsPanel::LoadTacticalPlayers() {
  const Ref<TeamTactics>& tactics = TeamTactics::data;
  // Only a line-up of exactly the side's size is used. SaveTactics writes one entry per piece on
  // the pitch, so a line-up stored with an empty slot is also replaced by the default formation.
  if (!tactics || tactics->tacticalPoints.size() != SideSize()) {
    ResetFormation();
    SaveTactics();
    return;
  }
  bool changed = false;
  List<Ref<PlayerData>> placed;
  for (const TacticalPointData& entry : tactics->tacticalPoints) {
    BoardSlot* slot = BoardSlot::FindTacticalPoint(entry.id);
    if (!slot || !slot->data) continue;
    Ref<PlayerData> player = User::team->GetPlayer(entry.playerId);
    // A player who has left the team, or who appears a second time, is replaced by the best one
    // not yet placed. If the same id stands in two entries, the first keeps him.
    if (!player || std::find(placed.begin(), placed.end(), player) != placed.end()) {
      player = Formation::FindBestPlayer(User::team->players, placed, *slot->data);
      changed = true;
    }
    // A short squad, or only keepers left: the slot stays empty.
    if (!player) continue;
    placed.push_back(player);
    if (TacticalPlayer* piece = TacticalPlayer::FindPlayer(player.get())) slot->SetPlayer(piece);
  }
  // Saved only after the loop, because SaveTactics replaces the very list the loop walks through.
  if (changed) SaveTactics();
}

// Fills a 4-4-2 point by point, each time with the best player not yet placed, so earlier points
// have first choice. It does not empty the slots itself; Load has done that before.
void TacticsPanel::ResetFormation() {
  List<Ref<PlayerData>> placed;
  for (const Ref<TacticalPoint>& point : Formation::GetPoints(FormationType::_4_4_2)) {
    BoardSlot* slot = BoardSlot::FindTacticalPoint(point->id);
    Ref<PlayerData> best = Formation::FindBestPlayer(User::team->players, placed, *point);
    // Nobody left who can play there: the slot stays empty.
    if (!slot || !best) continue;
    // A player is marked as placed only once his slot is known to exist, so a point without a slot
    // uses nobody up.
    placed.push_back(best);
    if (TacticalPlayer* piece = TacticalPlayer::FindPlayer(best.get())) slot->SetPlayer(piece);
  }
}

void TacticsPanel::LoadSubstitutePlayers() {
  // A copy is sorted, so that the shared list keeps its creation order.
  std::vector<TacticalPlayer*> pieces = TacticalPlayer::players;
  std::stable_sort(pieces.begin(), pieces.end(), ByFieldPos);
  int count = 0;
  for (TacticalPlayer* piece : pieces) {
    if (piece->isTactical()) continue;
    // Counted before a slot is sought: the heading also includes players for whom the bench has no
    // room.
    ++count;
    if (BoardSlot* slot = BoardSlot::FindEmptySubsPoint()) slot->SetPlayer(piece);
    else Log::Warning("the bench has no slot left for " + piece->data->shortName());
  }
  UI::SetValue(this, "subs/header/text", "Substitutes (" + std::to_string(count) + ")");
}

void TacticsPanel::Unload() {
  // Walks a copy, so the loop stays valid even if destroying a piece changes the shared list.
  for (TacticalPlayer* piece : std::vector<TacticalPlayer*>(TacticalPlayer::players))
    if (Engine::current) Engine::current->Destroy(piece->object());
  for (BoardSlot* s : BoardSlot::points) s->player = nullptr;
  // No longer matching the team's id, this makes the next OnLoad build the pieces again.
  _loadedTeamId = 0;
}

// Stores only the pieces on the pitch; the bench is worked out anew on loading. Slots must have
// their final players before this is called, since each entry is taken from the slot a piece
// stands on.
void TacticsPanel::SaveTactics() {
  const Ref<TeamTactics>& tactics = TeamTactics::data;
  if (!tactics) return;
  List<TacticalPointData> points;
  for (TacticalPlayer* piece : TacticalPlayer::players)
    if (piece->isTactical()) points.push_back(piece->point->GetData());
  tactics->tacticalPoints = std::move(points);
  TeamTactics::Save();
  if (ScreenReport::active()) {
    std::string line;
    for (const TacticalPointData& e : tactics->tacticalPoints) line += " " + std::to_string(e.id) + ":" + std::to_string(e.playerId);
    ScreenReport::Say("tactics saved" + line);
  }
}

// Swaps each unfit piece on the pitch with a fit one from the bench and saves the result. If
// nobody suitable is left, the unfit piece stays where it is.
void TacticsPanel::CheckAndMakeFit() {
  std::vector<TacticalPlayer*> pitch = TacticalPlayer::GetPlayers(PointType::Tactical);
  std::vector<TacticalPlayer*> bench = TacticalPlayer::GetPlayers(PointType::Subs);
  std::stable_sort(pitch.begin(), pitch.end(), ByFieldPos);
  std::stable_sort(bench.begin(), bench.end(), ByFieldPos);
  for (TacticalPlayer* piece : pitch) {
    if (piece->isMatchFit()) continue;
    auto first = [&](auto test) {
      // The bench list is not updated after a swap, so isSubs is asked again each time to leave
      // out those already brought on.
      return std::find_if(bench.begin(), bench.end(), [&](TacticalPlayer* b) { return b->isSubs() && b->isMatchFit() && test(*b); });
    };
    // The search widens in three steps: the same field position, then the same main position, then
    // anyone but a keeper. An unfit left back is thus replaced by a fit left back if there is one,
    // even if another defender comes earlier in the list.
    auto in = first([&](const TacticalPlayer& b) { return b.fieldPos() == piece->fieldPos(); });
    if (in == bench.end()) in = first([&](const TacticalPlayer& b) { return b.mainPos() == piece->mainPos(); });
    if (in == bench.end()) in = first([](const TacticalPlayer& b) { return !b.isGoalkeeper(); });
    if (in == bench.end()) continue;
    // Both slots are noted before the first SetPlayer, as the pieces' own point may change with
    // it.
    BoardSlot* pitchSlot = piece->point;
    BoardSlot* benchSlot = (*in)->point;
    pitchSlot->SetPlayer(*in);
    benchSlot->SetPlayer(piece);
  }
  SaveTactics();
}

void TacticsPanel::UpdateLineUpList() {
  if (!lineupGrid) return;
  std::vector<TacticalPlayer*> pitch = TacticalPlayer::GetPlayers(PointType::Tactical);
  std::stable_sort(pitch.begin(), pitch.end(), ByFieldPos);
  lineupGrid->ClearRows();
  for (TacticalPlayer* piece : pitch) {
    RowValues values;
    values["name"] = UIValue(piece->data->shortNameC());
    values["pos/value"] = UIValue(std::string(ToString(piece->fieldPos())));
    values["pos"] = UIValue(PlayerPos::GetColor(piece->mainPos()));
    values["ovr/value"] = UIValue(piece->posOvr());
    values["ovr"] = UIValue(Ability::GetColor(piece->posOvr()));
    // The piece itself is the row's item, by which ViewDetails finds the row to select.
    lineupGrid->AddRow(values, UIItem(piece));
  }
}

// Two ratings appear only for a piece on the pitch whose rating there differs from its overall
// one. With 80 overall and 72 in position both are shown; on the bench it would be just the 80.
void TacticsPanel::ShowOvrs(TacticalPlayer* piece) {
  int ovr = piece->ovr(), posOvr = piece->posOvr();
  bool split = piece->isTactical() && ovr != posOvr;
  UI::SetValue(this, "details/info/ovr", !split);
  UI::SetValue(this, "details/info/ovrs", split);
  if (split) {
    UI::SetValue(this, "details/info/ovrs/ovr/value", ovr);
    UI::SetValue(this, "details/info/ovrs/ovr", Ability::GetColor(ovr));
    UI::SetValue(this, "details/info/ovrs/posOvr/value", posOvr);
    UI::SetValue(this, "details/info/ovrs/posOvr", Ability::GetColor(posOvr));
  } else {
    UI::SetValue(this, "details/info/ovr/value", ovr);
    UI::SetValue(this, "details/info/ovr", Ability::GetColor(ovr));
  }
}

void TacticsPanel::ShowStatus(const PlayerData& player) {
  auto icon = GetStatusIcon(player, DefaultIcon::Ok);
  std::string text = "Match Fit";
  Team* user = Team::userTeam;
  // The text follows the icon already chosen, so the two agree on an injury. The check for a null
  // icon matters, since a missing icon could otherwise equal a missing injury icon.
  if (Icon::current && icon && icon == Icon::current->injuryIcon) text = "Injury";
  else if (Game::isActive() && user && user->IsPlayedPlayer(&player)) text = user->IsSuspended(&player) ? "Suspended" : "Match Fit";
  else if (Ref<OrgData> org = activeOrg())
    if (Ref<PlayerStats> s = player.GetStats(*org); s && s->suspended) text = "Suspended";
  UI::SetValue(this, "details/info/status/icon", icon);
  UI::SetValue(this, "details/info/status/text", text);
}

// The lowered name forms the path, so "Condition" fills the fields under details/info/condition.
// The bar takes a share of one: a value of 85 fills 0.85 of it.
void TacticsPanel::ShowAttribute(const std::string& name, int value) {
  std::string k = "details/info/" + Lower(name);
  UI::SetValue(this, k + "/text", name);
  UI::SetValue(this, k + "/bar/value", value);
  UI::SetValue(this, k + "/bar/fill", Ability::GetColor(value));
  UI::SetFillAmount(this, k + "/bar/fill", static_cast<float>(value) / 100);
}

void TacticsPanel::ViewDetails(TacticalPlayer* piece) {
  if (!piece || !piece->data) return;
  PlayerData& player = *piece->data;
  if (abilityChart) abilityChart->Show(player);
  if (positionViewer) positionViewer->Show(player);
  ShowOvrs(piece);
  ShowStatus(player);
  // Without attributes these two bars are not touched and keep what they showed before.
  if (player.attributes) {
    ShowAttribute("Morale", player.attributes->morale);
    ShowAttribute("Condition", player.attributes->condition);
  }
  UI::SetValue(this, "details/info/foot", Icon::GetFootIcon(player));
  UI::SetValue(this, "details/info/pos/value", std::string(ToString(player.fieldPos)));
  UI::SetValue(this, "details/info/pos", PlayerPos::GetColor(player.mainPos));
  UI::SetValue(this, "details/info/name", player.name());
  UI::SetValue(this, "details/info/height", "Height\n" + std::to_string(player.height));
  player.ApplyPhoto(UI::FindImage(this, "details/info/photo"), piece->bodyColor());
  if (!lineupGrid) return;
  // A bench piece has no row in the list, so the highlight of the row selected last is made
  // transparent instead.
  if (piece->isTactical()) {
    lineupGrid->SelectRow(UIItem(piece));
  } else if (lineupGrid->selRow && lineupGrid->selRow->graphic) {
    lineupGrid->selRow->graphic->color = Color(0, 0, 0, 0);
  }
}

void TacticsPanel::OnLoad() {
  if (!User::team) return;
  // Pieces are rebuilt if nothing is loaded, if the user's team has changed or if the list of
  // pieces is empty. Otherwise they stay on their slots and only the displays below are refreshed.
  if (!isLoaded() || _loadedTeamId != User::team->id || TacticalPlayer::players.empty()) Load();
  // The board's own header names the team.
  UI::SetValue(editor(), "header/logo", User::team->logo());
  UI::SetValue(editor(), "header/name", User::team->byName());
  UpdateLineUpList();
  TacticalPlayer::DoUpdateStatus();
  BoardSlot::HideTacticalPoints();
  // The first bench piece in creation order becomes the selection, which also fills the details
  // view.
  for (TacticalPlayer* p : TacticalPlayer::players)
    if (p->isSubs()) {
      if (TacticsEditor* board = editor()) board->OnPlayerSelect(p);
      break;
    }
}

void TacticsPanel::OnShow() {
  Locked(false);
  Disabled(false);
  if (abilityChart) abilityChart->SetVisibility(true);
  if (positionViewer) positionViewer->SetVisibility(true);
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine TacticsPanel::DoReport() {
  // Two frames pass before anything is gathered, so the report describes the panel as it stands
  // after them, not at the moment of showing.
  co_await NextFrame();
  co_await NextFrame();
  ScreenReport::Targets targets;
  std::vector<TacticalPlayer*> pitch = TacticalPlayer::GetPlayers(PointType::Tactical);
  // Sorted by field position, so the number in a pitch target's name follows that order; bench
  // targets keep the order in which GetPlayers returns them.
  std::stable_sort(pitch.begin(), pitch.end(), ByFieldPos);
  for (std::size_t i = 0; i < pitch.size(); ++i) targets.push_back({"pitch_" + std::to_string(i), pitch[i]});
  std::vector<TacticalPlayer*> bench = TacticalPlayer::GetPlayers(PointType::Subs);
  for (std::size_t i = 0; i < bench.size(); ++i) targets.push_back({"bench_" + std::to_string(i), bench[i]});
  if (TacticsEditor* board = editor()) ScreenReport::Say("formation " + board->formationName());
  ScreenReport::Ready("tactics", targets);
}

// Undoes OnShow: input is blocked, the content's canvas goes off, and the chart and the position
// viewer are hidden separately.
void TacticsPanel::OnClose() {
  Locked(true);
  Disabled(true);
  if (abilityChart) abilityChart->SetVisibility(false);
  if (positionViewer) positionViewer->SetVisibility(false);
}

void TacticsPanel::OnExit() {
  OnClose();
  SaveTactics();
  // The rows refer to pieces, so they are dropped on leaving; OnLoad fills the list again.
  if (lineupGrid) lineupGrid->ClearRows();
  // During a match the new line-up goes to the pause menu's sheet, applied at the next stoppage.
  if (Game::isActive() && Team::userTeam && Team::userTeam->info) Team::userTeam->info->squad = Formation::GetUserSquad();
}

void TacticsPanel::OnFrame() {
  // Pieces get their per-frame update only while the panel is showing.
  if (isShowing()) TacticalPlayer::DoOnUpdate();
}
