/*
 * Reads the arguments, builds the world in memory and runs the checks before any file is written.
 * A broken rule therefore leaves the output folder as it was. Results go to one stream and errors
 * to the other, and exceptions from building, checking or writing become exit status 1.
 */
#include "WorldgenApp.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "WorldBuilder.h"
#include "WorldChecks.h"
#include "WorldWriter.h"
#include "foundation/JsonConverter.h"

namespace {
constexpr const char* kUsage = "usage: touchline-worldgen --out CONTENT_DIR [--check]\n";

// The organisation ids by code of the lists written before; none when there are none.
std::map<std::string, int> PreviousOrgIds(const std::string& content) {
  std::ifstream in(content + "/database/orgs.json", std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  auto orgs = JsonConverter::ConvertDataList<OrgData>(text.str());
  std::map<std::string, int> ids;
  // A list that doesn't parse to a value and null entries are skipped. If a code occurs twice, the
  // later id wins.
  if (orgs)
    for (const auto& o : *orgs)
      if (o) ids[o->code] = o->id;
  return ids;
}
}  // namespace

int WorldgenApp::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string content;
  bool checkOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A trailing --out without a folder falls through to the usage error; a repeated one replaces
    // the earlier folder.
    if (args[i] == "--out" && i + 1 < args.size()) {
      content = args[++i];
    } else if (args[i] == "--check") {
      checkOnly = true;
    } else {
      err << kUsage;
      return 2;
    }
  }
  if (content.empty()) {
    err << kUsage;
    return 2;
  }
  try {
    World world = WorldBuilder().Build();
    // The earlier ids must be read here, because writing replaces the list they come from.
    WorldChecks::Report report = WorldChecks::Run(world, {PreviousOrgIds(content)});
    for (const auto& v : report) err << "touchline-worldgen: " << v.Message() << "\n";
    if (!report.empty()) {
      err << "touchline-worldgen: " << report.size() << " broken rule(s); nothing written\n";
      return 1;
    }
    out << "touchline-worldgen: " << world.orgs.size() << " organisations, " << world.teams.size() << " teams, "
        << world.players.size() << " players; every rule holds\n";
    if (checkOnly) return 0;
    WorldWriter(content).Write(world);
    out << "touchline-worldgen: written to " << content << "\n";
    return 0;
  } catch (const std::exception& e) {
    err << "touchline-worldgen: " << e.what() << "\n";
    return 1;
  }
}
