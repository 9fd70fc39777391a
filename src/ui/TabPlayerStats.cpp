/*
 * Lists each side's footballers in a grid and shows the selected one's figures and heat map beside
 * it. OnStart connects row selection to ShowDetails; LoadTeam stores the Player pointer in each
 * row, and the selection handler reads it back. OnShow loads both sides once per visit and then
 * selects each grid's first row, so the details don't start empty. Both maps' points share
 * _heatPoints, and ClearMap tells them apart by their parent. OnExit empties grids and maps and
 * resets isDataLoaded.
 */
#include "ui/TabPlayerStats.h"

#include <algorithm>
#include <cstdio>

#include "data/players/Ability.h"
#include "data/players/PlayerPos.h"
#include "footballers/player/Player.h"
#include "foundation/color/ColorX.h"
#include "match/Game.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "ui/GridControl.h"
#include "ui/Icon.h"
#include "ui/KitImage.h"
#include "ui/MenuPause.h"
#include "ui/UI.h"

using namespace platform;

namespace {
std::string OneDecimal(float v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}
// Decides whether ratings are shown; without a pause menu it is false and they stay hidden.
bool AfterHalfTime() { return MenuPause::current && MenuPause::current->isHalfTime(); }
// Tests membership of the team's players list, as opposed to allPlayers, which the page lists. A
// footballer without a team counts as off the pitch.
bool OnPitch(const Player* p) {
  return p && p->team && std::find(p->team->players.begin(), p->team->players.end(), p) != p->team->players.end();
}
}  // namespace

void TabPlayerStats::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("heatPointTemplate", heatPointTemplate);
  r.Ref("homeStatsGrid", homeStatsGrid);
  r.Ref("homePlayersGrid", homePlayersGrid);
  r.Ref("awayStatsGrid", awayStatsGrid);
  r.Ref("awayPlayersGrid", awayPlayersGrid);
}

void TabPlayerStats::OnCreate() {
  Initialize();
  Hide();
}

void TabPlayerStats::OnStart() {
  if (heatPointTemplate) heatPointTemplate->object().SetActive(false);
  // The handler outlives this call, so it captures the area and the grid by value. The area is the
  // path prefix under which ShowDetails finds that side's widgets.
  auto wire = [this](GridControl* grid, std::string area, GridControl* stats) {
    if (!grid) return;
    grid->onRowSelected = [this, area, stats](RowControl* row) {
      // A row without a footballer leaves the details as they are.
      if (Player* const* p = row ? row->data.As<Player*>() : nullptr; p && *p) ShowDetails(**p, area, stats);
    };
  };
  wire(homePlayersGrid, "homePlayers/details", homeStatsGrid);
  wire(awayPlayersGrid, "awayPlayers/details", awayStatsGrid);
}

// ShowDetails reads three figures from each line without checking, so a line added here needs
// exactly three.
std::vector<std::vector<TabPlayerStats::Figure>> TabPlayerStats::DetailRows(const Player& player) {
  const PlayerMatchStats& m = player.stats;
  auto n = [](int v) { return std::to_string(v); };
  // The divisions turn seconds into minutes and metres into kilometres: 120 reads "2.0 min" and
  // 3000 reads "3.0 km". Paired figures put the successful ones first, so 3 shots on target out of
  // 7 read "3/7".
  return {
      {{"Drb. Time", OneDecimal(m.dribblingTime / 60) + " min"}, {"Saves", n(m.saves)}, {"Goals", n(m.goals)}},
      {{"Dist. Cov.", OneDecimal(m.distanceCovered / 1000) + " km"}, {"Tackles", n(m.tackles)}, {"Assists", n(m.assists)}},
      {{"Fouls", n(m.fouls)}, {"Losses", n(m.losses)}, {"Shots", n(m.onTarget) + "/" + n(m.shots)}},
      {{"Offsides", n(m.offsides)}, {"Crosses", n(m.crossesComp) + "/" + n(m.crosses)},
       {"Passes", n(m.passesComp) + "/" + n(m.passes)}},
  };
}

// World x runs along the pitch and becomes the map's vertical; z runs across and is negated. With
// a height of 210 the scale is 2, so x 10, z 5 lands at (-10, 20), and the same point with side 2
// at (10, -20). The origin is the centre spot.
Vector2 TabPlayerStats::MapPoint(Vector3 position, int side, float mapHeight) {
  if (side == 2) position = Vector3(-position.x, position.y, -position.z);
  float k = mapHeight / kPitchLength;
  return Vector2(-position.z * k, position.x * k);
}

void TabPlayerStats::OnShow() {
  if (MenuPause* pause = MenuPause::current) pause->ShowHeader(2);
  if (isDataLoaded) return;
  isDataLoaded = true;
  if (Team::homeTeam) LoadTeam(*Team::homeTeam, homePlayersGrid);
  if (Team::awayTeam) LoadTeam(*Team::awayTeam, awayPlayersGrid);
  // Selected only after both sides are loaded; the selection is what fills the details through the
  // handler set in OnStart.
  for (GridControl* g : {homePlayersGrid, awayPlayersGrid})
    if (g && !g->rows.empty()) g->SelectRow(0);
}

void TabPlayerStats::LoadTeam(Team& team, GridControl* grid) {
  if (!grid) return;
  grid->ClearRows();
  // A copy, so sorting the rows doesn't reorder the team's own list.
  std::vector<Player*> players = team.allPlayers;
  if (Game::isMatch() || Game::isAttackAndDefend()) {
    bool onPitchFirst = Game::isMatch();
    // In a match those on the pitch come first, so one there with fieldPos 9 precedes one off it
    // with fieldPos 2; within each group fieldPos decides. Attack and defend sorts by fieldPos
    // alone, and other modes keep the team's order.
    std::stable_sort(players.begin(), players.end(), [onPitchFirst](const Player* a, const Player* b) {
      if (onPitchFirst && OnPitch(a) != OnPitch(b)) return OnPitch(a);
      return a->tactics.fieldPos < b->tactics.fieldPos;
    });
  }
  bool rated = AfterHalfTime();
  for (Player* p : players) {
    if (!p) continue;
    const PlayerMatchStats& m = p->stats;
    bool captain = p->data() && p->data()->captain;
    RowValues values{{"name", p->name + (captain ? "  (C)" : "")},
                     {"rating", rated},
                     {"card", false},
                     {"injury", p->injury},
                     {"pos/value", PlayerPos::ToShortName(p->tactics.mainPos)},
                     {"passes", m.passes},
                     {"shots", m.shots},
                     {"assists", m.assists},
                     {"goals", m.goals},
                     {"ball", m.goals > 0},
                     {"subs", false}};
    if (rated) values["rating/value"] = OneDecimal(m.GetRating());
    // The row carries the footballer, which the selection handler needs to show his details.
    RowControl* row = grid->AddRow(values, UIItem(p));
    if (!row) continue;
    // A footballer off the pitch gets a neutral colour instead of his position's, except in attack
    // and defend, where that distinction isn't made.
    if (Image* pos = UI::FindImage(row, "pos"))
      pos->color = Game::isAttackAndDefend() || OnPitch(p) ? PlayerPos::GetColor(p->tactics.mainPos)
                                                           : ColorX::ToColor(kOffPitchColor);
    if (CardType card = m.GetCardStatus(); card != CardType::None) {
      UI::SetValue(row, "card", true);
      UI::SetValue(row, "card", Icon::GetCardIcon(card));
    }
    for (const SubstitutionInfo& sub : team.substitutions) {
      // Both directions count here. Each applied entry overwrites the last, so a footballer who
      // came on at 60 and went off in a later entry at 80 shows 80' with the going-off icon.
      bool out = sub.oldPlayer && sub.oldPlayer == p->data(), in = sub.newPlayer && sub.newPlayer == p->data();
      if (!sub.isApplied || !(out || in)) continue;
      UI::SetValue(row, "subs", true);
      UI::SetValue(row, "subs/minute", std::to_string(sub.minute) + "'");
      if (Icon::current) UI::SetValue(row, "subs", out ? Icon::current->subsOutIcon : Icon::current->subsInIcon);
    }
  }
}

void TabPlayerStats::ShowDetails(const Player& player, const std::string& area, GridControl* statsGrid) {
  UI::SetValue(this, area + "/name", player.name);
  UI::SetValue(this, area + "/pos/value", PlayerPos::ToShortName(player.tactics.mainPos));
  if (Image* pos = UI::FindImage(this, area + "/pos")) pos->color = PlayerPos::GetColor(player.tactics.mainPos);
  UI::SetValue(this, area + "/ovr/value", player.tactics.ovr);
  if (Image* ovr = UI::FindImage(this, area + "/ovr")) ovr->color = Ability::GetColor(player.tactics.ovr);
  UI::SetValue(this, area + "/injury/icon", Icon::GetInjuryIcon(player.injury, DefaultIcon::None));
  UI::SetValue(this, area + "/card/icon", Icon::GetCardIcon(player.stats.GetCardStatus(), DefaultIcon::None));
  if (Player* self = const_cast<Player*>(&player)) {
    Ref<Jersey> kit = self->GetJersey();
    KitImage::Show(this, area + "/photo", kit.get());
  }
  // Before half time a placeholder stands in for the rating, matching the rows, which hide theirs.
  UI::SetValue(this, area + "/rating/value", AfterHalfTime() ? OneDecimal(player.stats.GetRating()) : "--");
  if (statsGrid) {
    statsGrid->ClearRows();
    for (const std::vector<Figure>& line : DetailRows(player)) {
      RowValues values{{"c1/text", line[0].text}, {"c1/value", line[0].value}, {"c2/text", line[1].text},
                       {"c2/value", line[1].value}, {"c3/text", line[2].text}, {"c3/value", line[2].value}};
      statsGrid->AddRow(values);
    }
  }
  // Removes the previously selected footballer's points first, and only from this side's map. It
  // comes before the check below, so old points go even when new ones can't be drawn.
  ClearMap(area + "/hmap");
  RectTransform* map = UI::FindRect(this, area + "/hmap");
  if (!map || !heatPointTemplate) return;
  float height = map->rect().height;
  for (const HeatMapPoint& point : player.stats.heatPoints) {
    SceneObject* copy = Engine::current->Instantiate(heatPointTemplate->object(), &map->transform());
    auto* image = copy ? copy->GetComponent<Image>() : nullptr;
    if (!image) continue;
    // The template was switched off in OnStart, so the copy is switched on explicitly.
    copy->SetActive(true);
    // The scale comes from the map's current height, so the points fit whatever size the layout
    // gives it.
    if (auto* rt = copy->GetComponent<RectTransform>()) rt->SetAnchoredPosition(MapPoint(point.position, point.side, height));
    _heatPoints.emplace_back(image);
  }
}

void TabPlayerStats::ClearMap(const std::string& area) {
  RectTransform* map = UI::FindRect(this, area);
  // Destroys this map's points while dropping them from the shared list. Points already gone are
  // dropped too, and those under the other map stay. If the map can't be found, the parent test is
  // skipped and the points of both maps go.
  std::erase_if(_heatPoints, [&](Weak<Image>& w) {
    Image* image = w.get();
    if (!image) return true;
    if (map && image->transform().parent() != &map->transform()) return false;
    Engine::current->Destroy(image->object());
    return true;
  });
}

void TabPlayerStats::OnExit() {
  isDataLoaded = false;
  for (GridControl* g : {homeStatsGrid, homePlayersGrid, awayStatsGrid, awayPlayersGrid})
    if (g) g->ClearRows();
  ClearMap("homePlayers/details/hmap");
  ClearMap("awayPlayers/details/hmap");
}
