/*
 * Shows the interface widgets on one screen with sample data and logs what happens to them as
 * "widgets:" lines, including where parts can be clicked. Callbacks are attached on creation, and
 * the first frame after loading opens and fills the screen. From then on each frame runs a set of
 * watchers that compare the widgets with remembered state and log only changes. The chosen team
 * links the tabs: selecting a row sets it, and the player tab builds its model, chart and diagram
 * from it.
 */
#include "devscenes/WidgetGallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "competitions/Competition.h"
#include "data/Jersey.h"
#include "data/players/PlayerPos.h"
#include "data/players/PosInfo.h"
#include "data/players/TacticalPoint.h"
#include "data/OrgData.h"
#include "data/players/PlayerData.h"
#include "foundation/color/ColorX.h"
#include "footballers/ModelPlayer.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Button.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/AbilityChart.h"
#include "ui/ColorPicker.h"
#include "ui/DialogBox.h"
#include "ui/DraggableObj.h"
#include "ui/GridControl.h"
#include "ui/LoadingScreen.h"
#include "ui/ModelViewer.h"
#include "ui/Navbar.h"
#include "ui/PositionViewer.h"
#include "ui/SetControl.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using namespace platform;

namespace {
constexpr int kTableTeams = 16;
constexpr int kPlayed = 8;

void Say(const std::string& line) { Log::Info("widgets: " + line); }

std::string Hex(Color c) {
  // Six digits and the closing zero take 7 characters; the clamp in byte keeps each channel to two
  // digits.
  char text[8];
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// A plausible table after eight weeks, stronger sides higher.
struct Standing {
  int won, drawn, lost, goalsFor, goalsAgainst;
  int points() const { return won * 3 + drawn; }
};
// Invents a record from the place alone. Place 0 gets 7 won, 1 drawn, 0 lost, goals 22 to 3 and 22
// points; place 15 gets 0, 2 and 6, goals 3 to 18 and 2 points. The min on draws keeps losses from
// going below 0, so the three always add up to kPlayed.
Standing StandingAt(int place) {
  int won = std::max(0, 7 - (place * 7 + 5) / 11);
  int drawn = std::min(kPlayed - won, (place * 5 + 2) % 3);
  int lost = kPlayed - won - drawn;
  return {won, drawn, lost, 8 + won * 2 - place / 3, 6 + lost * 2 - won / 2};
}
}  // namespace

void WidgetGallery::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("tabs", tabs);
  r.Get("startTab", startTab);
  r.Ref("table", table);
  r.Ref("matchLength", matchLength);
  r.Ref("difficulty", difficulty);
  r.Ref("viewer", viewer);
  r.Ref("chart", chart);
  r.Ref("positions", positions);
  r.Ref("picker", picker);
  r.Ref("swatch", swatch);
  r.Refs("pieces", pieces);
}

// The tactics board builds the board's points in the game; here a plain 4-4-2 stands in, so that
// the chart and the diagram have positions to rate the player at (the chart reads points 4 and 20).
void WidgetGallery::MakeBoard() {
  // Points that already exist are left alone, so opening the gallery again adds no duplicates.
  if (!TacticalPoint::tacticalPoints.empty()) return;
  struct Spot {
    int id;
    FieldPos pos;
    Side side;
    Vector2 at;
  };
  const Spot spots[] = {{1, FieldPos::GK, Side::Center, {0, 0}},       {2, FieldPos::LB, Side::Left, {-220, 120}},
                        {4, FieldPos::CB, Side::Left, {-70, 100}},     {5, FieldPos::CB, Side::Right, {70, 100}},
                        {3, FieldPos::RB, Side::Right, {220, 120}},    {6, FieldPos::DM, Side::Center, {0, 200}},
                        {7, FieldPos::LM, Side::Left, {-230, 320}},    {8, FieldPos::CM, Side::Left, {-80, 300}},
                        {9, FieldPos::CM, Side::Right, {80, 300}},     {10, FieldPos::RM, Side::Right, {230, 320}},
                        {11, FieldPos::AM, Side::Center, {0, 400}},    {12, FieldPos::LW, Side::Left, {-220, 470}},
                        {13, FieldPos::RW, Side::Right, {220, 470}},   {20, FieldPos::CF, Side::Center, {0, 540}}};
  for (const Spot& s : spots) {
    auto point = std::make_shared<TacticalPoint>();
    point->id = s.id;
    point->fieldPos = s.pos;
    point->mainPos = PlayerPos::GetMainPos(s.pos);
    point->side = s.side;
    point->position = s.at;
    // Each point is registered twice, in the list of tactical points and as a position.
    TacticalPoint::AddPoint(point);
    PosInfo::AddPosition(*point);
  }
}

void WidgetGallery::OnCreate() {
  Initialize();
  MakeBoard();
  if (table) {
    table->onRowSelected = [this](RowControl* row) { ShowTeam(row); };
    table->onRowClick = [](RowControl* row) { Say("row clicked " + std::to_string(row->index)); };
  }
  for (SetControl* set : {matchLength, difficulty})
    if (set) set->onValueChanged = [](SetControl* s) { Say(s->name() + " " + s->valueText()); };
  // Fires on changes of colour, so it only updates the swatch and sets a flag; WatchPicker logs
  // the result once the picker is let go.
  if (picker)
    picker->onColorChanged = [this](Color c) {
      _picked = true;
      if (swatch) swatch->color = c;
      UI::SetValue(swatch, "hex", "#" + Hex(c));
    };
  for (DraggableObj* piece : pieces)
    piece->onDrop = [](DraggableObj* p) {
      Vector2 at = p->position();
      Say("piece " + p->id + " dropped at " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)));
    };
}

void WidgetGallery::Open() {
  // Set first, so OnFrame does not open the screen a second time.
  _open = true;
  if (picker) picker->isAvtive = true;
  // The table needs its rows before SelectRow below, just as the set controls need their items
  // before an index is chosen.
  FillTable();
  if (matchLength) matchLength->DefineItems(std::vector<std::string>{"5 min", "10 min", "15 min", "20 min"});
  if (matchLength) matchLength->SetSelectedIndex(0, false);
  if (difficulty) difficulty->DefineItems(std::vector<std::string>{"Amateur", "Semi-pro", "Professional"});
  if (difficulty) difficulty->SetSelectedIndex(1, false);
  Show();
  if (tabs) tabs->Show(this, startTab);
  if (table) table->SelectRow(3);
  Navbar::Show(this, NavButton::NextBack);
  Navbar::ShowHeader("WIDGET GALLERY");
}

void WidgetGallery::FillTable() {
  if (!table) return;
  List<Ref<TeamData>> teams;
  // Stops at the first club league with at least kTableTeams teams. The list is assigned inside
  // the condition, so if no league is large enough it holds the teams of the last club league
  // looked at, and the table is shorter.
  for (const Ref<OrgData>& org : OrgData::GetOrgs())
    if (org && org->isClubLeague() && (teams = TeamData::GetTeams(*org)).size() >= kTableTeams) break;
  // Sorting before the cut keeps the strongest teams, and a stable sort leaves equal ones in their
  // order.
  std::stable_sort(teams.begin(), teams.end(), [](const Ref<TeamData>& a, const Ref<TeamData>& b) {
    return a->strength > b->strength;
  });
  if (teams.size() > kTableTeams) teams.resize(kTableTeams);
  table->SetHeaderText("League table");
  table->ClearRows();
  for (size_t i = 0; i < teams.size(); ++i) {
    Standing s = StandingAt(static_cast<int>(i));
    int gd = s.goalsFor - s.goalsAgainst;
    std::vector<Color> kit = teams[i]->GetJerseyColors(1);
    // Missing kit colours fall back to white, a positive goal difference gets a plus sign, and the
    // zone mark goes to the first three rows.
    RowValues v{{"rank", static_cast<int>(i) + 1},
                {"crest", kit.empty() ? Color::White() : kit[0]},
                {"crest/band", kit.size() > 1 ? kit[1] : Color::White()},
                {"name", teams[i]->name()},
                {"p", kPlayed},
                {"w", s.won},
                {"d", s.drawn},
                {"l", s.lost},
                {"gd", (gd > 0 ? "+" : "") + std::to_string(gd)},
                {"pts", s.points()},
                {"zone", i < 3}};
    // The team travels with its row as data, which is how ShowTeam finds it again.
    table->AddRow(v, teams[i]);
  }
  table->FadeEffect();
}

void WidgetGallery::ShowTeam(RowControl* row) {
  const Ref<TeamData>* team = row->data.As<Ref<TeamData>>();
  if (!team || !*team) return;
  _team = *team;
  Say("row selected " + _team->name());
  UI::SetValue(tabs, "pages/standings/selection/team", _team->name());
  UI::SetValue(tabs, "pages/standings/selection/strength", "Strength " + std::to_string(_team->strength));
  // The player is refreshed at once only if a model is already up; otherwise WatchTabs does it
  // when the player tab opens.
  if (viewer && viewer->model()) ShowPlayer();
}

void WidgetGallery::ShowPlayer() {
  if (!_team || !viewer) return;
  // The squad is loaded on first need and stored on the team, so later calls reuse it.
  if (_team->players.empty()) {
    _team->players = PlayerData::GetPlayers(*_team);
    Competition::DefinePlayerAttributes(*_team, false);
  }
  const List<Ref<PlayerData>>& squad = _team->players;
  // Takes the first player who is no goalkeeper; a squad without one leaves the tab as it was.
  auto outfield = std::find_if(squad.begin(), squad.end(), [](const Ref<PlayerData>& p) { return !p->isGoalkeeper(); });
  if (outfield == squad.end()) return;
  const Ref<PlayerData>& player = *outfield;
  List<Ref<Jersey>> kits = _team->CreateJerseys();
  viewer->CreateModel("Idle", true, true);
  if (viewer->model() && !kits.empty()) viewer->model()->SetData(_team, player, kits.front());
  if (chart) {
    chart->Show(*player);
    chart->SetVisibility(true);
  }
  if (positions) {
    positions->Show(*player);
    positions->SetVisibility(true);
  }
  UI::SetValue(tabs, "pages/player/card/name", player->shortName());
  UI::SetValue(tabs, "pages/player/card/info", player->fieldPosName() + "  ·  " + _team->name());
  UI::SetValue(tabs, "pages/player/card/ovr", player->ovr);
  // The starting angle against which WatchModel measures, taken anew for each model so that its
  // first turn is logged again.
  _heading = viewer->model() ? viewer->model()->transform().localEulerAngles().y : 0;
  _turnLogged = false;
}

NavStatus WidgetGallery::OnNavigatedNext() {
  // Wraps round: with 4 tabs, the one after id 3 is 0. The check for an empty list also keeps the
  // modulo from dividing by zero.
  if (tabs && !tabs->menus.empty()) tabs->ShowMenu((tabs->activeMenuId() + 1) % static_cast<int>(tabs->menus.size()));
  return NavStatus::None;
}

NavStatus WidgetGallery::OnNavigatedBack() {
  // Only a yes in the dialog quits; the navigation itself returns None either way.
  DialogBox::Show("Do you want to leave the widget gallery?", DialogButton::YesNo, [](bool yes) {
    Say(std::string("dialog answered ") + (yes ? "yes" : "no"));
    if (yes) Engine::current->Quit();
  });
  Say("dialog shown");
  return NavStatus::None;
}

// Logs the midpoint of corners 0 and 2 in whole units: (100, 40) and (300, 80) give "200 60". A
// null part is skipped, so callers can pass the result of a lookup directly.
void WidgetGallery::Target(const std::string& name, const Component* c) {
  if (!c) return;
  Vector3 corners[4];
  RectTransform::Of(c->object()).GetWorldCorners(corners);
  Vector2 mid = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
  Say("target " + name + " " + std::to_string(std::lround(mid.x)) + " " + std::to_string(std::lround(mid.y)));
}

void WidgetGallery::LogTargets() {
  if (table && table->rows.size() > 1) Target("row_1", table->rows[1]);
  if (matchLength) Target("length_next", UI::FindRect(matchLength, "btn_next"));
  if (tabs)
    for (size_t i = 0; i < tabs->buttons.size(); ++i) Target("tab_" + std::to_string(i), tabs->buttons[i]);
  if (Navbar::current) {
    Target("back", Navbar::current->backButton());
    Target("next", Navbar::current->nextButton());
  }
  Say("ready");
}

// Covers parts that belong to a single tab, so they are reported when that tab is up rather than
// with the general ones.
void WidgetGallery::LogTabTargets() {
  if (_tab == "Player" && viewer) Target("viewer", viewer->rectTransform);
  if (_tab == "Kit" && picker) Target("palette", picker->palette());
  if (_tab == "Kit")
    for (DraggableObj* piece : pieces) Target("piece_" + piece->id, piece->rectTransform);
  Say("tab ready " + _tab);
}

void WidgetGallery::WatchDialog() {
  bool showing = DialogBox::isShowing();
  // The count rises only while a dialog shows, so this is true on its second frame, once per
  // showing. The reset below lets the next dialog be reported too.
  if (showing && _dialogFrames++ == 1 && DialogBox::current) {
    Target("dialog_yes", DialogBox::current->okButton());
    Target("dialog_no", DialogBox::current->cancelButton());
    Say("dialog ready");
  }
  if (!showing) _dialogFrames = 0;
}

void WidgetGallery::WatchTabs() {
  if (!tabs || !tabs->activeMenu || !tabs->activeMenu->isShowing()) return;
  std::string tab = tabs->activeMenu->menuName;
  if (tab == _tab) return;
  // Must come before _tab is overwritten, as it asks which tab is being left.
  if (_tab == "Player" && viewer) viewer->DestroyModel();
  _tab = tab;
  // Restarts the count in OnFrame: it is compared as 0 later in this same frame and as 1 in the
  // next, which is when the tab's targets are logged.
  _tabFrames = 0;
  Say("tab " + tab);
  if (tab == "Player") ShowPlayer();
}

void WidgetGallery::WatchModel() {
  ModelPlayer* m = viewer ? viewer->model() : nullptr;
  if (!m || _turnLogged) return;
  float heading = m->transform().localEulerAngles().y;
  // The remainder takes the short way round the circle: from 359 to 1 degree is a turn of 2, not
  // 358. Less than 1 degree is no turn.
  if (std::abs(std::remainder(heading - _heading, 360.0f)) < 1) return;
  _turnLogged = true;
  Say("model turned");
}

void WidgetGallery::WatchPicker() {
  if (!picker) return;
  // Waits for release, so a drag through many colours logs just the last one.
  if (picker->pressed() || !_picked) return;
  _picked = false;
  Say("colour " + Hex(picker->color));
}

void WidgetGallery::WatchScroll() {
  // Nothing is logged while a button or finger is down, so a drag does not fill the log with
  // positions in between.
  if (!table || Input::GetMouseButton(0) || Input::touchCount() > 0) return;
  float at = table->GetScrollPos();
  if (std::abs(at - _scrolledTo) < 0.5f) return;
  _scrolledTo = at;
  Say("list at " + std::to_string(std::lround(at)));
}

void WidgetGallery::OnFrame() {
  if (!_open) {
    // The start-up overlay goes first, and the screen needs one frame laid out to say where
    // its parts are.
    if (LoadingScreen::isLoading()) return;
    Open();
    return;
  }
  // Places are told a frame after their part is first laid out.
  if (_frames++ == 1) LogTargets();
  // Has to run before the tab count is tested, because a change of tab resets that count.
  WatchTabs();
  if (_tabFrames++ == 1) LogTabTargets();
  WatchDialog();
  WatchScroll();
  WatchModel();
  WatchPicker();
}
