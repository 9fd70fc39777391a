#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/GameData.h"
#include "data/GameInfo.h"
#include "data/OrgData.h"
#include "data/Region.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

// Careers and seasons: the competitions of a career (User.games) and of a friendly match, the
// teams' squads and ratings, the bookkeeping around every matchday, the group draw and the
// change of season. Competitions that could never end are refused with a CompetitionError
// when they are made.
class Competition {
 public:
  // What the career hub says once when a new season's squad refresh brought new players.
  static constexpr std::string_view squadUpdatedText = "Team squad has been updated!";

  // Creation.
  // A new career for the entry, whose organisation and team (with the squad chosen for it) are
  // set: a league career, or a national-team tournament career; every competition is saved.
  static void CreateGame(const Ref<GameInfo>& info);
  // Overall ratings from the team's strength, the costlier half rated higher, and all twelve
  // attributes of every player rated anew. Without resetOvrs ratings only rise; a player whose
  // attributes were never drawn gets them in any case.
  static void DefinePlayerAttributes(TeamData& team, bool resetOvrs);
  // The competitions of a league season: the league, for a club league of level 1 or 2 the
  // national cup, and the continental league ("SL" or "ML") that the joined teams enter with
  // the user's team.
  static void CreateLeagueGame(std::int32_t season, const std::string& regionalLeague,
                               const List<Ref<TeamData>>& regionalJoinedTeams);
  // A national-team tournament career: the play-off, then the championship.
  static void CreateTournamentGame();
  // Makes the play-off of a new tournament career, or after a finished national league with
  // the user in the top four the regional championship, or after a won play-off final the
  // tournament itself; each is saved.
  static void InitializeTournament();
  // The unsaved one-match competition of a quick or friendly match, the user's team at home.
  static Ref<GameData> CreateFriendlyGame(const Ref<TeamData>& userTeam, const Ref<TeamData>& rivalTeam,
                                          bool createUserPlayers);

  // A new competition of the career in play, appended to User.games; the user's team and every
  // team without players get their statistics entries and squads for it.
  static Ref<GameData> CreateGameData(std::int32_t id, const Ref<OrgData>& org, const List<Ref<TeamData>>& teams);
  // A zeroed statistics entry for org on every player of the team who has none.
  static void AddPlayerStats(TeamData& team, const OrgData& org);
  // A 16-player squad (at most 2 goalkeepers) for every team but the user's that has none.
  static void CreatePlayers(GameData& game);
  static Ref<GameData> CreateLeague();
  static void StartLeague(std::int32_t season);
  static Ref<GameData> CreateCup();
  static void StartCup();
  static Ref<GameData> CreateRegionalClubLeague(const std::string& league, const List<Ref<TeamData>>& joinedTeams);
  static void StartPlayoffs();

  // Team choice.
  // Keeps the limit strongest, weakest first.
  static void ApplyTeamLimit(List<Ref<TeamData>>& teams, int limit);
  // Keeps limit teams drawn at random.
  static void ApplyRandomTeamLimit(List<Ref<TeamData>>& teams, int limit);
  // Puts team in place of its copy, or else of the weakest team.
  static void JoinTeam(List<Ref<TeamData>>& teams, const Ref<TeamData>& team);
  // count national teams of the region's weaker part (scope of them, at least count) drawn at
  // random, then the user's team.
  static List<Ref<TeamData>> GetNationalPlayoffTeams(const Ref<TeamData>& userTeam, Region region, float scope,
                                                     int count);
  // The strongest national teams of the organisation's region (for the world, 15 of Europe, 7
  // of America, 5 of Asia and 5 of Africa) but the excluded, with the user's team among them.
  static List<Ref<TeamData>> GetNationalTournamentTeams(const OrgData& org, const Ref<TeamData>& userTeam,
                                                        const List<Ref<TeamData>>& excludings);
  static List<Ref<TeamData>> GetBestNationalTeams(Region region, int limit, const List<Ref<TeamData>>& excludings);

  // Matchdays.
  // One matchday of countdowns: bans in org, injuries everywhere.
  static void UpdatePlayerStatus(const OrgData& org, TeamData& team);
  // Ratings rise (only ever) after every sixth match the team has played over the career.
  static void UpdatePlayerAttributes(TeamData& team);
  static void OnBeginMatches(GameData& game);
  // Closes the matchday (CloseWeek) and saves the competition.
  static void OnCompletedMatches(GameData& game);
  // The end of a matchday without the save: a league completes after its last week, a
  // tournament phase hands over to the next one or ends the user's run, and the week moves on.
  static void CloseWeek(GameData& game);
  static void UpdateLeagueRanks(GameData& game);
  // After the draw: statistics zeroed, the groups drawn with their fixtures, week 1 of the
  // group stage; saved.
  static void StartGroups(GameData& game);
  // The same without the save.
  static void DrawGroups(GameData& game);
  static void ResetPlayerStats(TeamData& team, const OrgData& org);

  // Season change.
  // The career's next season in org: the new season's competitions are made and saved before
  // the files of the old season go.
  static void StartNextSeason(const Ref<OrgData>& org, std::int32_t season, bool isRelegated,
                              const std::string& regionalLeague, const List<Ref<TeamData>>& regionalJoinedTeams);
  // The team's squad brought in line with the database: players who left go, new ones come
  // (squadUpdated), those who stay take over their looks and price.
  static void UpdateTeamSquad(TeamData& team);
  static void ClearPlayerStats(TeamData& team);

  // The user team's strength at the start of a league career, and its cap after a relegation:
  // 400 at level 1, 300 at level 2, else 200.
  static std::int32_t GetLevelStrength(std::int32_t level);
};
