/*
 * Works out per-user folder paths from environment variables and one stored application folder
 * name. The four public getters differ only in the variable and the default they pass to Folder,
 * which reads the environment anew on each call and only builds a string, creating nothing on
 * disk.
 */
#include "platform/UserFolders.h"

#include <cstdlib>

namespace platform {

namespace {
bool Absolute(const char* path) { return path && path[0] == '/'; }

std::string& AppFolder() {
  // Constructed on first use, so it is ready even if called while other statics are initialising.
  static std::string folder;
  return folder;
}

std::string Folder(const char* variable, const char* underHome) {
  if (AppFolder().empty()) return {};
  std::string base;
  if (const char* v = std::getenv(variable); Absolute(v)) {
    base = v;
  } else if (const char* home = std::getenv("HOME"); Absolute(home)) {
    base = std::string(home) + "/" + underHome;
  } else {
    return {};
  }
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes are gone by now, so "/data/" and "/data" give the same path, and a base of
  // "/" shrinks to nothing and yields "/" plus the folder name.
  return base + "/" + AppFolder();
}
}  // namespace

const std::string& UserFolders::appFolder() { return AppFolder(); }
void UserFolders::SetAppFolder(std::string folder) { AppFolder() = std::move(folder); }

std::string UserFolders::Config() { return Folder("XDG_CONFIG_HOME", ".config"); }
std::string UserFolders::Data() { return Folder("XDG_DATA_HOME", ".local/share"); }
std::string UserFolders::State() { return Folder("XDG_STATE_HOME", ".local/state"); }
std::string UserFolders::Cache() { return Folder("XDG_CACHE_HOME", ".cache"); }

}  // namespace platform
