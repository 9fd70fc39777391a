/*
 * Builds line-ups by taking a formation's board slots in field-position order and giving each one
 * a player not used yet. GetPoints turns the table ids into slots, MakeSquad and GetUserSquad pair
 * them with players through FindBestPlayer, and each pair gets its own PlayerTactics.
 * ReplaceUnfitPlayers then changes players within such a squad, and GetLineUpName reads its slots
 * back into a name. The edition check is shared state: it selects the slot table and the side size
 * that a stored line-up must have, so it has to be set before squads are built.
 */
#include "data/Formation.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "platform/Log.h"

bool (*Formation::_isShootoutEdition)() = nullptr;

namespace {
constexpr std::size_t kSideSize = 11;
constexpr std::size_t kShootoutSideSize = 8;

// The board's slot ids of each formation, in field-position order.
constexpr std::array<std::array<int, kSideSize>, Formation::typeCount> kPointIds = {{
    {1, 3, 5, 2, 6, 11, 13, 10, 14, 21, 19},  // _4_4_2
    {1, 4, 2, 6, 7, 9, 12, 10, 14, 19, 21},   // _3_2_3_2
    {1, 3, 5, 2, 6, 8, 10, 14, 16, 21, 19},   // _4_1_3_2
    {1, 3, 5, 2, 6, 8, 11, 13, 18, 22, 20},   // _4_1_2_3
    {1, 3, 5, 2, 6, 8, 10, 14, 15, 17, 20},   // _4_1_4_1
}};
constexpr std::array<int, kShootoutSideSize> kShootoutPointIds = {1, 3, 5, 8, 16, 20, 21, 19};
// Indexed by the FormationType value, like the slot table above, so both must keep the order of
// the enumeration: value 2 is _4_1_3_2 in each.
constexpr std::array<const char*, Formation::typeCount> kTypeNames = {"_4_4_2", "_3_2_3_2", "_4_1_3_2", "_4_1_2_3",
                                                                      "_4_1_4_1"};

// Compares objects, not ids: another copy of the same player does not count as contained.
bool Contains(const List<Ref<PlayerData>>& players, const PlayerData* player) {
  return std::any_of(players.begin(), players.end(), [&](const Ref<PlayerData>& p) { return p.get() == player; });
}

// The stable sort leaves entries that compare equal in the order they were added.
void SortByFieldPos(List<PlayerSquadInfo>& squad) {
  std::stable_sort(squad.begin(), squad.end(),
                   [](const PlayerSquadInfo& a, const PlayerSquadInfo& b) { return a.CompareTo(b) < 0; });
}

bool IsShootoutEdition(bool (*check)()) { return check && check(); }
}  // namespace

void Formation::SetEditionCheck(bool (*isShootoutEdition)()) { _isShootoutEdition = isShootoutEdition; }

std::string Formation::GetName(FormationType formation) {
  // A negative value becomes a huge index here, so the single bound check rejects values on both
  // sides of the range.
  auto index = static_cast<std::size_t>(formation);
  if (index >= kTypeNames.size()) return "";
  std::string raw = kTypeNames[index];
  std::string name;
  // Starts at 1 to skip the leading underscore; each later one becomes a separator, so "_4_4_2"
  // gives "4 - 4 - 2".
  for (std::size_t i = 1; i < raw.size(); ++i) name += raw[i] == '_' ? std::string(" - ") : std::string(1, raw[i]);
  return name;
}

List<Ref<TacticalPoint>> Formation::GetPoints(FormationType formation) {
  auto index = static_cast<std::size_t>(formation);
  if (index >= kPointIds.size()) return {};
  std::span<const int> ids = kPointIds[index];
  // The formation is checked before this, so an invalid value gives no slots in the shootout
  // edition either.
  if (IsShootoutEdition(_isShootoutEdition)) ids = kShootoutPointIds;
  TacticalPoint::EnsureBoard();
  List<Ref<TacticalPoint>> points;
  for (int id : ids)
    if (Ref<TacticalPoint> point = TacticalPoint::FindTacticalPoint(id)) points.push_back(point);
  std::stable_sort(points.begin(), points.end(),
                   [](const Ref<TacticalPoint>& a, const Ref<TacticalPoint>& b) { return a->CompareTo(*b) < 0; });
  return points;
}

Ref<PlayerData> Formation::FindBestPlayer(const List<Ref<PlayerData>>& players, const List<Ref<PlayerData>>& excluding,
                                          const TacticalPoint& point) {
  List<Ref<PlayerData>> candidates;
  for (const Ref<PlayerData>& p : players)
    if (p && !Contains(excluding, p.get())) candidates.push_back(p);
  if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
  bool forward = point.mainPos == MainPos::FW;
  // Sorting first lets each test below simply take the first match as the best one. Players that
  // compare equal stay in list order.
  std::stable_sort(candidates.begin(), candidates.end(), [&](const Ref<PlayerData>& a, const Ref<PlayerData>& b) {
    return (forward ? a->CompareToPrice(*b) : a->CompareToPosAndPrice(*b)) < 0;
  });
  auto first = [&](auto test) -> Ref<PlayerData> {
    auto it = std::find_if(candidates.begin(), candidates.end(), [&](const Ref<PlayerData>& p) { return test(*p); });
    return it == candidates.end() ? nullptr : *it;
  };
  Ref<PlayerData> best;
  if (forward) {
    best = first([](const PlayerData& p) { return p.mainPos == MainPos::FW; });
    if (!best) best = first([](const PlayerData& p) { return p.fieldPos == FieldPos::AM; });
  } else {
    best = first([&](const PlayerData& p) { return p.fieldPos == point.fieldPos; });
    if (!best) best = first([&](const PlayerData& p) { return p.mainPos == point.mainPos; });
  }
  // The last resort for either kind of slot. A goalkeeper's slot ends here too when no goalkeeper
  // is among the candidates, and then gets an outfield player.
  if (!best) best = first([](const PlayerData& p) { return !p.isGoalkeeper(); });
  return best;
}

List<PlayerSquadInfo> Formation::MakeSquad(const List<Ref<PlayerData>>& players, FormationType formation) {
  List<PlayerSquadInfo> squad;
  List<Ref<PlayerData>> chosen;
  for (const Ref<TacticalPoint>& point : GetPoints(formation)) {
    Ref<PlayerData> best = FindBestPlayer(players, chosen, *point);
    if (!best) continue;
    // Choices are greedy: a player taken for an early slot is gone for the later ones, even if he
    // would suit them better.
    chosen.push_back(best);
    squad.push_back({best, PlayerTactics::Create(*best, *point)});
  }
  SortByFieldPos(squad);
  return squad;
}

List<PlayerSquadInfo> Formation::GetUserSquad() {
  const Ref<TeamData>& team = User::team;
  if (!team) return {};
  TacticalPoint::EnsureBoard();
  const Ref<TeamTactics>& tactics = TeamTactics::data;
  std::size_t sideSize = IsShootoutEdition(_isShootoutEdition) ? kShootoutSideSize : kSideSize;
  // A stored line-up counts only for this team and at full size, 11 slots or 8 in the shootout
  // edition. A stored side of 11 therefore falls back to the default there, and GetPoints then
  // supplies the eight shootout slots despite the _4_4_2 argument.
  if (!tactics || tactics->teamId != team->id || tactics->tacticalPoints.size() != sideSize)
    return MakeSquad(team->players, FormationType::_4_4_2);
  List<PlayerSquadInfo> squad;
  List<Ref<PlayerData>> placed;
  for (const TacticalPointData& entry : tactics->tacticalPoints) {
    Ref<TacticalPoint> point = TacticalPoint::FindTacticalPoint(entry.id);
    if (!point) continue;
    Ref<PlayerData> player = team->GetPlayer(entry.playerId);
    // A player stored twice keeps his first slot. Only players placed so far are excluded, so a
    // replacement may be one whose own stored slot comes later; that slot is then filled in the
    // same way.
    if (!player || Contains(placed, player.get())) player = FindBestPlayer(team->players, placed, *point);
    if (!player) continue;
    placed.push_back(player);
    squad.push_back({player, PlayerTactics::Create(*player, *point)});
  }
  SortByFieldPos(squad);
  return squad;
}

void Formation::ReplaceUnfitPlayers(List<PlayerSquadInfo>& squad, const List<Ref<PlayerData>>& players,
                                    const Ref<OrgData>& org) {
  List<Ref<PlayerData>> bench;
  for (const Ref<PlayerData>& p : players)
    if (p && std::none_of(squad.begin(), squad.end(), [&](const PlayerSquadInfo& e) { return e.player == p; }))
      bench.push_back(p);
  std::stable_sort(bench.begin(), bench.end(),
                   [](const Ref<PlayerData>& a, const Ref<PlayerData>& b) { return a->CompareTo(*b) < 0; });
  for (PlayerSquadInfo& entry : squad) {
    // Slots without a player are passed over, not filled.
    if (!entry.player || entry.player->IsMatchFit(org)) continue;
    auto first = [&](auto test) {
      return std::find_if(bench.begin(), bench.end(), [&](const Ref<PlayerData>& p) { return p->IsMatchFit(org) && test(*p); });
    };
    auto in = first([&](const PlayerData& p) { return p.fieldPos == entry.tactics.fieldPos; });
    if (in == bench.end()) in = first([&](const PlayerData& p) { return p.mainPos == entry.tactics.mainPos; });
    if (in == bench.end()) in = first([](const PlayerData& p) { return !p.isGoalkeeper(); });
    if (in == bench.end()) continue;
    // The unfit player takes his replacement's place on the bench. The fitness test in first keeps
    // him from being picked for a later slot, and the replacement, now off the bench, cannot be
    // used twice.
    std::swap(entry.player, *in);
    // He plays the slot at his own rating there.
    if (Ref<TacticalPoint> point = TacticalPoint::FindTacticalPoint(entry.tactics.id)) {
      PlayerTactics tactics = PlayerTactics::Create(*entry.player, *point);
      // Only the rating is taken over. The slot's id and positions stay, so the squad needs no new
      // sort.
      entry.tactics.ovr = tactics.ovr;
    } else {
      entry.tactics.ovr = entry.player->ovr;
    }
  }
}

// Four defenders, one DM, a CM, an LM, an RM, one AM and one forward give d 4, dm 1, m 3, am 1, f
// 1, so the lines are 4, 1, 3 + 1 and 1: "4 - 1 - 4 - 1". Without a DM, two CMs, three AMs and one
// forward give "4 - 2 - 3 - 1".
std::string Formation::GetLineUpName(const List<PlayerSquadInfo>& squad) {
  auto count = [&](std::initializer_list<FieldPos> positions) {
    return static_cast<int>(std::count_if(squad.begin(), squad.end(), [&](const PlayerSquadInfo& e) {
      return std::find(positions.begin(), positions.end(), e.tactics.fieldPos) != positions.end();
    }));
  };
  using F = FieldPos;
  int d = count({F::CB, F::LB, F::RB}), dm = count({F::DM}), cm = count({F::CM}), am = count({F::AM});
  // CMs are counted in m as well; cm on its own only helps to choose the layout below.
  int m = count({F::CM, F::LM, F::RM}), f = count({F::CF, F::LW, F::RW});
  List<int> lines;
  if (dm >= 1)
    lines = {d, dm, m + am, f};
  else if (cm >= 1 && am >= 1)
    lines = {d, m, am, f};
  else
    lines = {d, m + am, f};
  std::string name;
  // A line with nobody in it still appears, as 0.
  for (int n : lines) name += (name.empty() ? "" : " - ") + std::to_string(n);
  return name;
}

void Formation::PrintCurrentTacticalPoints() {
  std::string row;
  for (const PlayerSquadInfo& entry : GetUserSquad())
    row += (row.empty() ? "" : ", ") + std::to_string(entry.tactics.id);
  platform::Log::Info("Current tactical points:\n{ " + row + " }");
}
