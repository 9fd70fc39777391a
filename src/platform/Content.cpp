/*
 * Finds the content folder once, on first use, and serves files from it by relative path. The
 * readers build on each other, from Find through ReadBytes and ReadText to ReadJson, and only
 * ReadJson logs a failure.
 */
#include "platform/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace platform {

namespace {
// Climbs from the executable's folder to the first one that holds content/scenes: for
// /opt/game/bin/app it tries /opt/game/bin, then /opt/game, and so on.
std::string Discover() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "content" / "scenes", ec)) return (dir / "content").string();
      // The root is its own parent, so without this the loop would never end.
      if (dir == dir.root_path()) break;
    }
  }
#ifdef SOURCE_CONTENT_FOLDER
  return SOURCE_CONTENT_FOLDER;
#else
  return "content";
#endif
}
}  // namespace

std::string& Content::Root() {
  static std::string root = Discover();
  return root;
}

std::string Content::root() { return Root(); }
void Content::SetRoot(std::string root) { Root() = std::move(root); }
void Content::Reset() { Root() = Discover(); }

std::string Content::Find(const std::string& relative) {
  // Any path with two dots in a row is refused, even a file name such as "a..b".
  if (relative.find("..") != std::string::npos) return {};
  fs::path p = fs::path(Root()) / relative;
  std::error_code ec;
  return fs::is_regular_file(p, ec) ? p.string() : std::string();
}

std::optional<std::vector<std::uint8_t>> Content::ReadBytes(const std::string& relative) {
  std::string path = Find(relative);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> Content::ReadText(const std::string& relative) {
  auto bytes = ReadBytes(relative);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<Json> Content::ReadJson(const std::string& relative) {
  auto text = ReadText(relative);
  if (!text) {
    Log::Error("content file missing: " + relative);
    return std::nullopt;
  }
  // The flags make a parse error return a discarded value instead of throwing, and let content
  // files contain comments.
  Json j = Json::parse(*text, nullptr, false, true);
  if (j.is_discarded()) {
    Log::Error("content file is not valid JSON: " + relative);
    return std::nullopt;
  }
  return j;
}

}  // namespace platform
