// The record types against real files written by another implementation of the format.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

using records_test::Sample;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One sample file and what it holds: reading it as its type, and writing that again.
struct SampleFile {
  std::string name;
  std::function<bool(const Bytes&)> loads;
  // Dereferences the result of the read, so the bytes must be ones that load; the byte-for-byte
  // test asserts loads before it calls this.
  std::function<Bytes(const Bytes&)> rewrite;
};

// Hides the record type behind two functions, so samples of different types fit in one vector and
// one loop can serve them all.
template <class T>
SampleFile Of(const std::string& name) {
  return {name, [](const Bytes& bytes) { return Records::Read<T>(bytes) != nullptr; },
          [](const Bytes& bytes) { return Records::Write(*Records::Read<T>(bytes)); }};
}

// The loops below run over this list, so a sample added here is covered by the rewrite, checker
// and truncation tests at once. Some tests pick out entries by name, so renaming "settings-1.4",
// "settings-stale-tail" or "0123456789ab_g1" means changing those tests too.
std::vector<SampleFile> SampleFiles() {
  return {
      Of<GameSettings>("settings"),
      Of<GameSettings>("settings-1.4"),
      Of<GameSettings>("settings-stale-tail"),
      Of<GameInfoList>("games"),
      Of<NameDB>("namedb.txt"),
      Of<List<Ref<NameData>>>("namedb-bare-list"),
      Of<NameDB>("ndb.bytes"),
      Of<OrgDataList>("orgs.bytes"),
      Of<TeamDataList>("teams.bytes"),
      Of<PlayerDataList>("players.bytes"),
      Of<TeamData>("0123456789ab_td"),
      Of<GameData>("0123456789ab_g1"),
      Of<TeamProfile>("profile_7"),
      Of<TeamTactics>("tactics_7"),
  };
}

// The bytes of a sample up to and with its message end.
Bytes Message(const std::string& name) {
  Bytes bytes = Sample(name);
  // This sample carries 4033 leftover bytes behind its message end. The number belongs to that one
  // file and must change if the file does.
  if (name == "settings-stale-tail") bytes.resize(bytes.size() - 4033);
  return bytes;
}

// A failed run is recorded as a test failure but does not stop the caller, which then gets a null
// Json to compare.
platform::Json CheckerTree(const std::string& path) {
  records_test::CheckerRun run = records_test::RunChecker(path);
  EXPECT_EQ(run.status, 0) << run.output;
  return run.status == 0 ? platform::Json::parse(run.output) : platform::Json();
}

// Every member of expected is in actual with the same value (actual may hold more members).
void ExpectContains(const platform::Json& actual, const platform::Json& expected, const std::string& where) {
  // Walks both trees together and extends the path in where, so a failure names its place, such as
  // settings.controls[2]. Objects may hold extra members, but arrays must match in length. A
  // failed ASSERT leaves just the current call; the callers go on with the remaining members.
  if (expected.is_object()) {
    ASSERT_TRUE(actual.is_object()) << where;
    for (auto& [key, value] : expected.items()) {
      ASSERT_TRUE(actual.contains(key)) << where << "." << key;
      ExpectContains(actual[key], value, where + "." + key);
    }
  } else if (expected.is_array()) {
    ASSERT_TRUE(actual.is_array() && actual.size() == expected.size()) << where;
    for (std::size_t i = 0; i < expected.size(); ++i) ExpectContains(actual[i], expected[i], where + "[" + std::to_string(i) + "]");
  } else {
    EXPECT_EQ(actual, expected) << where;
  }
}

}  // namespace

TEST(RecordSamples, EveryRewriteIsTheSampleByteForByte) {
  for (const auto& sample : SampleFiles()) {
    if (sample.name == "settings-1.4") continue;  // the current type has more members
    Bytes original = Sample(sample.name);
    ASSERT_TRUE(sample.loads(original)) << sample.name;
    // Compared with Message and not with the original, because the writer ends at the message end
    // and does not reproduce a stale tail.
    EXPECT_EQ(sample.rewrite(original), Message(sample.name)) << sample.name;
  }
}

TEST(RecordSamples, OlderSettingsRewriteKeepsEveryValueAndAddsTheNewerMembers) {
  TempDir dir;
  auto old = Records::Read<GameSettings>(Sample("settings-1.4"));
  ASSERT_TRUE(old);
  records_test::WriteFile(dir / "rewritten", Records::Write(*old));
  platform::Json rewritten = CheckerTree(dir / "rewritten");
  // Both trees come from the checker, so a mistake shared by our reader and writer cannot hide a
  // lost value here.
  ExpectContains(rewritten, CheckerTree(records_test::SamplePath("settings-1.4")), "settings");
  EXPECT_EQ(rewritten["fpsLimit"], 0);
  // An enum is stored as an object with the single member value__, so its number lies one level
  // deeper than that of a plain integer.
  EXPECT_EQ(rewritten["replayMode"]["value__"], 0);
  auto again = Records::Read<GameSettings>(Records::Write(*old));
  ASSERT_TRUE(again);
  // Once the newer members have been added, another read and write must change nothing.
  EXPECT_EQ(Records::Write(*again), Records::Write(*old));
}

// Our parser and the checker, written apart from each other, see the same graph in every sample
// and in every file we write.
TEST(RecordSamples, OurParserAndTheCheckerAgree) {
  TempDir dir;
  for (const auto& sample : SampleFiles()) {
    // Checks the sample as it came and then our own rewrite of it. The older settings can stay in
    // this loop, since each file is compared with itself and not with the other.
    for (const Bytes& bytes : {Sample(sample.name), sample.rewrite(Sample(sample.name))}) {
      records_test::WriteFile(dir / "file", bytes);
      auto graph = RecordParser::Parse(bytes);
      ASSERT_TRUE(graph) << sample.name;
      EXPECT_EQ(records_test::Tree(*graph), CheckerTree(dir / "file")) << sample.name;
    }
  }
}

TEST(RecordSamples, TheCheckerRejectsATruncatedFile) {
  TempDir dir;
  Bytes bytes = Sample("0123456789ab_g1");
  // The checker must be able to say no; otherwise a status of 0 in the other tests would prove
  // little. Half of a file cannot contain the message end.
  bytes.resize(bytes.size() / 2);
  records_test::WriteFile(dir / "half", bytes);
  records_test::CheckerRun run = records_test::RunChecker(dir / "half");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("malformed record file"), std::string::npos) << run.output;
}

TEST(RecordSamples, SettingsHoldTheirValues) {
  auto settings = Records::Read<GameSettings>(Sample("settings"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->dataVersion, "1.5");
  EXPECT_EQ(settings->matchTime, 1);
  EXPECT_EQ(settings->shootoutCount, 6);
  EXPECT_EQ(settings->attackCount, 3);
  EXPECT_EQ(settings->replayMode, ReplayMode::Goals);
  EXPECT_EQ(settings->cameraType, CameraType::Tele);
  EXPECT_EQ(settings->cameraHeights, (List<float>{24, 30, 30}));
  ASSERT_EQ(settings->controls.size(), 8u);
  // The first and last of the eight controls are checked by value, which pins the order of the
  // list as well as its length.
  EXPECT_EQ(settings->controls[0], ControlObj("joystick", -50, -50));
  EXPECT_EQ(settings->controls[7], ControlObj("shoot", 86, 100));
  EXPECT_EQ(settings->textureQuality, 2);
  EXPECT_EQ(settings->fpsLimit, 60);
  EXPECT_FALSE(settings->showFps);
  EXPECT_TRUE(settings->showPlayerCircle);
  EXPECT_EQ(settings->rivalHUDColorId, 4);
  EXPECT_EQ(settings->soundVolume, 1.0f);
  // 0.25 and 1.0 have exact float forms, so plain equality is enough for the volumes.
  EXPECT_EQ(settings->effectSoundVolume, 0.25f);
}

TEST(RecordSamples, OlderSettingsLeaveTheNewerMembersAtZero) {
  auto settings = Records::Read<GameSettings>(Sample("settings-1.4"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->dataVersion, "1.4");
  EXPECT_EQ(settings->matchTime, 1);
  EXPECT_EQ(settings->cameraType, CameraType::Tele);
  EXPECT_EQ(settings->controls.size(), 8u);
  EXPECT_EQ(settings->userHUDColorId, 3);
  // A member that the file lacks reads as zero, None or false and not as a playable default:
  // fpsLimit is 0 here, against 60 in the newer sample. Code that uses old settings has to allow
  // for that.
  EXPECT_EQ(settings->shootoutCount, 0);
  EXPECT_EQ(settings->attackCount, 0);
  EXPECT_EQ(settings->replayMode, ReplayMode::None);
  EXPECT_EQ(settings->fpsLimit, 0);
  EXPECT_FALSE(settings->showPlayerCircle);
  EXPECT_EQ(settings->effectSoundVolume, 0.0f);
}

TEST(RecordSamples, BytesAfterTheMessageEndAreIgnored) {
  auto settings = Records::Read<GameSettings>(Sample("settings-stale-tail"));
  ASSERT_TRUE(settings);
  // The value comes from the record in front; the leftover bytes behind it neither change it nor
  // make the read fail.
  EXPECT_EQ(settings->matchTime, 3);
  EXPECT_EQ(settings->controls.size(), 8u);
}

TEST(RecordSamples, ARecordOfAnotherTypeReadsAsNull) {
  std::string error;
  // A bare list and a database that wraps such a list are different records, and neither may pass
  // for the other. The two calls below go further: a list of teams is not a team, and a list with
  // another element type is refused too.
  EXPECT_FALSE(Records::Read<NameDB>(Sample("namedb-bare-list"), &error));
  EXPECT_NE(error.find("not a NameDB"), std::string::npos) << error;
  EXPECT_FALSE(Records::Read<List<Ref<NameData>>>(Sample("namedb.txt")));
  EXPECT_FALSE(Records::Read<TeamData>(Sample("teams.bytes")));
  EXPECT_FALSE(Records::Read<List<Ref<OrgData>>>(Sample("namedb-bare-list")));
}

// The file is written without truncation, so a shorter record leaves the old bytes behind it.
TEST(RecordSamples, AShorterRecordWrittenOverALongerOneReadsAsTheShorter) {
  Bytes file = Sample("players.bytes");
  Bytes shorter = Sample("games");
  ASSERT_LT(shorter.size(), file.size());
  // Overwrites just the front of the longer file, so the rest of the old player list stays behind
  // the new message end.
  std::copy(shorter.begin(), shorter.end(), file.begin());
  auto games = Records::Read<GameInfoList>(file);
  ASSERT_TRUE(games);
  EXPECT_EQ(games->games.size(), 2u);
  // The type is decided by the record in front, so the old list can no longer be read although
  // most of its bytes may still be there.
  EXPECT_FALSE(Records::Read<PlayerDataList>(file));
}

TEST(RecordSamples, NamesHoldTheirEntries) {
  auto names = Records::Read<NameDB>(Sample("namedb.txt"));
  ASSERT_TRUE(names);
  EXPECT_EQ(names->dataVersion, "1.7");
  ASSERT_EQ(names->names.size(), 3u);
  EXPECT_EQ(names->names[0]->id, 7);
  EXPECT_EQ(names->names[0]->type, DataType::Team);
  EXPECT_EQ(names->names[0]->name, "S\u00e3o Br\u00e1s Atl\u00e9tico");
  EXPECT_EQ(names->names[1]->type, DataType::Player);
  // Text is stored behind a length with 7 bits to a byte, so 200 characters need a second length
  // byte: 200 = 1 * 128 + 72. A reader that took one byte for the length would go wrong here.
  EXPECT_EQ(names->names[1]->name, std::string(200, 'x'));
  EXPECT_EQ(names->names[2]->type, DataType::Org);
  EXPECT_EQ(names->names[2]->name, "");

  auto bare = Records::Read<List<Ref<NameData>>>(Sample("namedb-bare-list"));
  ASSERT_TRUE(bare);
  ASSERT_EQ(bare->size(), 3u);
  EXPECT_EQ((*bare)[1]->id, 7);

  auto shipped = Records::Read<NameDB>(Sample("ndb.bytes"));
  ASSERT_TRUE(shipped);
  ASSERT_EQ(shipped->names.size(), 1u);
  EXPECT_EQ(shipped->names[0]->id, 71);
  EXPECT_EQ(shipped->names[0]->name, "Ben Ardley");
}

TEST(RecordSamples, ShippedListsHoldTheirRecords) {
  auto orgs = Records::Read<OrgDataList>(Sample("orgs.bytes"));
  ASSERT_TRUE(orgs);
  ASSERT_EQ(orgs->orgs.size(), 2u);
  const OrgData& world = *orgs->orgs[1];
  EXPECT_EQ(world.type, OrgType::Tournament);
  EXPECT_EQ(world.teamType, TeamType::National);
  EXPECT_EQ(world.teamCount, 32);
  EXPECT_EQ(world.rating, 90);
  EXPECT_EQ(world.code, "WOML");
  EXPECT_EQ(world.id, 5);
  EXPECT_EQ(world.region, Region::World);
  EXPECT_EQ(world.country, "NN");
  EXPECT_EQ(world.name2, "World");

  auto teams = Records::Read<TeamDataList>(Sample("teams.bytes"));
  ASSERT_TRUE(teams);
  ASSERT_EQ(teams->teams.size(), 2u);
  const TeamData& north = *teams->teams[0];
  EXPECT_EQ(north.org1_id, 3);
  EXPECT_EQ(north.strength, 400);
  EXPECT_EQ(north.j1_name, "plain");
  EXPECT_EQ(north.j1_c1, "CC0000");
  // The first and third colours are equal and the one between them is empty, so values shifted by
  // one member would show up.
  EXPECT_EQ(north.j1_c3, "CC0000");
  EXPECT_EQ(north.j1_c2, "");
  EXPECT_EQ(north.name1, "North City");
  EXPECT_TRUE(north.players.empty());
  const TeamData& reserve = *teams->teams[1];
  EXPECT_EQ(reserve.ref_id, 7);
  EXPECT_EQ(reserve.id, 9);
  // A record may leave its region and country unset; they read as None and an empty string, not as
  // an error.
  EXPECT_EQ(reserve.region, Region::None);
  EXPECT_EQ(reserve.country, "");
}

TEST(RecordSamples, PlayersHoldTheirRecords) {
  auto list = Records::Read<PlayerDataList>(Sample("players.bytes"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->players.size(), 2u);
  const PlayerData& keeper = *list->players[0];
  EXPECT_EQ(keeper.birth, 1999);
  EXPECT_EQ(keeper.price, 1200000);
  EXPECT_EQ(keeper.foot, Foot::Left);
  EXPECT_EQ(keeper.mainPos, MainPos::GK);
  EXPECT_EQ(keeper.fieldPos, FieldPos::GK);
  EXPECT_TRUE(keeper.captain);
  EXPECT_EQ(keeper.attributes->goalkeeping, 80);
  EXPECT_EQ(keeper.attributes->aggression, 12);
  ASSERT_EQ(keeper.stats.size(), 1u);
  EXPECT_TRUE(keeper.stats[0]->suspended);
  EXPECT_EQ(keeper.stats[0]->cardSuspension, CardType::SYellow);
  EXPECT_EQ(keeper.stats[0]->saves, 5);
  ASSERT_EQ(keeper.accessories.size(), 5u);
  EXPECT_EQ(keeper.accessories[0]->type, AccessoryType::Boots);
  EXPECT_EQ(keeper.accessories[0]->color, ColorX(1, 0.5f, 0, 1));
  EXPECT_EQ(keeper.accessories[3]->type, AccessoryType::GkGloves);
  // 109 / 255 is about 0.427 and has no exact float form, so the expected value uses the division
  // itself instead of a rounded decimal.
  EXPECT_EQ(keeper.accessories[3]->color, ColorX(109 / 255.0f, 109 / 255.0f, 109 / 255.0f, 1));
  EXPECT_EQ(keeper.accessories[4]->kitId, 2);
  // The name has 10 characters, but five of them take two bytes in UTF-8, which makes 15 bytes.
  // The stored length counts bytes, so counting characters would cut the text short.
  EXPECT_EQ(keeper.name1, "\u00c7a\u011fr\u0131 I\u015f\u0131k");
  EXPECT_EQ(keeper.name2, "\u00c7. I\u015f\u0131k");
  // The second player covers the other side: injury fields in use and a stats list that is present
  // but empty.
  const PlayerData& forward = *list->players[1];
  EXPECT_EQ(forward.fieldPos, FieldPos::CF);
  EXPECT_TRUE(forward.injured);
  EXPECT_EQ(forward.injuryType, 4);
  EXPECT_EQ(forward.recoveryTime, 6);
  EXPECT_TRUE(forward.stats.empty());
  EXPECT_EQ(forward.attributes->condition, 100);
}

TEST(RecordSamples, ACareerHoldsItsGamesTeamAndCompetition) {
  auto games = Records::Read<GameInfoList>(Sample("games"));
  ASSERT_TRUE(games);
  EXPECT_EQ(games->uid, "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
  ASSERT_EQ(games->games.size(), 2u);
  EXPECT_EQ(games->games[1]->gameId, "fedcba987654");
  EXPECT_EQ(games->games[1]->phase, Phase::QuarterFinals);
  EXPECT_EQ(games->games[1]->teamStrength, 950);
  EXPECT_TRUE(games->games[1]->isCompleted);

  // The competition and its team are separate files whose names begin with the game id,
  // 0123456789ab, which the competition record also holds.
  auto team = Records::Read<TeamData>(Sample("0123456789ab_td"));
  ASSERT_TRUE(team);
  EXPECT_EQ(team->id, 7);
  EXPECT_EQ(team->rank, 1);
  ASSERT_EQ(team->players.size(), 2u);
  EXPECT_EQ(team->players[1]->squadNum, 9);

  auto game = Records::Read<GameData>(Sample("0123456789ab_g1"));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->dataVersion, "1.2");
  EXPECT_EQ(game->gameId, "0123456789ab");
  EXPECT_EQ(game->weekCount, 2);
  EXPECT_EQ(game->xp, SafeInt(1164, 700, -300));
  EXPECT_EQ(game->org->code, "TR1");
  ASSERT_EQ(game->teams.size(), 2u);
  EXPECT_EQ(game->teams[1]->name2, "East Rovers");
  // Teams inside a competition carry their players with them, so this checks three levels: game,
  // team, player.
  EXPECT_EQ(game->teams[0]->players.size(), 2u);
  ASSERT_EQ(game->matches.size(), 2u);
  const MatchData& played = *game->matches[0];
  EXPECT_TRUE(played.played);
  EXPECT_EQ(played.mode, GameMode::Match);
  EXPECT_EQ(played.team2Id, 8);
  EXPECT_EQ(played.stats1->possession, 55);
  EXPECT_EQ(played.stats1->passesComp, 240);
  ASSERT_EQ(played.stats1->goals.size(), 1u);
  EXPECT_EQ(played.stats1->goals[0]->playerId, 70);
  EXPECT_EQ(played.stats1->goals[0]->minute, 90);
  EXPECT_EQ(played.stats1->goals[0]->action, GoalAction::Penalty);
  EXPECT_TRUE(played.stats2->goals.empty());
  // The second match shows the unset side: mode None and a null game reference, which must not be
  // taken for a damaged record.
  EXPECT_EQ(game->matches[1]->mode, GameMode::None);
  EXPECT_EQ(game->matches[1]->game, nullptr);
}

TEST(RecordSamples, ProfileAndTacticsHoldTheirValues) {
  auto profile = Records::Read<TeamProfile>(Sample("profile_7"));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->dataVersion, "1.1");
  EXPECT_EQ(profile->modelId, 71);
  EXPECT_EQ(profile->gkModelId, 70);
  EXPECT_EQ(profile->awayGkJerseyId, 2);
  ASSERT_EQ(profile->jerseys.size(), 5u);
  const Jersey& home = *profile->jerseys[0];
  EXPECT_EQ(home.type, JerseyType::Player);
  EXPECT_TRUE(home.showLogos);
  EXPECT_EQ(home.maskName, "plain");
  EXPECT_EQ(home.numColor, ColorX(230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1));
  // The first three colours each light a different channel, so swapped channels or a changed order
  // would fail the comparison.
  EXPECT_EQ(home.colors, (std::vector<ColorX>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}));
  EXPECT_EQ(home.maskColors[3], ColorX(0, 1, 1, 1));
  EXPECT_EQ(profile->jerseys[3]->type, JerseyType::Goalkeeper);
  EXPECT_EQ(profile->jerseys[3]->maskName, "gk_plain");

  auto tactics = Records::Read<TeamTactics>(Sample("tactics_7"));
  ASSERT_TRUE(tactics);
  EXPECT_EQ(tactics->teamId, 7);
  EXPECT_EQ(tactics->tacticalPoints, (List<TacticalPointData>{{1, 70}}));
  EXPECT_EQ(tactics->defensivePos, (List<PositioningData>{{"def", MainPos::DF, 0.25f, 0.5f},
                                                          {"mid", MainPos::MF, 0.5f, 0.5f},
                                                          {"fwd", MainPos::FW, 0.75f, 1.0f}}));
  // The defensive list has a "fwd" entry too, but at 0.75 and 1. Zeros here show that the two
  // lists are not mixed up.
  EXPECT_EQ(tactics->offensivePos[2], PositioningData("fwd", MainPos::FW, 0, 0));
}

TEST(RecordSamples, EveryTruncationReadsAsNull) {
  for (const auto& sample : SampleFiles()) {
    // The stale tail is cut off first; with it, a cut made behind the message end would still load
    // and the assertion would fail.
    Bytes whole = Message(sample.name);
    // Runs from the empty input to one byte short of the whole. The full length is left out
    // because that one does load.
    for (std::size_t length = 0; length < whole.size(); ++length) {
      Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      ASSERT_FALSE(sample.loads(cut)) << sample.name << " cut at " << length;
    }
  }
}

// Damaged bytes anywhere may still read (a changed number is a number), but never crash or
// allocate without bound; the sanitizer build runs this too.
TEST(RecordSamples, DamagedBytesNeverCrash) {
  for (const auto& sample : SampleFiles()) {
    if (sample.name != "0123456789ab_g1") continue;  // the career holds every kind of record
    Bytes bytes = Sample(sample.name);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      // The three values clear a byte, set just its top bit, or fill it. A count of 2 stored as 02
      // 00 00 00 becomes -16777214 when its last byte turns to FF, so the reader must cope with
      // negative and huge counts.
      for (std::uint8_t damage : {0x00, 0x80, 0xFF}) {
        Bytes damaged = bytes;
        damaged[at] = damage;
        // The result is ignored, since either outcome is allowed; the test is that the call
        // returns.
        sample.loads(damaged);
      }
    }
  }
}
