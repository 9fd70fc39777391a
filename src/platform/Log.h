#pragma once
#include <string>

namespace platform {

// Diagnostic lines for developers. Information lines are printed only when verbose.
class Log {
 public:
  static void Info(const std::string& line);
  static void Warning(const std::string& line);
  static void Error(const std::string& line);
  static void SetVerbose(bool verbose);
  static bool verbose();
  // Start-up state again: verbose as the environment asks.
  static void Reset();
};

}  // namespace platform
