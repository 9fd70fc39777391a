/*
 * Shows the squad's split by position and, for the selected player, his details, fitness and a
 * short table of season figures. OnLoad resets the shared selection, fills the header, bar and
 * list, creates the model and then selects the first row. From there OnRowClick records the choice
 * in the statics and hands the player to ViewProfile, which draws all of his details. OnShow uses
 * the same statics to restore a selection or scroll offset that another page has changed
 * meanwhile.
 */
#include "menus/PagePlayerStats.h"

#include <algorithm>
#include <cctype>

#include "data/GameData.h"
#include "data/OrgData.h"
#include "data/User.h"
#include "data/players/Injury.h"
#include "data/players/PlayerStats.h"
#include "menus/MenuTeam.h"
#include "menus/PagePlayerAccessories.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Scrollbar.h"
#include "ui/GridControl.h"
#include "ui/Icon.h"
#include "ui/ModelRotatorHandler.h"
#include "ui/ModelViewer.h"
#include "ui/RowControl.h"
#include "ui/UI.h"
#include "footballers/ModelPlayer.h"

using namespace platform;

float PagePlayerStats::scrollPos = 0;
int PagePlayerStats::selRowIndex = 0;
Ref<PlayerData> PagePlayerStats::selPlayer;

namespace {
std::string Upper(std::string s) {
  // The cast to unsigned char is required: std::toupper is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// This array and the next are read with the same index, so their order must match: entry 1 is
// "def" here and MainPos::DF there.
constexpr const char* kPosPaths[4] = {"gk", "def", "mid", "fwd"};
constexpr MainPos kPositions[4] = {MainPos::GK, MainPos::DF, MainPos::MF, MainPos::FW};
}  // namespace

void PagePlayerStats::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("modelViewer", modelViewer);
  r.Ref("gridPlayers", gridPlayers);
  r.Ref("gridStats", gridStats);
}

const Component* PagePlayerStats::headerPart() const {
  // The cast gives both branches one common pointer type. Callers can look up their paths below
  // the result without caring whether a header exists.
  return header ? static_cast<const Component*>(header) : this;
}

void PagePlayerStats::OnCreate() {
  Initialize();
  Hide();
}

void PagePlayerStats::OnStart() {
  if (gridPlayers) gridPlayers->onRowClick = [this](RowControl* row) { OnRowClick(row); };
  if (gridPlayers && gridPlayers->scrollbar)
    gridPlayers->scrollbar->onValueChanged.AddListener([this](float) { OnScroll(); });
}

int PagePlayerStats::GetPlayerCount(MainPos pos) {
  if (!User::team) return 0;
  // Empty entries in the squad list are skipped rather than counted.
  return static_cast<int>(std::count_if(User::team->players.begin(), User::team->players.end(),
                                        [pos](const Ref<PlayerData>& p) { return p && p->mainPos == pos; }));
}

// Each segment gets the share of the width that its count has of the squad, and starts one gap
// after the previous one ends. With counts 3, 8, 8, 6, a squad of 25 and a width of 300, the
// widths are 36, 96, 96, 72 and the starts 0, 38, 136, 234.
std::array<PagePlayerStats::Segment, 4> PagePlayerStats::PosBarSegments(const std::array<int, 4>& counts,
                                                                        int squadSize, float width) {
  std::array<Segment, 4> segments{};
  float x = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    segments[i].x = x;
    // An empty squad gives zero widths instead of a division by zero.
    segments[i].width = squadSize > 0 ? width * static_cast<float>(counts[i]) / static_cast<float>(squadSize) : 0;
    // The gap is added even after a segment of width 0, so a position without players still moves
    // the next one along by kBarGap.
    x += segments[i].width + kBarGap;
  }
  return segments;
}

void PagePlayerStats::UpdatePosCounts() {
  const Ref<TeamData>& team = User::team;
  const Component* header = headerPart();
  if (!team) return;
  UI::SetValue(header, "logo", team->logo());
  UI::SetValue(header, "name", Upper(team->GetName(false, false, kTeamNameLength, false)));
  UI::SetValue(header, "size", "Squad Size : " + std::to_string(team->players.size()));
  UI::SetValue(header, "gk/count", GetPlayerCount(MainPos::GK));
  UI::SetValue(header, "def/count", GetPlayerCount(MainPos::DF));
  UI::SetValue(header, "mid/count", GetPlayerCount(MainPos::MF));
  UI::SetValue(header, "fwd/count", GetPlayerCount(MainPos::FW));
}

void PagePlayerStats::UpdatePosBar() {
  RectTransform* bar = UI::FindRect(headerPart(), "bar");
  if (!bar || !User::team) return;
  std::array<int, 4> counts{};
  for (int i = 0; i < 4; ++i) counts[static_cast<std::size_t>(i)] = GetPlayerCount(kPositions[i]);
  // Widths are worked out from the bar's current size, so the result holds only for the layout at
  // the time of the call.
  auto segments = PosBarSegments(counts, static_cast<int>(User::team->players.size()), bar->rect().width);
  for (int i = 0; i < 4; ++i) {
    RectTransform* seg = UI::FindRect(bar, kPosPaths[i]);
    if (!seg) continue;
    seg->SetSizeDelta(Vector2(segments[static_cast<std::size_t>(i)].width, bar->rect().height));
    UI::SetPosX(seg, segments[static_cast<std::size_t>(i)].x);
  }
}

void PagePlayerStats::LoadPlayers() { PlayerPages::FillSquad(gridPlayers, true, false); }

void PagePlayerStats::OnLoad() {
  // The selection is shared, so resetting it here also resets what the other player pages will
  // show. It has to happen before a row is selected below, or the new choice would be wiped.
  scrollPos = 0;
  selRowIndex = 0;
  selPlayer = nullptr;
  _selRow = nullptr;
  UpdatePosCounts();
  UpdatePosBar();
  LoadPlayers();
  // The model must exist before a row is selected, because ViewProfile passes the player and kit
  // only to a model that is already there.
  if (modelViewer) modelViewer->CreateModel("Idle", false, true);
  if (gridPlayers) gridPlayers->SelectRow(0);
}

void PagePlayerStats::OnExit() {
  if (gridPlayers) gridPlayers->ClearRows();
  // The rows are gone after ClearRows, so the pointer to the selected one is dropped too. The
  // shared statics are kept until the next OnLoad or Reset.
  _selRow = nullptr;
  if (modelViewer) modelViewer->DestroyModel();
}

void PagePlayerStats::OnShow() {
  if (header) header->object().SetActive(true);
  if (modelViewer) {
    modelViewer->SetVisibility(true);
    if (modelViewer->rectTransform) UI::SetPosX(modelViewer->rectTransform, kViewerX);
  }
  if (!gridPlayers) return;
  gridPlayers->SetScrollPos(scrollPos);
  RowControl* at = selRowIndex >= 0 && selRowIndex < static_cast<int>(gridPlayers->rows.size())
                       ? gridPlayers->rows[static_cast<std::size_t>(selRowIndex)]
                       : nullptr;
  // When the shared index still points to this page's own selected row, OnRowClick would return
  // early for it, so the profile is redrawn directly. Any other row goes through the grid's
  // selection.
  if (_selRow && _selRow == at && selPlayer) ViewProfile(selPlayer);
  else if (at) gridPlayers->SelectRow(at);
}

void PagePlayerStats::OnRowClick(RowControl* row) {
  if (!row || row == _selRow) return;
  _selRow = row;
  selRowIndex = row->index;
  selPlayer = PlayerPages::RowPlayer(row);
  ViewProfile(selPlayer);
}

void PagePlayerStats::OnScroll() {
  if (gridPlayers) scrollPos = gridPlayers->GetScrollPos();
}

void PagePlayerStats::OnDataChanged(UIMenu*) {
  PlayerPages::ReloadNames(gridPlayers);
  if (selPlayer) ViewProfile(selPlayer);
}

// The icon follows the card kind alone, while the text changes only when the player is suspended
// as well. A suspended player with a Red card and a suspensionTime of 2 gets "Red card suspension"
// and "Return in 2 matchday(s)". Null stats, no suspension or another card kind leave the text at
// kFitText.
PlayerPages::Info PagePlayerStats::GetSuspensionInfo(const PlayerStats* stats) {
  CardType card = stats ? stats->cardSuspension : CardType::None;
  PlayerPages::Info info{Icon::GetCardIcon(card, DefaultIcon::Ok), kFitText};
  if (!stats || !stats->suspended) return info;
  std::string time = std::to_string(stats->suspensionTime) + " matchday(s)";
  if (card == CardType::Yellow) info.text = "Yellow card suspension\nReturn in " + time;
  else if (card == CardType::SYellow || card == CardType::Red) info.text = "Red card suspension\nReturn in " + time;
  return info;
}

PlayerPages::Info PagePlayerStats::GetInjuryInfo(const PlayerData& player) {
  PlayerPages::Info info{Icon::GetInjuryIcon(player.injured, DefaultIcon::Ok), kFitText};
  // The injury type and recovery time are read only when the flag is set; with a recoveryTime of 3
  // the second line is "Fit in 3 week(s)".
  if (player.injured)
    info.text = Injury::GetName(player.injuryType) + "\nFit in " + std::to_string(player.recoveryTime) + " week(s)";
  return info;
}

// Puts each word of the competition's name on a line of its own in capitals, so "World Cup"
// becomes "WORLD" above "CUP". Leagues are shown by one fixed word instead of their name.
std::string PagePlayerStats::GetCompName(OrgData& org) {
  if (org.isLeague()) return "LEAGUE";
  std::string out, word;
  // The added space ends the last word, which would otherwise never reach the output.
  for (char c : org.name() + " ") {
    if (c == ' ') {
      // Runs of spaces produce empty words, which are skipped so that they leave no blank lines.
      if (!word.empty()) out += Upper(word) + "\n";
      word.clear();
    } else {
      word += c;
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string PagePlayerStats::PersonalInfo(PlayerData& p) {
  return "Age: " + std::to_string(p.age()) + "    |    Nationality: " + p.country +
         "    |    Height: " + std::to_string(p.height);
}

void PagePlayerStats::LoadStats(const PlayerData& player) {
  if (!gridStats) return;
  gridStats->ClearRows();
  gridStats->SetHeaderText("SEASON               APPS   GLS   AST   YC   RC");
  std::vector<RowControl*> rows;
  // The table is padded with blank rows first, so its row count stays the same however few games
  // the user has.
  for (int i = 0; i < kStatsRows; ++i) {
    RowValues empty{{"comp", ""}, {"apps", ""}, {"goals", ""}, {"assists", ""}, {"ycards", ""}, {"rcards", ""}};
    rows.push_back(gridStats->AddRow(empty));
  }
  std::size_t i = 0;
  for (const Ref<GameData>& game : User::games) {
    // Games beyond the last row are not shown: with kStatsRows at 3, a fourth valid game is left
    // out.
    if (i >= rows.size()) break;
    // The row index moves on only after a row is filled, so a game without a competition leaves no
    // blank line between two others.
    if (!game || !game->org || !rows[i]) continue;
    // A player without figures in this competition still gets its row, with zeros.
    Ref<PlayerStats> s = player.GetStats(*game->org);
    RowValues values{{"comp", GetCompName(*game->org)},
                     {"apps", s ? static_cast<int>(s->apps) : 0},
                     {"goals", s ? static_cast<int>(s->goals) : 0},
                     {"assists", s ? static_cast<int>(s->assists) : 0},
                     {"ycards", s ? static_cast<int>(s->ycards) : 0},
                     {"rcards", s ? static_cast<int>(s->rcards) : 0}};
    rows[i++]->SetValues(values);
  }
}

void PagePlayerStats::ViewProfile(const Ref<PlayerData>& p) {
  if (!p) return;
  PlayerPages::FillDetails(this, *p);
  UI::SetValue(this, "details/info/contract", kContractText);
  UI::SetValue(this, "details/info/info", PersonalInfo(*p));
  Ref<GameData> game = User::game1();
  // Suspension is taken from the first game's competition only, whereas the table in LoadStats
  // goes through all the user's games. Without that game or its competition the stats are null,
  // which GetSuspensionInfo accepts.
  Ref<PlayerStats> stats = game && game->org ? p->GetStats(*game->org) : nullptr;
  PlayerPages::Info suspension = GetSuspensionInfo(stats.get());
  UI::SetValue(this, "details/info/suspension/text", suspension.text);
  PlayerPages::SetIcon(this, "details/info/suspension/icon", suspension.icon);
  PlayerPages::Info injury = GetInjuryInfo(*p);
  UI::SetValue(this, "details/info/injury/text", injury.text);
  PlayerPages::SetIcon(this, "details/info/injury/icon", injury.icon);
  LoadStats(*p);
  if (modelViewer && modelViewer->model()) {
    modelViewer->FadeEffect();
    // Keepers and outfield players wear different kits, so the jersey is looked up by the player's
    // role each time.
    modelViewer->model()->SetData(User::team, p, PagePlayerAccessories::GetJersey(p->isGoalkeeper()));
  }
}
