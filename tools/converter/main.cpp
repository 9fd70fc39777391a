// touchline-convert --load DIR --save DIR [--content DIR]
//
// Converts DIR/orgs.json, teams.json and players.json into orgs.bytes, teams.bytes and
// players.bytes, then writes the names table ndb.bytes from the shipped players and teams of
// the content folder (the game's own unless --content names another). Saving into the
// content's resources/Data/ folder makes the names table follow the new lists.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "data/DBConverter.h"
#include "platform/Content.h"

namespace {

constexpr const char* kUsage =
    "usage: touchline-convert --load DIR --save DIR [--content DIR]\n"
    "  --load DIR     folder of orgs.json, teams.json and players.json ({\"list\": [...]})\n"
    "  --save DIR     folder for orgs.bytes, teams.bytes, players.bytes and ndb.bytes\n"
    "  --content DIR  content folder whose resources/Data/ lists the names table is built from\n";

std::string Folder(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

int Usage(const std::string& problem) {
  std::fprintf(stderr, "touchline-convert: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  DBConverter converter;
  std::string content;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg != "--load" && arg != "--save" && arg != "--content") return Usage("unknown option " + std::string(arg));
    if (i + 1 >= argc) return Usage(std::string(arg) + " needs a folder");
    std::string value = argv[++i];
    if (arg == "--load") converter.dataLoadPath = Folder(value);
    if (arg == "--save") converter.dataSavePath = Folder(value);
    if (arg == "--content") content = value;
  }
  if (converter.dataLoadPath.empty() || converter.dataSavePath.empty()) return Usage("--load and --save are both needed");
  if (!content.empty()) platform::Content::SetRoot(content);

  converter.log = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
  try {
    converter.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "touchline-convert: %s\n", e.what());
    return 1;
  }
  return 0;
}
