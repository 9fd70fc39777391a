#include "competitions/Rank.h"

#include <algorithm>

namespace {
void Number(List<RankInfo>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int32_t>(i) + 1;
}

RankInfo* FindRow(List<RankInfo>& rows, std::int32_t teamId) {
  for (RankInfo& row : rows)
    if (row.team && row.team->id == teamId) return &row;
  return nullptr;
}

bool IsBigLeagueCountry(const std::string& country) {
  return country == "EN" || country == "ES" || country == "IT" || country == "DE";
}

RankTargets ClubLeagueTargets(const OrgData& org) {
  std::int32_t n = org.teamCount;
  switch (org.level) {
    case 3: return {3, 0, n};
    case 2: return {3, 0, n - 3};
    case 1:
      if (org.region != Region::Europe) return {4, 0, n - 3};
      if (IsBigLeagueCountry(org.country)) return {4, 6, n - 3};
      if (org.country == "FR") return {3, 6, n - 3};
      return {2, 5, n - 3};
    default: return {};
  }
}
}  // namespace

List<RankInfo> Rank::GetRanks(bool onlyPlayedMatches, const List<Ref<TeamData>>& teams,
                              std::span<const Ref<MatchData>> matches) {
  List<RankInfo> rows;
  rows.reserve(teams.size());
  bool anyMatch = false;
  for (const Ref<TeamData>& team : teams) rows.emplace_back(team);
  for (const Ref<MatchData>& match : matches) {
    if (!match || (onlyPlayedMatches && !match->played)) continue;
    anyMatch = true;
    int home = match->GetTeam1Score(), away = match->GetTeam2Score();
    if (RankInfo* row = FindRow(rows, match->team1Id)) row->AddMatch(home, away);
    if (RankInfo* row = FindRow(rows, match->team2Id)) row->AddMatch(away, home);
  }
  if (!anyMatch) return GetUnranks(teams);
  std::stable_sort(rows.begin(), rows.end(), [](const RankInfo& a, const RankInfo& b) { return a.CompareTo(b) < 0; });
  Number(rows);
  return rows;
}

List<RankInfo> Rank::GetRanks(bool onlyPlayedMatches, std::span<const Ref<MatchData>> matches) {
  return GetRanks(onlyPlayedMatches, FindTeams(matches), matches);
}

List<Ref<TeamData>> Rank::FindTeams(std::span<const Ref<MatchData>> matches) {
  List<Ref<TeamData>> teams;
  auto add = [&](const Ref<TeamData>& team) {
    if (team && std::find(teams.begin(), teams.end(), team) == teams.end()) teams.push_back(team);
  };
  for (const Ref<MatchData>& match : matches) {
    if (!match) continue;
    add(match->team1());
    add(match->team2());
  }
  return teams;
}

List<RankInfo> Rank::GetUnranks(const List<Ref<TeamData>>& teams) {
  List<RankInfo> rows;
  rows.reserve(teams.size());
  for (const Ref<TeamData>& team : teams) rows.emplace_back(team);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RankInfo& a, const RankInfo& b) { return a.CompareToName(b) < 0; });
  Number(rows);
  return rows;
}

RankTargets Rank::GetRankTargets(const OrgData& org) {
  if (org.isClubLeague()) return ClubLeagueTargets(org);
  if (org.isNationalLeague()) return {4, 0, org.teamCount};
  return {};
}
