/*
 * Writes tagged lines to stderr; warnings and errors always print, while info lines need the
 * verbose flag.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {
namespace {
bool& VerboseFlag() {
  // Starts off, so info lines stay silent until SetVerbose(true), and Reset returns to this state.
  static bool flag = false;
  return flag;
}
}  // namespace

void Log::Info(const std::string& line) {
  if (VerboseFlag()) std::fprintf(stderr, "[info] %s\n", line.c_str());
}
void Log::Warning(const std::string& line) { std::fprintf(stderr, "[warning] %s\n", line.c_str()); }
void Log::Error(const std::string& line) { std::fprintf(stderr, "[error] %s\n", line.c_str()); }
void Log::SetVerbose(bool verbose) { VerboseFlag() = verbose; }
bool Log::verbose() { return VerboseFlag(); }
void Log::Reset() { VerboseFlag() = false; }

}  // namespace platform
