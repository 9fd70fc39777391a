/*
 * Ranks the players of the competition open in MenuOrgs by a chosen statistic. OnStart lists the
 * statistics and hooks row selection; LoadPlayers gathers the players who have appeared and
 * selects a row, which leads through Row_OnSelected to LoadRanks. The hook must be in place before
 * that selection for the ranking to fill. _players is shared by the statistics and re-sorted for
 * the one selected, while _selRowIndex carries the user's choice over to the next load.
 */
#include "menus/MenuStats.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/App.h"
#include "data/GameData.h"
#include "data/OrgData.h"
#include "menus/MenuOrgs.h"
#include "platform/ContentReader.h"
#include "platform/Sprite.h"
#include "foundation/color/ColorX.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

using namespace platform;

MenuStats* MenuStats::current = nullptr;

namespace {
std::string Upper(std::string s) {
  // The character goes in as unsigned because toupper is undefined for negative values, which
  // plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
const Ref<GameData>& ActiveGame() {
  // A lasting empty Ref, so that a reference can be returned even when MenuOrgs is not there.
  static const Ref<GameData> none;
  return MenuOrgs::current ? MenuOrgs::current->activeGame() : none;
}
}  // namespace

void MenuStats::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Get("maxRank", maxRank);
  r.Ref("typeGrid", typeGrid);
  r.Ref("rankGrid", rankGrid);
  std::vector<std::string> paths;
  r.Get("icons", paths);
  // Emptied first, so that reading again does not append a second set and shift the indexes.
  icons.clear();
  for (const std::string& p : paths) icons.push_back(Sprite::LoadContent(p));
}

void MenuStats::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuStats::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuStats::OnStart() {
  LoadRankTypes();
  if (typeGrid) typeGrid->onRowSelected = [this](RowControl* row) { Row_OnSelected(row); };
}

std::vector<std::pair<StatsType, std::string>> MenuStats::RankTypes() {
  if (App::isQDN()) return {{StatsType::Goal, "Top Scorers"}, {StatsType::Saves, "Saves"}};
  return {{StatsType::Goal, "Top Scorers"},
          {StatsType::Assist, "Most Assists"},
          {StatsType::Saves, "Saves"},
          {StatsType::YellowCard, "Yellow Cards"},
          {StatsType::RedCard, "Red Cards"}};
}

std::string MenuStats::HeaderText(StatsType type) {
  switch (type) {
    case StatsType::Goal: return "Goals";
    case StatsType::Assist: return "Assists";
    case StatsType::Saves: return "Saves";
    case StatsType::YellowCard: return "Y.Cards";
    case StatsType::RedCard: return "R.Cards";
  }
  return "";
}

int MenuStats::CountOf(const PlayerStats& s, StatsType type) {
  switch (type) {
    case StatsType::Goal: return s.goals;
    case StatsType::Assist: return s.assists;
    case StatsType::Saves: return s.saves;
    case StatsType::YellowCard: return s.ycards;
    case StatsType::RedCard: return s.rcards;
  }
  return 0;
}

// One decimal place: 7 goals in 10 matches give "0.7", and a zero divisor gives "0.0".
std::string MenuStats::GetRate(float value1, float value2) {
  float rate = value2 > 0 ? value1 / value2 : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(rate));
  return text;
}

void MenuStats::LoadRankTypes() {
  if (!typeGrid) return;
  typeGrid->ClearRows();
  for (const auto& [type, text] : RankTypes()) {
    RowValues values;
    // Icons are found by the statistic's enum number, not its place in the list, so the shorter
    // list still gets the right ones. A number past the icons leaves the row without one.
    auto i = static_cast<std::size_t>(type);
    if (i < icons.size()) values["icon"] = UIValue(icons[i]);
    values["text"] = UIValue(text);
    typeGrid->AddRow(values, UIItem(type));
  }
}

void MenuStats::OnShow() {
  if (!isDataLoaded) LoadPlayers();
}

void MenuStats::LoadPlayers() {
  const Ref<GameData>& game = ActiveGame();
  // Cleared before the game is checked, so without a game the list is empty and the no-data text
  // appears.
  _players.clear();
  if (game && game->org) {
    const OrgData& org = *game->org;
    std::string header;
    // The header depends on the game's id and, for id 3, on the letters in the competition's code.
    // Other combinations leave it empty.
    if (game->id == 3 && org.code.find("SL") != std::string::npos) header = "SL-STATS";
    else if (game->id == 3 && org.code.find("ML") != std::string::npos) header = "ML-STATS";
    else if (game->id == 2) header = "CUP-STATS";
    else if (game->id == 1) header = Upper(std::string(ToString(org.type))) + "-STATS";
    SetHeaderText(header);
    for (const Ref<TeamData>& team : game->teams)
      if (team)
        for (const Ref<PlayerData>& p : team->players)
          if (Ref<PlayerStats> s = p ? p->GetStats(org) : nullptr; s && s->apps > 0) _players.push_back(p);
  }
  if (typeGrid) {
    typeGrid->selRow = nullptr;
    // A remembered row past the end of the list falls back to the first.
    if (_selRowIndex >= static_cast<int>(typeGrid->rows.size())) _selRowIndex = 0;
    if (!typeGrid->rows.empty()) typeGrid->SelectRow(_selRowIndex);
  }
  isDataLoaded = true;
}

void MenuStats::Row_OnSelected(RowControl* row) {
  if (!row) return;
  _selRowIndex = row->index;
  const StatsType* type = row->data.As<StatsType>();
  // A row that carries no statistic is treated as goals.
  StatsType t = type ? *type : StatsType::Goal;
  SetHeader(t);
  if (!rankGrid) return;
  // Old rows are removed here too, since LoadRanks, which otherwise clears them, is not reached.
  if (_players.empty()) {
    rankGrid->SetText(kNoDataText);
    rankGrid->ClearRows();
    return;
  }
  rankGrid->SetText("");
  LoadRanks(t);
}

void MenuStats::SetHeader(StatsType type) { UI::SetValue(this, "rank/header/text3", HeaderText(type)); }

void MenuStats::LoadRanks(StatsType type) {
  const Ref<GameData>& game = ActiveGame();
  if (!rankGrid || !game || !game->org) return;
  const OrgData& org = *game->org;
  rankGrid->ClearRows();
  // Sorts the shared list in place. Being stable, it leaves players who compare equal in their
  // previous order, so ties on assists keep the goals order if goals were viewed just before.
  std::stable_sort(_players.begin(), _players.end(), [&](const Ref<PlayerData>& a, const Ref<PlayerData>& b) {
    return a->CompareToStats(*b, org, type) < 0;
  });
  // With maxRank 20 and 12 players, 12 rows are made.
  int n = std::min(maxRank, static_cast<int>(_players.size()));
  for (int i = 0; i < n; ++i) {
    const Ref<PlayerData>& p = _players[static_cast<std::size_t>(i)];
    Ref<PlayerStats> s = p->GetStats(org);
    if (!s) continue;
    Ref<TeamData> team = game->GetTeam(p->teamId);
    int count = CountOf(*s, type);
    RowValues values;
    // The number is the place in the sorted list, so players level on the statistic still get
    // consecutive ranks.
    values["rank"] = UIValue(std::to_string(i + 1) + ".");
    values["name"] = UIValue(p->GetName(true, false, kNameLength, false));
    values["apps"] = UIValue(s->apps);
    values["pos"] = UIValue(Upper(p->mainPosName()));
    values["age"] = UIValue("(" + p->country + ") " + std::to_string(p->age()));
    // The crown goes to the first row of the goals ranking alone.
    values["crown"] = UIValue(type == StatsType::Goal && i == 0);
    values["value"] = UIValue(count);
    values["rate"] = UIValue(GetRate(static_cast<float>(count), static_cast<float>(s->apps)));
    if (team) {
      values["t_logo"] = UIValue(team->logo());
      values["t_name"] = UIValue(team->byName());
    }
    RowControl* row = rankGrid->AddRow(values, UIItem(p));
    if (!row) continue;
    // Goalkeepers get green, others their team's first colour, or white when the team is not found
    // in the game.
    p->ApplyPhoto(*row, p->isGoalkeeper() ? Color(0, 1, 0, 1) : team ? team->color1() : Color::White());
    if (team && team->IsUserTeam()) UI::SetValue(row, "t_name", ColorX::ToColor(kUserTeamColor));
  }
  rankGrid->FadeEffect();
}
