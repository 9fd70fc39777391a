#include "competitions/TeamSheet.h"

#include <algorithm>
#include <array>

#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "data/players/TacticalPoint.h"
#include "platform/Random.h"

namespace {
constexpr int kFormationCount = 5;
constexpr std::size_t kSlotCount = 11;
using F = FieldPos;
// The slots of the five formations, as the tactics board lays them out.
constexpr std::array<std::array<FieldPos, kSlotCount>, kFormationCount> kFormations = {{
    {F::GK, F::CB, F::CB, F::LB, F::RB, F::LM, F::CM, F::CM, F::RM, F::CF, F::CF},  // 4-4-2
    {F::GK, F::CB, F::CB, F::CB, F::DM, F::DM, F::LM, F::AM, F::RM, F::CF, F::CF},  // 3-2-3-2
    {F::GK, F::CB, F::CB, F::LB, F::RB, F::DM, F::LM, F::CM, F::RM, F::CF, F::CF},  // 4-1-3-2
    {F::GK, F::CB, F::CB, F::LB, F::RB, F::DM, F::CM, F::CM, F::LW, F::RW, F::CF},  // 4-1-2-3
    {F::GK, F::CB, F::CB, F::LB, F::RB, F::DM, F::LM, F::CM, F::CM, F::RM, F::CF},  // 4-1-4-1
}};
constexpr std::array<const char*, kFormationCount> kFormationNames = {"4 - 4 - 2", "3 - 2 - 3 - 2", "4 - 1 - 3 - 2",
                                                                      "4 - 1 - 2 - 3", "4 - 1 - 4 - 1"};

bool Contains(const List<Ref<PlayerData>>& players, const Ref<PlayerData>& player) {
  return std::find(players.begin(), players.end(), player) != players.end();
}

void SortBySlot(List<TeamSheet::Slot>& squad) {
  std::stable_sort(squad.begin(), squad.end(),
                   [](const TeamSheet::Slot& a, const TeamSheet::Slot& b) { return a.fieldPos < b.fieldPos; });
}

// The players who may play: the fit ones, or everyone when too few are fit to fill a side.
List<Ref<PlayerData>> Available(const TeamData& team, const Ref<OrgData>& org) {
  List<Ref<PlayerData>> fit;
  for (const Ref<PlayerData>& player : team.players)
    if (player && player->IsMatchFit(org)) fit.push_back(player);
  if (fit.size() >= kSlotCount) return fit;
  List<Ref<PlayerData>> all;
  for (const Ref<PlayerData>& player : team.players)
    if (player) all.push_back(player);
  return all;
}

// Unfit players of a saved line-up give their slots to the best fit players left.
void ReplaceUnfit(List<TeamSheet::Slot>& squad, const List<Ref<PlayerData>>& available) {
  List<Ref<PlayerData>> chosen;
  for (const TeamSheet::Slot& slot : squad) chosen.push_back(slot.player);
  for (TeamSheet::Slot& slot : squad) {
    if (Contains(available, slot.player)) continue;
    List<Ref<PlayerData>> bench;
    for (const Ref<PlayerData>& p : available)
      if (!Contains(chosen, p)) bench.push_back(p);
    if (Ref<PlayerData> best = TeamSheet::FindBestPlayer(bench, {}, slot.mainPos, slot.fieldPos)) {
      slot.player = best;
      chosen.push_back(best);
    }
  }
}
// The index of the best player not taken for a slot, -1 when there is none: see FindBestPlayer.
int BestIndex(const List<Ref<PlayerData>>& players, const List<char>& taken, MainPos slotMainPos,
              FieldPos slotFieldPos) {
  int only = -1, count = 0;
  for (std::size_t i = 0; i < players.size(); ++i)
    if (!taken[i] && ++count == 1) only = static_cast<int>(i);
  if (count <= 1) return only;
  // The first of the candidates, ordered by price (a forward's slot) or by position and price,
  // that passes the test; the earlier in the list among equals.
  bool forward = slotMainPos == MainPos::FW;
  auto before = [&](const PlayerData& a, const PlayerData& b) {
    return (forward ? a.CompareToPrice(b) : a.CompareToPosAndPrice(b)) < 0;
  };
  auto first = [&](auto test) {
    int best = -1;
    for (std::size_t i = 0; i < players.size(); ++i) {
      const PlayerData& p = *players[i];
      if (!taken[i] && test(p) && (best < 0 || before(p, *players[static_cast<std::size_t>(best)])))
        best = static_cast<int>(i);
    }
    return best;
  };
  int best;
  if (forward) {
    best = first([](const PlayerData& p) { return p.mainPos == MainPos::FW; });
    if (best < 0) best = first([](const PlayerData& p) { return p.fieldPos == FieldPos::AM; });
  } else {
    best = first([&](const PlayerData& p) { return p.fieldPos == slotFieldPos; });
    if (best < 0) best = first([&](const PlayerData& p) { return p.mainPos == slotMainPos; });
  }
  if (best < 0) best = first([](const PlayerData& p) { return !p.isGoalkeeper(); });
  return best;
}
}  // namespace

TeamSheet TeamSheet::Create(const Ref<TeamData>& team, const Ref<OrgData>& org) {
  TeamSheet sheet;
  sheet.team = team;
  if (!team) return sheet;
  sheet.strength = team->strength;
  List<Ref<PlayerData>> available = Available(*team, org);
  if (sheet.IsUserTeam()) {
    sheet.squad = MakeUserSquad(*team);
    ReplaceUnfit(sheet.squad, available);
  }
  if (sheet.squad.empty()) {
    int formation = platform::Random::Range(0, kFormationCount);
    sheet.formationName = GetFormationName(formation);
    sheet.squad = MakeSquad(available, formation);
  }
  return sheet;
}

List<TeamSheet::Slot> TeamSheet::MakeSquad(const List<Ref<PlayerData>>& players, int formation) {
  std::array<FieldPos, kSlotCount> slots = kFormations[static_cast<std::size_t>(formation)];
  std::stable_sort(slots.begin(), slots.end());
  List<Slot> squad;
  List<char> taken(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) taken[i] = !players[i];
  for (FieldPos pos : slots) {
    MainPos main = PlayerPos::GetMainPos(pos);
    int best = BestIndex(players, taken, main, pos);
    if (best < 0) continue;
    taken[static_cast<std::size_t>(best)] = 1;
    squad.push_back({players[static_cast<std::size_t>(best)], main, pos});
  }
  SortBySlot(squad);
  return squad;
}

List<TeamSheet::Slot> TeamSheet::MakeUserSquad(const TeamData& team) {
  List<Slot> squad;
  const Ref<TeamTactics>& tactics = TeamTactics::data;
  if (!tactics || tactics->teamId != team.id) return squad;
  for (const TacticalPointData& entry : tactics->tacticalPoints) {
    Ref<TacticalPoint> point = TacticalPoint::FindTacticalPoint(entry.id);
    Ref<PlayerData> player = team.GetPlayer(entry.playerId);
    if (point && player) squad.push_back({player, point->mainPos, point->fieldPos});
  }
  SortBySlot(squad);
  return squad;
}

Ref<PlayerData> TeamSheet::FindBestPlayer(const List<Ref<PlayerData>>& players, const List<Ref<PlayerData>>& excluding,
                                          MainPos slotMainPos, FieldPos slotFieldPos) {
  List<char> taken(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) taken[i] = !players[i] || Contains(excluding, players[i]);
  int best = BestIndex(players, taken, slotMainPos, slotFieldPos);
  return best < 0 ? nullptr : players[static_cast<std::size_t>(best)];
}

std::string TeamSheet::GetFormationName(int formation) {
  if (formation < 0 || formation >= kFormationCount) return "";
  return kFormationNames[static_cast<std::size_t>(formation)];
}

bool TeamSheet::IsUserTeam() const { return team && User::IsUserTeam(*team); }

List<Ref<PlayerData>> TeamSheet::GetPlayers(MainPos pos) const {
  List<Ref<PlayerData>> players;
  for (const Slot& slot : squad)
    if (slot.mainPos == pos) players.push_back(slot.player);
  return players;
}

Ref<PlayerData> TeamSheet::FindPlayer(std::int32_t playerId) const {
  for (const Slot& slot : squad)
    if (slot.player->id == playerId) return slot.player;
  return nullptr;
}
