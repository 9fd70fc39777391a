// The converter's command line, run as the developer runs it. Built only with the tools.
#ifdef TOUCHLINE_CONVERTER
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "support/TempDir.h"

namespace {

// A status of -1 means the tool did not start or did not exit normally.
struct ToolRun {
  int status = -1;
  std::string output;
};

// Runs the tool through the shell, so callers must quote paths inside the arguments themselves.
// Standard error is merged into the output, which lets the tests look for messages in one string.
ToolRun Convert(const std::string& arguments) {
  std::string command = std::string("'") + TOUCHLINE_CONVERTER + "' " + arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  int status = pclose(pipe);
  // pclose returns a wait status, not the exit code; the code is taken out only when the process
  // exited by itself.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The environment variable wins over the path built into the test, so the data can live elsewhere
// at run time.
std::string Fixture() {
  const char* data = std::getenv("TOUCHLINE_TEST_DATA");
  return std::string(data ? data : TOUCHLINE_TEST_DATA) + "/converter";
}

TEST(ConverterTool, ConvertsTheFixtureIntoAContentFolder) {
  TempDir content;
  std::filesystem::create_directories(content.path() / "resources/Data");
  ToolRun run = Convert("--load '" + Fixture() + "' --save '" + (content / "resources/Data") + "' --content '" + content.str() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  // Compared as a whole: a stray warning would fail the test too, since both streams are captured.
  EXPECT_EQ(run.output, "Orgs Converted [2]\nTeams Converted [4]\nPlayers Converted [5]\nNdb Converted [2]\n");
  for (const char* file : {"orgs.bytes", "teams.bytes", "players.bytes", "ndb.bytes"})
    EXPECT_TRUE(std::filesystem::is_regular_file(content.path() / "resources/Data" / file)) << file;
}

TEST(ConverterTool, BadInputOrUsageExitsWithAMessage) {
  TempDir exports;
  // The level is text where a number belongs; the message must name the file, the position in the
  // list and the field.
  exports.Write("orgs.json", R"({"list": [{"level": "top"}]})");
  ToolRun bad = Convert("--load '" + exports.str() + "' --save '" + exports.str() + "'");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("orgs.json: list[0].level: expected a whole number"), std::string::npos) << bad.output;

  ToolRun missing = Convert("--load '" + (exports / "none") + "' --save '" + exports.str() + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("none/orgs.json: no such file"), std::string::npos) << missing.output;

  // A missing --save, an option without its value and an unknown option. These exit with 2, which
  // sets wrong usage apart from the 1 of bad input.
  for (const std::string& arguments : {std::string("--load x"), std::string("--save"), std::string("--frobnicate y")}) {
    ToolRun usage = Convert(arguments);
    EXPECT_EQ(usage.status, 2) << arguments;
    EXPECT_NE(usage.output.find("usage: touchline-convert"), std::string::npos) << arguments;
  }
}

}  // namespace
#endif
