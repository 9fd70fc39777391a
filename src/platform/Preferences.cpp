/*
 * Holds string preferences in one map shared by the whole process and mirrors it to a JSON file.
 * The first access loads the file through Values, and later reads come from memory. Each change
 * rewrites the whole file through Write. SetFolder and Reload only drop the map, so the next
 * access loads again from whatever folder is then set.
 */
#include "platform/Preferences.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/UserFolders.h"

namespace fs = std::filesystem;

namespace platform {

namespace {
// The game keeps a handful of short values; a larger file is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

struct PreferenceStore {
  std::string folder;  // empty: the configuration folder
  // No value means not read yet; an empty map means read, with nothing in it. Only the first makes
  // Values load.
  std::optional<std::map<std::string, std::string>> values;
};

PreferenceStore& Store() {
  // Built on the first call, so it is ready even for a caller that runs during static
  // initialisation.
  static PreferenceStore store;
  return store;
}

std::string Folder() {
  const std::string& f = Store().folder;
  return f.empty() ? UserFolders::Config() : f;
}

// There are two kinds of empty result: with problem left empty the file does not exist, which is
// normal; with problem filled it exists but cannot be used, and Load warns.
std::optional<std::string> ReadSmallFile(const std::string& path, std::string& problem) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  auto size = fs::file_size(path, ec);
  if (ec) {
    problem = "it cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  // Checked before reading, so an oversized file is never brought into memory.
  if (size > kMaxFileBytes) {
    problem = "it is too large (" + std::to_string(size) + " bytes)";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) {
    problem = "it cannot be read";
    return std::nullopt;
  }
  return text;
}

std::map<std::string, std::string> Parse(const std::string& text, const std::string& path) {
  std::map<std::string, std::string> values;
  // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("preferences file " + path + " is damaged (not a JSON object); starting with no preferences");
    return values;
  }
  // An entry that is not a string is left out of the map, so the next write drops it from the file
  // as well.
  for (auto& [key, value] : doc.items()) {
    if (value.is_string())
      values[key] = value.get<std::string>();
    else
      Log::Warning("preferences file " + path + ": value of \"" + key + "\" is not a string; ignored");
  }
  return values;
}

std::map<std::string, std::string> Load() {
  std::string path = Preferences::filePath();
  // With no folder the preferences live in memory only; Write reports the error when a change is
  // made.
  if (path.empty()) return {};
  std::string problem;
  auto text = ReadSmallFile(path, problem);
  if (!problem.empty()) {
    Log::Warning("preferences file " + path + " is damaged (" + problem + "); starting with no preferences");
    return {};
  }
  if (!text) return {};
  return Parse(*text, path);
}

// The reference points into the store and ends with the next Reload or SetFolder.
std::map<std::string, std::string>& Values() {
  auto& values = Store().values;
  if (!values) values = Load();
  return *values;
}

bool Write() {
  std::string path = Preferences::filePath();
  if (path.empty()) {
    Log::Error("preferences not saved: no configuration folder (HOME is not set)");
    return false;
  }
  std::error_code ec;
  // The error code is not examined; a folder that could not be made shows up as a failed write
  // below.
  fs::create_directories(Folder(), ec);
  Json doc = Json::object();
  for (auto& [key, value] : Values()) doc[key] = value;
  // Invalid UTF-8 in a value is replaced rather than allowed to stop the write.
  std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  std::string error;
  if (AtomicFile::Write(path, text, error)) return true;
  Log::Error("preferences not saved: " + error);
  return false;
}
}  // namespace

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  auto& values = Values();
  auto it = values.find(key);
  return it == values.end() ? defaultValue : it->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  // The value changes in memory first and stays changed even if the write fails.
  Values()[key] = value;
  Write();
}

bool Preferences::HasKey(const std::string& key) { return Values().count(key) != 0; }

void Preferences::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves the file alone.
  if (Values().erase(key) != 0) Write();
}

void Preferences::DeleteAll() {
  Values().clear();
  Write();
}

bool Preferences::Save() { return Write(); }

std::string Preferences::filePath() {
  std::string folder = Folder();
  // An empty folder must stay an empty path, or the file would land at the root as "/preferences".
  return folder.empty() ? std::string() : folder + "/preferences";
}

void Preferences::SetFolder(const std::string& folder) {
  Store().folder = folder;
  Reload();
}

void Preferences::Reload() { Store().values.reset(); }

}  // namespace platform
