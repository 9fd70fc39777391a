/*
 * Fills two panels of the pause screen with copies of one template, a copy per squad member, each
 * placed on a numbered slot. OnStart records the slot positions, and LoadTeam indexes them with
 * what LineUpSlots::Assign returns, so they have to be recorded before a team is loaded.
 * isDataLoaded lets OnShow build the entries once per visit; Reload and OnExit reset it. The
 * entries are held weakly in _players, and Clear destroys their objects before a rebuild.
 */
#include "ui/TabLineUps.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "data/players/Ability.h"
#include "footballers/player/Player.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "ui/Icon.h"
#include "ui/KitImage.h"
#include "ui/LineUpSlots.h"
#include "ui/MenuPause.h"
#include "ui/UI.h"

using namespace platform;

TabLineUps* TabLineUps::current = nullptr;

namespace {
std::string Upper(std::string s) {
  // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
  // can hold in non-ASCII text.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string OneDecimal(float v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

// Matches by the identity of the data object, not by name. Null means no footballer of the team
// carries it; LoadTeam then shows full stamina and no match figures.
Player* FindPlayer(const Team& team, const PlayerData* data) {
  for (Player* p : team.allPlayers)
    if (p && p->data().get() == data) return p;
  return nullptr;
}
}  // namespace

void TabLineUps::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("userPanel", userPanel);
  r.Ref("rivalPanel", rivalPanel);
  r.Ref("playerTemplate", playerTemplate);
}

void TabLineUps::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void TabLineUps::OnDestroy() {
  // A page created later may already have registered itself, so only this page's own registration
  // is withdrawn.
  if (current == this) current = nullptr;
}

void TabLineUps::OnStart() {
  if (playerTemplate) playerTemplate->object().SetActive(false);
  for (auto [panelRect, points] : {std::pair{userPanel, &_userPoints}, std::pair{rivalPanel, &_rivalPoints}}) {
    for (int i = 1; i <= kSlotCount; ++i) {
      RectTransform* slot = panelRect ? UI::FindRect(panelRect, "p" + std::to_string(i)) : nullptr;
      // A missing slot still takes a place, at (0, 0), so the index stays the slot number less
      // one: p7 is points[6].
      points->push_back(slot ? slot->anchoredPosition() : Vector2(0));
    }
  }
}

std::vector<RectTransform*> TabLineUps::entries() const {
  std::vector<RectTransform*> out;
  for (const auto& e : _players)
    if (e) out.push_back(e.get());
  return out;
}

void TabLineUps::Reload() {
  // Without the reset OnShow would return early. A page that is showing is rebuilt at once, a
  // hidden one on its next OnShow.
  isDataLoaded = false;
  if (isShowing()) OnShow();
}

void TabLineUps::OnShow() {
  if (MenuPause* pause = MenuPause::current) pause->ShowHeader(2);
  if (isDataLoaded) return;
  isDataLoaded = true;
  Team* user = Team::userTeam ? Team::userTeam : Team::homeTeam;
  Team* rival = user ? user->rivalTeam : nullptr;
  // With neither a user team nor a home team, both sides of the comparison are null and the away
  // team becomes the rival.
  if (!rival) rival = user == Team::homeTeam ? Team::awayTeam : Team::homeTeam;
  bool userHome = !user || user->isHomeTeam();
  if (userPanel) UI::SetPosX(userPanel, userHome ? -kPanelX : kPanelX);
  if (rivalPanel) UI::SetPosX(rivalPanel, userHome ? kPanelX : -kPanelX);
  Clear();
  if (user && userPanel) LoadTeam(*user, *userPanel, _userPoints, true);
  if (rival && rivalPanel) LoadTeam(*rival, *rivalPanel, _rivalPoints, false);
}

void TabLineUps::LoadTeam(Team& team, RectTransform& panelRect, const std::vector<Vector2>& points, bool user) {
  if (!team.info || !playerTemplate) return;
  UI::SetValue(&panelRect, "formation/text", team.info->formationName);
  std::vector<LineUpSlots::Entry> ids;
  // Squad entries without a player get an id too, so that slots[i] below belongs to squad[i].
  for (const PlayerSquadInfo& e : team.info->squad) ids.push_back({e.tactics.id, e.tactics.fieldPos});
  std::vector<int> slots = LineUpSlots::Assign(ids, static_cast<int>(points.size()));
  bool afterHalfTime = MenuPause::current && MenuPause::current->isHalfTime();
  for (size_t i = 0; i < team.info->squad.size(); ++i) {
    const PlayerSquadInfo& entry = team.info->squad[i];
    // A negative slot means the entry has no place on the panel.
    if (slots[i] < 0 || !entry.player) continue;
    SceneObject* copy = Engine::current->Instantiate(playerTemplate->object(), &panelRect.transform());
    auto* rt = copy ? copy->GetComponent<RectTransform>() : nullptr;
    if (!rt) continue;
    copy->SetActive(true);
    rt->SetAnchoredPosition(points[static_cast<size_t>(slots[i])]);
    _players.emplace_back(rt);
    PlayerData& data = *entry.player;
    bool gk = entry.tactics.mainPos == MainPos::GK;
    Ref<Jersey> kit = team.info->GetJersey(gk);
    KitImage::Show(rt, "photo", kit.get());
    // Cut before the mark is added, so a captain's long name still ends in (C): at most 12 + 4 =
    // 16 bytes.
    std::string name = Upper(data.shortName()).substr(0, kNameLength);
    if (data.captain) name += " (C)";
    UI::SetValue(rt, "name", name);
    UI::SetValue(rt, "gk", gk);
    // The badges start hidden because the code below only switches on those that apply.
    for (const char* hidden : {"subs", "goal", "card", "injury", "rating"}) UI::SetValue(rt, hidden, false);
    UI::SetValue(rt, "strength", user);
    for (const SubstitutionInfo& sub : team.substitutions) {
      // Marks the footballer who came on, and only once the substitution has been applied.
      if (sub.isApplied && sub.newPlayer.get() == &data) {
        UI::SetValue(rt, "subs", true);
        UI::SetValue(rt, "subs/minute", std::to_string(sub.minute) + "'");
      }
    }
    Player* p = FindPlayer(team, &data);
    int stamina = p ? p->strength() : 100;
    if (p) {
      const PlayerMatchStats& m = p->stats;
      UI::SetValue(rt, "injury", p->injury);
      UI::SetValue(rt, "goal", m.goals > 0);
      if (m.goals > 0) UI::SetValue(rt, "goal/value", m.goals);
      if (CardType card = m.GetCardStatus(); card != CardType::None) {
        UI::SetValue(rt, "card", true);
        UI::SetValue(rt, "card", Icon::GetCardIcon(card));
      }
      if (afterHalfTime) {
        UI::SetValue(rt, "rating", true);
        UI::SetValue(rt, "rating/value", OneDecimal(m.GetRating()));
      }
    }
    // The fill is a fraction: stamina 75 gives 0.75.
    UI::SetFillAmount(rt, "strength/fill", static_cast<float>(stamina) / 100);
    if (Image* fill = UI::FindImage(rt, "strength/fill")) fill->color = Ability::GetColor(stamina);
  }
}

void TabLineUps::Clear() {
  // Entries whose object is already gone read as null and are simply dropped.
  for (auto& e : _players)
    if (e) Engine::current->Destroy(e->object());
  _players.clear();
}

void TabLineUps::OnExit() {
  isDataLoaded = false;
  Clear();
}
