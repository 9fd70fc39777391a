/*
 * Checks the conversion of records to JSON text and back. Samples of ten record types are read,
 * converted both ways and compared as record bytes, so a field lost or altered on the way shows up
 * without any record needing a comparison of its own. Further tests fix the form of the text, the
 * message given for text that does not fit, and the limit on nesting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/GameData.h"
#include "data/GameInfoList.h"
#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/TeamDataList.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/players/PlayerDataList.h"
#include "foundation/JsonConverter.h"
#include "foundation/RecordTestSupport.h"
#include "foundation/Records.h"

using records_test::Sample;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a sample, takes it through JSON and back, and writes both as record files.
template <class T>
std::function<std::pair<Bytes, Bytes>()> ThroughJson(const std::string& name) {
  // Returns a function, so nothing is read while the table of samples is being built. The name is
  // captured by value because the string passed in is gone by the time the function runs.
  return [name] {
    Ref<T> record = Records::Read<T>(Sample(name));
    // A sample that cannot be read gives two empty byte lists, which the caller has to tell apart
    // from success.
    if (!record) return std::pair<Bytes, Bytes>{};
    std::string error;
    Ref<T> back = JsonConverter::ConvertData<T>(JsonConverter::ConvertJson(*record), &error);
    EXPECT_TRUE(back) << name << ": " << error;
    // A failed conversion leaves the second list empty, so the comparison in the loop fails as
    // well.
    return std::pair{Records::Write(*record), back ? Records::Write(*back) : Bytes()};
  };
}

TEST(JsonRecords, EverySampleComesBackFromJsonAsItWas) {
  const std::pair<const char*, std::function<std::pair<Bytes, Bytes>()>> samples[] = {
      {"settings", ThroughJson<GameSettings>("settings")},
      {"games", ThroughJson<GameInfoList>("games")},
      {"namedb.txt", ThroughJson<NameDB>("namedb.txt")},
      {"orgs.bytes", ThroughJson<OrgDataList>("orgs.bytes")},
      {"teams.bytes", ThroughJson<TeamDataList>("teams.bytes")},
      {"players.bytes", ThroughJson<PlayerDataList>("players.bytes")},
      {"0123456789ab_td", ThroughJson<TeamData>("0123456789ab_td")},
      {"0123456789ab_g1", ThroughJson<GameData>("0123456789ab_g1")},
      {"profile_7", ThroughJson<TeamProfile>("profile_7")},
      {"tactics_7", ThroughJson<TeamTactics>("tactics_7")},
  };
  for (const auto& [name, run] : samples) {
    auto [original, back] = run();
    // Needed beside the comparison: two empty lists are equal, and a missing sample would pass
    // without this check.
    EXPECT_FALSE(original.empty()) << name;
    EXPECT_EQ(original, back) << name;
  }
}

TEST(JsonRecords, ListsTravelInAWrapperAndFieldsGoByName) {
  auto orgs = Records::Read<OrgDataList>(Sample("orgs.bytes"))->orgs;
  platform::Json json = platform::Json::parse(JsonConverter::ConvertJson(orgs));
  // A list is not written as a bare array but inside an object with the single key "list", and
  // ConvertDataList expects the same wrapper when reading.
  ASSERT_EQ(json.size(), 1u);
  ASSERT_EQ(json["list"].size(), 2u);
  EXPECT_EQ(json["list"][0]["code"], "TR1");
  EXPECT_EQ(json["list"][0]["type"], 1);  // enumerations as numbers
  EXPECT_EQ(json["list"][1]["name2"], "World");

  auto back = JsonConverter::ConvertDataList<OrgData>(json.dump());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[1]->type, OrgType::Tournament);

  // Unknown fields are ignored, missing ones stay zero, whole numbers may be written as reals.
  auto team = JsonConverter::ConvertData<TeamData>(R"({"id": 4.0, "nickname": "x", "players": null, "j1_c1": null})");
  ASSERT_TRUE(team);
  // The real 4.0 is accepted because it has no fraction. A null counts like a missing field, so
  // the players are an empty list and not an error.
  EXPECT_EQ(team->id, 4);
  EXPECT_EQ(team->strength, 0);
  EXPECT_TRUE(team->players.empty());
  EXPECT_EQ(team->name2, "");
}

TEST(JsonRecords, TextThatDoesNotFitSaysWhere) {
  // Each text goes with the start of its message. The path names the place by field and index, so
  // a fault in the second entry reads list[1]. The number 1099511627776 is 2 to the power 40,
  // whole but too wide for 32 bits.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"list": [{"id": 1}, {"teamCount": "two"}]})", "list[1].teamCount: expected a whole number within 32 bits"},
      {R"({"list": [{"teamCount": 1099511627776}]})", "list[0].teamCount: expected a whole number within 32 bits"},
      {R"({"list": [{"teamCount": 2.5}]})", "list[0].teamCount: expected a whole number"},
      {R"({"list": [{"type": "League"}]})", "list[0].type: expected a whole number"},
      {R"({"list": [{"code": 7}]})", "list[0].code: expected a string"},
      {R"({"list": {"id": 1}})", "list: expected a list"},
      {R"({"list": [[1]]})", "list[0]: expected an object"},
      {R"([1, 2])", "expected an object"},
      {R"({"list": [)", "not JSON text"},
  };
  for (auto [json, reason] : cases) {
    std::string error;
    EXPECT_FALSE(JsonConverter::ConvertDataList<OrgData>(json, &error)) << json;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the end of the message free.
    EXPECT_EQ(error.rfind(reason, 0), 0u) << json << " gave " << error;
  }
  std::string error;
  // From here on the messages are compared whole. The same string is used again, so each failure
  // must replace the text left by the one before.
  EXPECT_FALSE(JsonConverter::ConvertData<PlayerData>(R"({"attributes": {"speed": true}})", &error));
  EXPECT_EQ(error, "attributes.speed: expected a whole number within 32 bits");
  EXPECT_FALSE(JsonConverter::ConvertData<Jersey>(R"({"colors": [{"r": "red"}]})", &error));
  EXPECT_EQ(error, "colors[0].r: expected a number");
  // Beyond a float a number would read as infinite, which JSON cannot write back.
  EXPECT_FALSE(JsonConverter::ConvertData<Jersey>(R"({"colors": [{"r": 1e39}]})", &error));
  EXPECT_EQ(error, "colors[0].r: expected a number");
}

// A record that can hold itself, which no game record does.
struct Link {
  Ref<Link> next;
  // The converter finds the field through this description, and its name "next" is the key the
  // nested text below has to use.
  static void Describe(RecordSchema<Link>& schema) {
    schema.Name("Link");
    schema.Field("next", &Link::next);
  }
};

TEST(JsonRecords, DepthIsBounded) {
  auto loop = std::make_shared<Link>();
  loop->next = loop;
  // A record that leads back to itself would be written without end, so the writer must stop at
  // its depth limit and throw.
  EXPECT_THROW(JsonConverter::ConvertJson(*loop), std::length_error);
  // Breaks the circle. Otherwise the record would keep itself alive by its own reference and never
  // be freed.
  loop->next.reset();

  std::string deep;
  // Opens a hundred objects, each inside the one before, and the next line closes as many. Reading
  // reports the excess through the error text and an empty result, where writing throws.
  for (int i = 0; i < 100; ++i) deep += R"({"next": )";
  deep += "null" + std::string(100, '}');
  std::string error;
  EXPECT_FALSE(JsonConverter::ConvertData<Link>(deep, &error));
  EXPECT_NE(error.find("records nested too deep"), std::string::npos) << error;
}

}  // namespace
