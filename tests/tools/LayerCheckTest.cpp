/*
 * Runs the layer checker as a separate process on small source trees written to temporary folders.
 * WriteSoundTree lays down a tree that must pass, and the first test proves that it does. The
 * second test adds one offending file to a new copy of that tree for each case and expects a
 * failure that names the place. CheckLayers starts the script and returns its exit code and
 * combined output to both.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// The status stays -1 when the script could not be started or was ended by a signal, so it matches
// neither expected result.
struct CheckRun {
  int status = -1;
  std::string output;
};

// The source folder is put in single quotes for the shell, and standard error joins the output so
// that a failing test can print all the script said.
CheckRun CheckLayers(const std::string& src) {
  std::string command = std::string("'") + TOUCHLINE_PYTHON + "' '" + TOUCHLINE_LAYER_CHECKER + "' '" + src + "' 2>&1";
  CheckRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A source tree whose every layer includes the ones below it, its own folder by a relative path,
// the standard library, and (in the platform) a device library; start-up reaches a developer scene.
void WriteSoundTree(const TempDir& src) {
  src.Write("ComponentTypes.h", "#pragma once\n");
  src.Write("main.cpp", "#include \"ComponentTypes.h\"\n#include \"app/Init.h\"\n");
  src.Write("platform/Window.cpp", "#include <SDL.h>\n#include <GLES3/gl3.h>\n#include \"platform/Window.h\"\n");
  src.Write("platform/Window.h", "#pragma once\n#include <string>\n");
  src.Write("foundation/util/Ref.h", "#pragma once\n#include <memory>\n#include \"platform/Window.h\"\n");
  src.Write("foundation/util/Ref.cpp", "#include \"Ref.h\"\n#include \"../util/Ref.h\"\n");
  src.Write("data/Team.h", "#pragma once\n#include \"foundation/util/Ref.h\"\n");
  src.Write("competitions/League.h", "#pragma once\n#include \"data/Team.h\"\n");
  // Game.h and UI.h include each other, so a pass also shows that match and ui may use one
  // another.
  src.Write("match/Game.h", "#pragma once\n#include \"competitions/League.h\"\n#include \"ui/UI.h\"\n");
  src.Write("ui/UI.h", "#pragma once\n#include \"match/Game.h\"\n");
  src.Write("devscenes/Benchmark.h", "#pragma once\n#include \"match/Game.h\"\n");
  // The app folder may reach devscenes; a case below checks that match may not.
  src.Write("app/Init.h", "#pragma once\n#include \"devscenes/Benchmark.h\"\n#include \"menus/Panel.h\"\n");
  src.Write("menus/Panel.h", "#pragma once\n");
  src.Write("ads/Banner.h", "#pragma once\n");
  // Gives the case where data includes this header a real file to point at.
  src.Write("footballers/Player.h", "#pragma once\n");
}

TEST(LayerCheckTest, IncludesDownTheLayersPass) {
  TempDir src;
  WriteSoundTree(src);
  CheckRun run = CheckLayers(src.str());
  EXPECT_EQ(run.status, 0) << run.output;
}

// The failures count as proof because the same tree passes in the test above: the added file is
// the sole difference.
TEST(LayerCheckTest, EachIncludeAgainstTheLayersFailsTheCheck) {
  struct Case {
    const char* what;
    const char* file;
    const char* text;
    const char* reported;  // in the report: the offending file and line
  };
  // The competition case has its bad include on the second line, behind a permitted one, so its
  // ":2" shows that lines are really counted. The two naming cases hold no include at all: the
  // name sits in a string in one and in a comment in the other. The last case is reported by
  // folder, without a line.
  const std::vector<Case> cases = {
      {"a record reaching the game", "data/Kit.cpp", "#include \"footballers/Player.h\"\n", "data/Kit.cpp:1"},
      {"a competition reaching the screens", "competitions/Rank.cpp", "#include <string>\n#include \"ui/UI.h\"\n",
       "competitions/Rank.cpp:2"},
      {"the foundation reaching the records", "foundation/Init.cpp", "#include \"data/Team.h\"\n", "foundation/Init.cpp:1"},
      {"the platform reaching the foundation", "platform/Clock.h", "#include \"foundation/util/Ref.h\"\n",
       "platform/Clock.h:1"},
      {"an upward include by a relative path", "data/Sheet.cpp", "#include \"../competitions/League.h\"\n",
       "data/Sheet.cpp:1"},
      {"a record reaching a game file at the top", "data/Types.cpp", "#include \"ComponentTypes.h\"\n",
       "data/Types.cpp:1"},
      {"the window library in the game", "match/Pitch.cpp", "#include <SDL.h>\n", "match/Pitch.cpp:1"},
      {"the graphics library in the screens", "ui/Draw.cpp", "#include <GLES3/gl3.h>\n", "ui/Draw.cpp:1"},
      {"the physics library in the records", "data/Ball.h", "#include <btBulletDynamicsCommon.h>\n", "data/Ball.h:1"},
      {"the font library in the foundation", "foundation/Text.cpp", "#include <ft2build.h>\n", "foundation/Text.cpp:1"},
      {"a match class reaching a developer scene", "match/Culling.cpp", "#include \"devscenes/Benchmark.h\"\n",
       "match/Culling.cpp:1"},
      {"the platform naming the game", "platform/Title.cpp", "const char* title = \"Touchline\";\n",
       "platform/Title.cpp:1"},
      {"the platform naming an edition", "platform/Args.cpp", "// --edition QDN\n", "platform/Args.cpp:1"},
      {"a folder of no layer", "tuning/Speeds.h", "#pragma once\n", "tuning"},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps one offence from being blamed on the file of another.
    TempDir src;
    WriteSoundTree(src);
    src.Write(c.file, c.text);
    CheckRun run = CheckLayers(src.str());
    // A Python script that dies of an uncaught exception exits with 1 as well, so the search for
    // the reported place below is what tells a finding from a crash.
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find(c.reported), std::string::npos) << c.what << "\n" << run.output;
  }
}

}  // namespace
