/*
 * Holds the game's names and hands them to the engine: Register sets the global ones and applies
 * the environment overrides, while Options only builds and returns a value.
 */
#include "app/GameIdentity.h"

#include <cstdlib>

#include "platform/Content.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/UserFolders.h"

namespace {
const char* const kTitle = "Touchline";
const char* const kProgram = "touchline";
const char* const kUserFolder = "touchline";
const char* const kPackageName = "com.touchline.football";
const char* const kContentVariable = "TOUCHLINE_CONTENT";  // a content folder in place of the shipped one
const char* const kVerboseVariable = "TOUCHLINE_VERBOSE";  // set: diagnostic lines from the start

bool IsSet(const char* value) { return value && *value; }
}  // namespace

void GameIdentity::Register() {
  platform::UserFolders::SetAppFolder(kUserFolder);
  platform::Device::SetPackageName(kPackageName);
  if (const char* content = std::getenv(kContentVariable); IsSet(content)) platform::Content::SetRoot(content);
  // Here the variable's mere presence counts, even with an empty value, whereas the content folder
  // above needs a non-empty one.
  if (std::getenv(kVerboseVariable)) platform::Log::SetVerbose(true);
}

platform::EngineOptions GameIdentity::Options() {
  platform::EngineOptions options;
  options.title = kTitle;
  options.program = kProgram;
  options.editions = {{"KVZ", "_init"}, {"QDN", "_init_qdn"}};
  return options;
}
