/*
 * Reads JSON values of right and wrong kinds into typed fields and checks that a bad one is logged
 * and leaves the default alone. Fields holds one member of each kind with a known starting value;
 * a case applies its expected change to a second copy, and the two are compared whole. Because of
 * that, a value that leaks into another field is caught too. The last test covers the number
 * conversions by themselves, at the edges of each target type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ContentReader.h"
#include "platform/JsonValue.h"
#include "platform/SceneObject.h"

using namespace platform;

namespace {

// The order must match the names given to GetEnum, because a number in the file is taken as a
// position: 1 is Right.
enum class Side { Left, Right };

// One field of every kind a component reads, with its default.
struct Fields {
  // Defaults are chosen to be told apart from zero or empty, so that a field wrongly cleared is
  // seen as a change.
  bool flag = true;
  int count = 7;
  float speed = 1.5f;
  std::string label = "keep";
  Vector3 at{1, 2, 3};
  Color tint = Color::White();
  std::vector<int> ids{1};
  std::vector<std::string> names{"a"};
  Side side = Side::Left;
  // Compares all members, including those a case does not mention.
  bool operator==(const Fields&) const = default;

  void Read(const ContentReader& r) {
    // Get writes to the field only if it finds a usable value, so the member's present value acts
    // as the default.
    r.Get("flag", flag);
    r.Get("count", count);
    r.Get("speed", speed);
    r.Get("label", label);
    r.Get("at", at);
    r.Get("tint", tint);
    r.Get("ids", ids);
    r.Get("names", names);
    r.GetEnum("side", side, {"Left", "Right"});
  }
};

struct ReadCase {
  const char* json;
  std::function<void(Fields&)> expect;  // what reading changes; nothing for a damaged value
  // Kept apart from the expected change because a value can be partly good: [4, "x", 6] is logged,
  // yet gives (4, 2, 6).
  bool damaged;
};

void Kept(Fields&) {}

std::string Describe(const Fields& f) {
  return "flag " + std::to_string(f.flag) + ", count " + std::to_string(f.count) + ", speed " +
         std::to_string(f.speed) + ", label " + f.label + ", at " + std::to_string(f.at.x) + " " +
         std::to_string(f.at.y) + " " + std::to_string(f.at.z) + ", ids " + std::to_string(f.ids.size()) +
         ", names " + std::to_string(f.names.size()) + ", side " + std::to_string(static_cast<int>(f.side));
}

TEST(ContentReaderTest, AValueOfTheWrongTypeOrRangeIsLoggedAndTheDefaultKept) {
  // Numbers must fit their target: 12.0 is whole and accepted as an int, 2.5 and 2147483648 are
  // not. A vector keeps the default for a bad coordinate, and a single number fills all three. A
  // colour with one bad part is refused whole. Lists drop bad elements, so [3, "x", 1e300, 4]
  // gives {3, 4}. Null counts as absent: the default stays and nothing is logged.
  const ReadCase cases[] = {
      {R"({"count": 12})", [](Fields& f) { f.count = 12; }, false},
      {R"({"count": 12.0})", [](Fields& f) { f.count = 12; }, false},
      {R"({"count": -2147483648})", [](Fields& f) { f.count = -2147483648; }, false},
      {R"({"count": 1e300})", Kept, true},
      {R"({"count": -1e300})", Kept, true},
      {R"({"count": 2147483648})", Kept, true},
      {R"({"count": 18446744073709551615})", Kept, true},
      {R"({"count": 2.5})", Kept, true},
      {R"({"count": "9"})", Kept, true},
      {R"({"speed": 1e38})", [](Fields& f) { f.speed = 1e38f; }, false},
      {R"({"speed": 1e300})", Kept, true},
      {R"({"speed": [1]})", Kept, true},
      {R"({"flag": 0})", Kept, true},
      {R"({"label": 5})", Kept, true},
      {R"({"label": {"text": "x"}})", Kept, true},
      {R"({"at": 4})", [](Fields& f) { f.at = Vector3(4); }, false},
      {R"({"at": [4, "x", 6]})", [](Fields& f) { f.at = {4, 2, 6}; }, true},
      {R"({"at": [1e300, 5]})", [](Fields& f) { f.at.y = 5; }, true},
      {R"({"at": {"x": 1}})", Kept, true},
      {R"({"tint": [1, "x", 0]})", Kept, true},
      {R"({"tint": [1e300, 0, 0]})", Kept, true},
      {R"({"ids": [3, "x", 1e300, 4]})", [](Fields& f) { f.ids = {3, 4}; }, true},
      {R"({"ids": 5})", Kept, true},
      {R"({"names": ["b", 3]})", [](Fields& f) { f.names = {"b"}; }, true},
      {R"({"side": 1})", [](Fields& f) { f.side = Side::Right; }, false},
      {R"({"side": "Right"})", [](Fields& f) { f.side = Side::Right; }, false},
      {R"({"side": 2})", Kept, true},
      {R"({"side": -1})", Kept, true},
      {R"({"side": 1e300})", Kept, true},
      {R"({"side": [1]})", Kept, true},
      {R"({"count": null, "label": null})", Kept, false},
  };
  SceneObject owner("probe");
  std::vector<SceneObject*> tops;
  for (const ReadCase& c : cases) {
    Json json = Json::parse(c.json);
    Fields read, expected;
    // Starts from the same defaults as the value being read, so a case states just the difference.
    c.expect(expected);
    testing::internal::CaptureStderr();
    read.Read(ContentReader(json, owner, tops));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, expected) << c.json << " read as " << Describe(read);
    // Compares two truth values, so a missing message fails as much as a needless one.
    EXPECT_EQ(log.find("damaged field") != std::string::npos, c.damaged) << c.json << ": " << log;
  }
}

TEST(ContentReaderTest, FieldsThatAreNoObjectReadAsEmptyAndEntriesReadLikeFields) {
  SceneObject owner("probe");
  std::vector<SceneObject*> tops;
  // Valid JSON, but without members to look up: each read must find nothing and leave the
  // defaults.
  for (const char* text : {"[1, 2]", "9", "\"count\"", "null"}) {
    Json json = Json::parse(text);
    Fields read;
    read.Read(ContentReader(json, owner, tops));
    EXPECT_EQ(read, Fields()) << text;
  }
  Json json = Json::parse(R"({"list": [{"count": 3}, 4, {"count": "x"}], "one": 5})");
  ContentReader r(json, owner, tops);
  testing::internal::CaptureStderr();
  // A member that is no list gives null and a message, which tells the damage from a list that is
  // simply missing.
  EXPECT_EQ(r.List("one"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged field one"), std::string::npos);
  ASSERT_NE(r.List("list"), nullptr);
  std::vector<int> counts;
  // Keeps the expected complaints about the second and third entry out of the test's output; the
  // captured text is dropped.
  testing::internal::CaptureStderr();
  for (const Json& entry : *r.List("list")) {
    // Set anew for each entry, so -1 shows that nothing was read: once for an entry that is no
    // object, once for a text in place of a number.
    int count = -1;
    r.Entry(entry).Get("count", count);
    counts.push_back(count);
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(counts, (std::vector<int>{3, -1, -1}));
  EXPECT_EQ(r.List("missing"), nullptr);
}

TEST(JsonValueTest, NumbersConvertOnlyWithinTheirTarget) {
  struct NumberCase {
    const char* json;
    bool asInt, asFloat, asInt64;
  };
  // The rows sit on both sides of a limit: -2147483649 is one below the smallest int,
  // 9223372036854775808 one above the largest 64-bit integer, and 3.5e38 is beyond the largest
  // float, about 3.4028e38. For floats the range decides, not precision, so 9223372036854775807 is
  // accepted though a float cannot hold it exactly. Booleans and quoted numbers are not converted.
  const NumberCase cases[] = {
      {"0", true, true, true},
      {"-2147483649", false, true, true},
      {"4294967296.0", false, true, true},
      {"9223372036854775807", false, true, true},
      {"9223372036854775808", false, true, false},
      {"-9223372036854775808", false, true, true},
      {"9.3e18", false, true, false},
      {"3.4e38", false, true, false},
      {"3.5e38", false, false, false},
      {"0.5", false, true, false},
      {"true", false, false, false},
      {"\"1\"", false, false, false},
  };
  for (const NumberCase& c : cases) {
    Json v = Json::parse(c.json);
    int i = 0;
    float f = 0;
    std::int64_t l = 0;
    EXPECT_EQ(JsonValue::To(v, i), c.asInt) << c.json;
    EXPECT_EQ(JsonValue::To(v, f), c.asFloat) << c.json;
    EXPECT_EQ(JsonValue::To(v, l), c.asInt64) << c.json;
  }
  Json node = Json::parse(R"({"n": 1e300, "s": "x", "z": null})");
  // Out of range for an int, so the fallback of 4 comes back.
  EXPECT_EQ(JsonValue::Get(node, "n", 4), 4);
  EXPECT_EQ(JsonValue::Get(node, "s", std::string("d")), "x");
  // A null member is reported as absent, which is why readers keep their defaults for it.
  EXPECT_EQ(JsonValue::Member(node, "z"), nullptr);
  // Looking up a name in an array gives null instead of throwing.
  EXPECT_EQ(JsonValue::Member(Json::array({1}), "n"), nullptr);
}

}  // namespace
