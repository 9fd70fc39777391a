/*
 * Feeds command lines to EngineOptions::Parse and compares the options or the error text that come
 * out. A helper turns a list of strings into the argc and argv form, so a table row needs only the
 * arguments after the program name. Editions are set on the options before parsing, since they
 * decide which names --edition accepts and which start scene results. The last test checks the
 * usage text built from the same options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineOptions.h"

using platform::Edition;
using platform::EngineOptions;

namespace {

struct Parsed {
  bool ok = false;
  EngineOptions options;
  std::string error;
};

// The program name goes in first, as argv[0]. The pointers are collected only after that insert,
// because inserting moves the strings and could leave earlier pointers dangling. They point into
// args, which lives until the parse is over.
Parsed Parse(std::vector<Edition> editions, std::vector<std::string> args) {
  Parsed p;
  p.options.editions = std::move(editions);
  args.insert(args.begin(), "game");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  p.ok = EngineOptions::Parse(static_cast<int>(argv.size()), argv.data(), p.options, p.error);
  return p;
}

// The order matters: the first entry is the default when no edition is asked for.
const std::vector<Edition> kTwo = {{"FULL", "_start"}, {"LITE", "_start_lite"}};

TEST(EngineOptionsTest, TheEditionTheGameGivesPicksTheStartScene) {
  struct Case {
    const char* what;
    std::vector<Edition> editions;
    std::vector<std::string> args;
    bool ok;
    const char* startScene;
    const char* error;
  };
  // An error lists the editions with commas and an "or" before the last: A, B and C become "A, B
  // or C", while two names need only the "or".
  const std::vector<Case> cases = {
      {"none asked: the first", kTwo, {}, true, "_start", ""},
      {"the second by name", kTwo, {"--edition", "LITE"}, true, "_start_lite", ""},
      {"the first by name", kTwo, {"--headless", "--edition", "FULL"}, true, "_start", ""},
      {"names are exact", kTwo, {"--edition", "lite"}, false, "", "--edition is FULL or LITE, not \"lite\""},
      {"three named in the message", {{"A", "_a"}, {"B", "_b"}, {"C", "_c"}}, {"--edition", "D"}, false, "",
       "--edition is A, B or C, not \"D\""},
      {"a game without editions", {}, {"--edition", "FULL"}, false, "", "this game has no editions to choose from"},
      {"a game without editions starts nowhere of its own", {}, {}, true, "", ""},
      {"a missing name", kTwo, {"--edition"}, false, "", "missing value after --edition"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.editions, c.args);
    EXPECT_EQ(p.ok, c.ok) << c.what;
    EXPECT_EQ(p.options.unattended, p.options.headless) << c.what << ": a headless run has nobody at the controls";
    EXPECT_EQ(p.error, c.error) << c.what;
    // After a failed parse only the flags and the message are compared; the start scene in such a
    // row is not looked at.
    if (c.ok) {
      EXPECT_EQ(p.options.startScene, c.startScene) << c.what;
    }
  }
}

// A windowed run may have nobody at the controls and may fast-forward by fixed frames; a headless
// run steps one frame of the target rate unless told otherwise.
TEST(EngineOptionsTest, UnattendedAndFrameTimeRuns) {
  struct Case {
    std::vector<std::string> args;
    bool ok, unattended;
    double frameTime;
    const char* error;
  };
  // The option takes whole milliseconds and the result is in seconds, so "50" becomes 0.05.
  // Without the option a windowed run has 0, and a headless run has -1. Both ends of the range are
  // covered: 1 and 100 pass, 0 and 101 do not, and "0.05" shows that seconds are not accepted.
  const std::vector<Case> cases = {
      {{}, true, false, 0, ""},
      {{"--unattended"}, true, true, 0, ""},
      {{"--headless"}, true, true, -1, ""},
      {{"--frame-time", "50"}, true, false, 0.05, ""},
      {{"--headless", "--frame-time", "1"}, true, true, 0.001, ""},
      {{"--unattended", "--frame-time", "100"}, true, true, 0.1, ""},
      {{"--frame-time", "0"}, false, false, 0, "--frame-time needs milliseconds from 1 to 100, not \"0\""},
      {{"--frame-time", "101"}, false, false, 0, "--frame-time needs milliseconds from 1 to 100, not \"101\""},
      {{"--frame-time", "0.05"}, false, false, 0, "--frame-time needs milliseconds from 1 to 100, not \"0.05\""},
      {{"--frame-time"}, false, false, 0, "missing value after --frame-time"},
  };
  for (const Case& c : cases) {
    // Names a row by its first and last argument only, so {"--headless", "--frame-time", "1"}
    // shows as "--headless 1".
    std::string what = c.args.empty() ? "(none)" : c.args.front() + (c.args.size() > 1 ? " " + c.args.back() : "");
    Parsed p = Parse(kTwo, c.args);
    EXPECT_EQ(p.ok, c.ok) << what;
    EXPECT_EQ(p.error, c.error) << what;
    // Rows that fail carry filler in the unattended and frame time columns, so the comparison
    // stops here.
    if (!c.ok) continue;
    EXPECT_EQ(p.options.unattended, c.unattended) << what;
    EXPECT_DOUBLE_EQ(p.options.fixedFrameTime, c.frameTime) << what;
  }
}

TEST(EngineOptionsTest, UsageNamesTheProgramAndItsEditions) {
  EngineOptions o;
  o.program = "game";
  o.editions = kTwo;
  std::string usage = o.Usage();
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(usage.rfind("usage: game [options]\n", 0), 0u) << usage;
  EXPECT_NE(usage.find("\n  --edition FULL|LITE the edition to run (default FULL)\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("\n  --no-splash         skip the splash screen\n"), std::string::npos) << usage;

  // With no editions to choose from, the option disappears from the help as well.
  o.editions.clear();
  EXPECT_EQ(o.Usage().find("--edition"), std::string::npos);
}

}  // namespace
