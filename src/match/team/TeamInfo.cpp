/*
 * Builds one side's team sheet from the slots TeamSheet fills, and picks the kits for a match.
 * Create sorts the squad first, because each entry's kick-off point depends on how many entries of
 * the same position stand before it. It only gathers kits; ChooseJerseys needs both sheets, since
 * the away kit depends on the home one and the goalkeeper kits on both. DefineCaptain and
 * MakeShootoutGameSquad work on a squad that is already filled.
 */
#include "match/team/TeamInfo.h"

#include <algorithm>
#include <limits>

#include "competitions/TeamSheet.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "foundation/color/ColorX.h"

using platform::Vector3;

namespace {
// No row sets both lateral and spacing: wide positions have a fixed offset to one side, while
// shared central ones spread evenly around the middle.
struct SlotPlace {
  float depth;    // metres from the own goal line
  float lateral;  // metres towards the goal's left; a central slot's centre
  float spacing;  // metres between slots of that position
};

SlotPlace PlaceOf(FieldPos pos) {
  switch (pos) {
    case FieldPos::GK: return {1.5f, 0, 0};
    case FieldPos::CB: return {13, 0, 12};
    case FieldPos::LB: return {16, 22, 0};
    case FieldPos::RB: return {16, -22, 0};
    case FieldPos::DM: return {22, 0, 14};
    case FieldPos::CM: return {29, 0, 14};
    case FieldPos::LM: return {31, 22, 0};
    case FieldPos::RM: return {31, -22, 0};
    case FieldPos::AM: return {35, 0, 14};
    case FieldPos::LW: return {39, 20, 0};
    case FieldPos::RW: return {39, -20, 0};
    case FieldPos::CF: return {42, 0, 12};
    case FieldPos::None: break;
  }
  // Reached for None: a midfield depth, with spacing so that several such slots do not share a
  // point.
  return {30, 0, 10};
}

// A goalkeeper kit should stand out from both outfield kits: the one whose nearer distance to
// them is largest; the earlier on ties.
Ref<Jersey> FarGkJersey(const List<Ref<Jersey>>& kits, platform::Color c1, platform::Color c2) {
  Ref<Jersey> best;
  // Starting below any real distance lets the first kit found win, so the result is null only when
  // the list holds no kit.
  float bestDistance = std::numeric_limits<float>::lowest();
  for (const Ref<Jersey>& kit : kits) {
    if (!kit) continue;
    platform::Color c = kit->firstColor();
    // The nearer outfield kit decides: distances of 0.2 and 0.9 score 0.2 and lose to 0.4 and 0.5,
    // which score 0.4.
    float d = std::min(ColorX::Distance(c, c1), ColorX::Distance(c, c2));
    if (d > bestDistance) best = kit, bestDistance = d;
  }
  return best;
}

Ref<Jersey> FirstKit(const List<Ref<Jersey>>& kits) {
  auto it = std::find_if(kits.begin(), kits.end(), [](const Ref<Jersey>& k) { return k != nullptr; });
  return it == kits.end() ? nullptr : *it;
}
}  // namespace

Vector3 TeamInfo::GetSlotPoint(FieldPos pos, int index, int count, Vector3 goalPosition, Vector3 goalForward,
                               Vector3 goalLeft) {
  SlotPlace place = PlaceOf(pos);
  // Centres the group on lateral: three CM slots get -14, 0 and 14, two CB slots -6 and 6, and a
  // lone slot no shift. The lowest index stands farthest to the goal's right.
  float offset = place.lateral + (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * place.spacing;
  Vector3 p = goalPosition + goalForward * place.depth + goalLeft * offset;
  return {p.x, 0, p.z};
}

Ref<TeamInfo> TeamInfo::Create(const Ref<TeamData>& team, const Ref<OrgData>& org, bool createJersey,
                               Vector3 goalPosition, Vector3 goalForward, Vector3 goalLeft) {
  if (!team) return nullptr;
  auto info = std::make_shared<TeamInfo>();
  info->strength = team->strength;
  TeamSheet sheet = TeamSheet::Create(team, org);
  info->formationName = sheet.formationName;
  for (const TeamSheet::Slot& slot : sheet.squad) {
    // An empty slot gets no entry, so the squad can be shorter than the sheet, and DefineCaptain
    // can use each entry's player without a check.
    if (!slot.player) continue;
    PlayerSquadInfo entry;
    entry.player = slot.player;
    entry.tactics.ovr = slot.player->ovr;
    entry.tactics.mainPos = slot.mainPos;
    entry.tactics.fieldPos = slot.fieldPos;
    info->squad.push_back(entry);
  }
  // Entries that compare equal keep the sheet's order, which then decides who stands where among
  // slots of one position.
  std::stable_sort(info->squad.begin(), info->squad.end(),
                   [](const PlayerSquadInfo& a, const PlayerSquadInfo& b) { return a.CompareTo(b) < 0; });
  for (PlayerSquadInfo& entry : info->squad) {
    FieldPos pos = entry.tactics.fieldPos;
    auto same = [&](const PlayerSquadInfo& e) { return e.tactics.fieldPos == pos; };
    int count = static_cast<int>(std::count_if(info->squad.begin(), info->squad.end(), same));
    // Counts from the first entry up to, but not including, this one, so the third CM gets index
    // 2. The loop must take entries by reference, or &entry would not point into the squad.
    int index = static_cast<int>(std::count_if(info->squad.data(), &entry, same));
    entry.tactics.rawPoint = GetSlotPoint(pos, index, count, goalPosition, goalForward, goalLeft);
  }
  info->defensivePos = TeamTactics::CreateDefaultPositioningData();
  info->offensivePos = TeamTactics::CreateDefaultPositioningData();
  // The user's own team keeps the captain flags its players already carry.
  if (!User::IsUserTeam(*team)) info->DefineCaptain();
  if (!createJersey) return info;
  // A user team whose profile is not loaded falls through to the stored one, like any other team.
  if (User::IsUserTeam(*team) && TeamProfile::data) {
    info->jerseys = TeamProfile::data->GetJerseys();
    info->gkJerseys = TeamProfile::data->GetGkJerseys();
  } else if (Ref<TeamProfile> profile = TeamProfile::LoadProfile(*team)) {
    for (const Ref<Jersey>& kit : profile->GetJerseys())
      if (kit->id < 3) info->jerseys.push_back(kit);
    info->gkJerseys = profile->GetGkJerseys();
  }
  // Each list falls back on its own, so a profile with outfield kits but no goalkeeper kits keeps
  // the former.
  if (info->jerseys.empty()) info->jerseys = team->CreateJerseys();
  if (info->gkJerseys.empty()) info->gkJerseys = team->CreateGkJerseys();
  return info;
}

void TeamInfo::ChooseJerseys(TeamInfo& home, TeamInfo& away) {
  home.jersey = FirstKit(home.jerseys);
  away.jersey = home.jersey ? Jersey::GetFarJersey(*home.jersey, away.jerseys) : FirstKit(away.jerseys);
  platform::Color c1 = home.jersey ? home.jersey->firstColor() : platform::Color{1, 1, 1, 1};
  // Without an away kit both colours are the same, and goalkeeper kits are compared with the home
  // colour alone.
  platform::Color c2 = away.jersey ? away.jersey->firstColor() : c1;
  home.gkJersey = FarGkJersey(home.gkJerseys, c1, c2);
  away.gkJersey = FarGkJersey(away.gkJerseys, c1, c2);
}

void TeamInfo::DefineCaptain() {
  Ref<PlayerData> oldest;
  for (PlayerSquadInfo& entry : squad) {
    // The flag sits on the player's record, not in the sheet, so an earlier captain in this squad
    // has to be cleared.
    entry.player->captain = false;
    if (!oldest || entry.player->age() > oldest->age()) oldest = entry.player;
  }
  if (oldest) oldest->captain = true;
}

void TeamInfo::MakeShootoutGameSquad(TeamInfo& sheet, const TeamData& team) {
  std::size_t size = sheet.squad.size();
  auto keeper = std::find_if(sheet.squad.begin(), sheet.squad.end(),
                             [](const PlayerSquadInfo& e) { return e.player && e.player->isGoalkeeper(); });
  List<Ref<PlayerData>> order;
  // Copied out now, because clearing the squad below invalidates the iterator.
  if (keeper != sheet.squad.end()) order.push_back(keeper->player);
  List<Ref<PlayerData>> outfield;
  for (const Ref<PlayerData>& p : team.players)
    if (p && !p->isGoalkeeper()) outfield.push_back(p);
  // A player without attributes counts as 0.
  auto finishing = [](const Ref<PlayerData>& p) { return p->attributes ? p->attributes->finishing : 0; };
  std::stable_sort(outfield.begin(), outfield.end(),
                   [&](const Ref<PlayerData>& a, const Ref<PlayerData>& b) { return finishing(a) > finishing(b); });
  order.insert(order.end(), outfield.begin(), outfield.end());
  // With 11 entries and a keeper, the 10 best finishers stay. With too few players the squad ends
  // up shorter.
  if (order.size() > size) order.resize(size);
  sheet.squad.clear();
  for (const Ref<PlayerData>& p : order) sheet.squad.push_back({p, PlayerTactics::Create(*p)});
}
