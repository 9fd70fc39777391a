// Round trips of every record type with values the sample files do not hold: full lists,
// nulls inside lists, shared players, negative and non-ASCII values.
#include <gtest/gtest.h>

#include <string>

#include "data/GameData.h"
#include "data/GameInfoList.h"
#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/TeamDataList.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/players/PlayerDataList.h"
#include "foundation/Records.h"
#include "foundation/RecordTestSupport.h"
#include "support/TempDir.h"

namespace {

// Writes, reads and writes again: the second write must repeat the first, and the checker
// must read our file as our parser does. Returns the record read back.
template <class T>
Ref<T> RoundTrip(const T& record) {
  auto bytes = Records::Write(record);
  std::string error;
  auto read = Records::Read<T>(bytes, &error);
  EXPECT_TRUE(read) << error;
  // EXPECT_TRUE does not leave the function, so this return keeps the lines below from using a
  // null record. Callers assert on the result for the same reason.
  if (!read) return read;
  // Compares bytes and not members, so a field that is lost on reading shows up even if no caller
  // checks it, provided that its value was not the default.
  EXPECT_EQ(Records::Write(*read), bytes);
  TempDir dir;
  records_test::WriteFile(dir / "record", bytes);
  records_test::CheckerRun run = records_test::RunChecker(dir / "record");
  EXPECT_EQ(run.status, 0) << run.output;
  // The output is parsed as JSON only after a successful run, since a failed one prints an error
  // message instead.
  if (run.status == 0) {
    EXPECT_EQ(records_test::Tree(*RecordParser::Parse(bytes)), platform::Json::parse(run.output));
  }
  return read;
}

// Derives the values from i alone, so a test can work out what player i must hold. The remainders
// use different divisors, which keeps the fields from repeating in step with each other.
Ref<PlayerData> MakePlayer(int i) {
  auto player = std::make_shared<PlayerData>();
  player->ct_id = 100 + i % 20;
  player->nt_id = 900 + i % 7;
  player->birth = 1980 + i % 25;
  player->height = 165 + i % 35;
  player->price = 250000 * (i + 1);
  player->ovr = 40 + i % 60;
  player->num1 = i % 99 + 1;
  player->foot = static_cast<Foot>(i % 4);
  player->mainPos = static_cast<MainPos>(i % 5);
  player->fieldPos = static_cast<FieldPos>(i % 13);
  player->teamId = player->ct_id;
  player->captain = i % 11 == 0;
  player->injured = i % 9 == 0;
  player->recoveryTime = i % 9 == 0 ? 3 : 0;
  player->attributes = std::make_shared<PlayerAttributes>();
  player->attributes->speed = i % 100;
  player->attributes->aggression = 99 - i % 100;
  auto stats = std::make_shared<PlayerStats>();
  stats->orgId = 3;
  stats->goals = i % 30;
  stats->cardSuspension = CardType::Red;
  player->stats = {stats};
  auto boots = std::make_shared<PlayerAccessory>();
  boots->type = AccessoryType::Boots;
  boots->active = true;
  boots->color = {0.1f * (i % 10), 0.2f, 0.3f, 1};
  player->accessories = {boots};
  player->id = 1000 + i;
  player->region = Region::Europe;
  player->country = i % 2 ? "TR" : "EN";
  player->name1 = "Player " + std::to_string(i);
  // When i divides by 3 both names are the same text, such as "Player 3"; otherwise they differ,
  // as "Player 4" and "P. 4" do. Repeated and distinct strings are thus both written.
  player->name2 = i % 3 ? "P. " + std::to_string(i) : "Player " + std::to_string(i);
  return player;
}

Ref<TeamData> MakeTeam(int id, std::string name) {
  auto team = std::make_shared<TeamData>();
  team->id = id;
  team->region = Region::America;
  team->country = "BR";
  team->name1 = name;
  // The name is moved only after name1 has copied it; the other way round, name1 could end up
  // empty.
  team->name2 = std::move(name);
  team->type = TeamType::Club;
  team->strength = 950;
  team->org1_id = 3;
  team->j1_name = "stripes";
  team->j1_c1 = "FFFFFF";
  team->j1_c2 = "000000";
  team->j2_c4 = "FFFFFF";
  team->rank = 2;
  team->groupId = 4;
  team->isEliminated = true;
  return team;
}

}  // namespace

TEST(RecordTypes, SettingsRoundTrip) {
  GameSettings settings;
  settings.dataVersion = "1.5";
  // A negative number checks that the sign survives, although it makes no sense as a match time.
  settings.matchTime = -1;
  settings.shootoutCount = 10;
  settings.difficulty = Difficulty::Professional;
  settings.controlMode = ControlMode::AutomaticTouch;
  settings.viewMode = ViewMode::D2;
  settings.weather = Weather::Random;
  settings.replayMode = ReplayMode::Shots;
  settings.cameraType = CameraType::Vertical;
  settings.cameraHeights = {24, 30, 30, 42, 50};
  settings.joystickMode = JoystickMode::Fixed;
  settings.controls = {{"joystick", -50.5f, 3}, {"shoot", 86, 100}};
  settings.fpsLimit = 30;
  settings.showFps = true;
  settings.soundVolume = 0.5f;
  settings.effectSoundVolume = 0;
  auto read = RoundTrip(settings);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cameraHeights, settings.cameraHeights);
  EXPECT_EQ(read->controls, settings.controls);
  EXPECT_EQ(read->weather, Weather::Random);
  EXPECT_EQ(read->matchTime, -1);
}

TEST(RecordTypes, NamesRoundTripWithANullEntry) {
  NameDB names;
  names.dataVersion = "0.0";
  for (int i = 0; i < 5; ++i) {
    auto entry = std::make_shared<NameData>();
    entry->id = i;
    entry->type = static_cast<DataType>(i % 4);
    entry->name = "N\u00e4me " + std::to_string(i);
    names.names.push_back(entry);
  }
  // The gap lies in the middle, so a reader that dropped nulls would return 4 entries and shift
  // the last two.
  names.names[2] = nullptr;
  auto read = RoundTrip(names);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->names.size(), 5u);
  EXPECT_FALSE(read->names[2]);
  EXPECT_EQ(read->names[4]->name, "N\u00e4me 4");
  // Entry 3 has type 3 % 4 = 3, which is Player.
  EXPECT_EQ(read->names[3]->type, DataType::Player);
  // The same entries also have to work as a bare list, without the database around them.
  RoundTrip(names.names);
}

// Three hundred players fill a list of 512 slots, so 212 nulls follow them.
TEST(RecordTypes, ShippedListsRoundTrip) {
  PlayerDataList players;
  // The capacity grows by doubling: 256 slots are too few for 300 players, and the next step is
  // 512.
  for (int i = 0; i < 300; ++i) players.players.push_back(MakePlayer(i));
  auto readPlayers = RoundTrip(players);
  ASSERT_TRUE(readPlayers);
  ASSERT_EQ(readPlayers->players.size(), 300u);
  // Player 299 costs 250000 * (299 + 1) = 75,000,000.
  EXPECT_EQ(readPlayers->players[299]->price, 75000000);
  EXPECT_EQ(readPlayers->players[12]->fieldPos, FieldPos::CF);
  // Player 7 has a red value of 0.1f * 7, which rounds to the same float as 0.7f.
  EXPECT_EQ(readPlayers->players[7]->accessories[0]->color, ColorX(0.7f, 0.2f, 0.3f, 1));

  TeamDataList teams;
  teams.teams = {MakeTeam(7, "S\u00e3o Paulo"), MakeTeam(8, "Rio")};
  auto readTeams = RoundTrip(teams);
  ASSERT_TRUE(readTeams);
  EXPECT_EQ(readTeams->teams[0]->name2, "S\u00e3o Paulo");
  EXPECT_EQ(readTeams->teams[1]->j2_c4, "FFFFFF");
  EXPECT_TRUE(readTeams->teams[1]->isEliminated);

  OrgDataList orgs;
  auto org = std::make_shared<OrgData>();
  org->type = OrgType::Tournament;
  org->teamType = TeamType::National;
  org->code = "WOML";
  org->id = 5;
  orgs.orgs = {org, org};
  auto readOrgs = RoundTrip(orgs);
  ASSERT_TRUE(readOrgs);
  // Compares the pointers: one org listed twice must come back as one object, not as two equal
  // copies.
  EXPECT_EQ(readOrgs->orgs[0], readOrgs->orgs[1]);
  EXPECT_EQ(readOrgs->orgs[1]->code, "WOML");
}

// A career's competitions share one user team object; its players stay shared after a load.
TEST(RecordTypes, ACareerCompetitionRoundTripsWithItsSharedUserTeam) {
  auto user = MakeTeam(7, "North City");
  user->players = {MakePlayer(1), MakePlayer(2)};
  auto rival = MakeTeam(8, "East Rovers");
  // The rival lists a player of the user's team, so one player object is reached through two
  // different teams.
  rival->players = {MakePlayer(3), user->players[0]};

  GameData game;
  game.dataVersion = "1.2";
  game.gameId = "0123456789ab";
  game.id = 3;
  game.phase = Phase::RoundOf16;
  game.isEliminated = true;
  game.xp = SafeInt(-5, 9999, -10000);
  game.org = std::make_shared<OrgData>();
  game.org->name2 = "Continental";
  game.teams = {user, rival, user};
  auto match = std::make_shared<MatchData>();
  match->num = 4;
  match->phase = Phase::RoundOf16;
  match->mode = GameMode::Penalties;
  match->team1Id = 7;
  match->team2Id = 8;
  match->stats1 = std::make_shared<TeamMatchStats>();
  match->stats1->goals = {std::make_shared<GoalInfo>(GoalInfo{70, 12, GoalAction::OwnGoal})};
  // Both sides point to one statistics object, which the read must keep as one.
  match->stats2 = match->stats1;
  game.matches = {match};

  auto read = RoundTrip(game);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->xp, SafeInt(-5, 9999, -10000));
  // These three comparisons are on pointers, so they fail if the reader makes a copy for each
  // reference. A change made through one team after a load would then be missing in the other.
  EXPECT_EQ(read->teams[0], read->teams[2]);
  EXPECT_EQ(read->teams[1]->players[1], read->teams[0]->players[0]);
  EXPECT_EQ(read->matches[0]->stats1, read->matches[0]->stats2);
  EXPECT_EQ(read->matches[0]->stats1->goals[0]->action, GoalAction::OwnGoal);
  EXPECT_EQ(read->matches[0]->mode, GameMode::Penalties);

  GameInfoList list;
  list.uid = "uid";
  auto info = std::make_shared<GameInfo>();
  info->gameId = game.gameId;
  info->phase = Phase::Final;
  info->teamStrength = 950;
  info->isCompleted = true;
  list.games = {info};
  auto readList = RoundTrip(list);
  ASSERT_TRUE(readList);
  EXPECT_EQ(readList->games[0]->phase, Phase::Final);
  EXPECT_TRUE(readList->games[0]->isCompleted);
}

TEST(RecordTypes, ProfileAndTacticsRoundTrip) {
  TeamProfile profile;
  profile.dataVersion = "1.0";
  profile.teamId = 7;
  profile.homeJerseyId = 3;
  for (int i = 1; i <= 6; ++i) {
    auto kit = std::make_shared<Jersey>();
    kit->teamId = 7;
    kit->id = i;
    // Kits 1 to 3 are for players and 4 to 6 for goalkeepers. The list counts from 0, so
    // jerseys[5] is kit 6.
    kit->type = i > 3 ? JerseyType::Goalkeeper : JerseyType::Player;
    kit->isUserData = i == 2;
    kit->showFrontNum = true;
    kit->maskName = i > 3 ? "gk_plain" : "hoops";
    kit->numColor = {0.9f, 0.9f, 0.9f, 1};
    kit->colors = {{0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, {0.5f, 0, 0, 1}, {0, 0, 0.5f, 1}};
    kit->maskColors = kit->colors;
    // The mask colours start as a copy and then differ in the first entry, so a reader that mixed
    // up the two lists would be noticed.
    kit->maskColors[0] = {0, 1, 0, 1};
    profile.jerseys.push_back(kit);
  }
  auto read = RoundTrip(profile);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->jerseys.size(), 6u);
  EXPECT_EQ(read->jerseys[5]->type, JerseyType::Goalkeeper);
  EXPECT_TRUE(read->jerseys[1]->isUserData);
  EXPECT_EQ(read->jerseys[0]->maskColors[0], ColorX(0, 1, 0, 1));
  EXPECT_EQ(read->jerseys[0]->colors[2], ColorX(0.5f, 0, 0, 1));

  TeamTactics tactics;
  tactics.teamId = 7;
  // Coordinates outside 0 to 1, here -1 and 2.5, must pass through unchanged: the record layer
  // does not clamp them.
  tactics.defensivePos = {{"def", MainPos::DF, -1, 2.5f}, {"mid", MainPos::MF, 0, 0}, {"fwd", MainPos::FW, 1, 1}};
  for (int i = 0; i < 11; ++i) tactics.tacticalPoints.push_back({i, 70 + i});
  auto readTactics = RoundTrip(tactics);
  ASSERT_TRUE(readTactics);
  EXPECT_EQ(readTactics->defensivePos, tactics.defensivePos);
  EXPECT_EQ(readTactics->tacticalPoints, tactics.tacticalPoints);
  // This list was never filled, so it must come back empty and not borrow the defensive entries.
  EXPECT_TRUE(readTactics->offensivePos.empty());
}
