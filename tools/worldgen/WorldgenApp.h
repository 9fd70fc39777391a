#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The generator's command: builds the world, checks it against every rule (and the
// organisation ids of the build before, read from the output folder), and writes it.
//   touchline-worldgen --out DIR [--check]
// --check only builds and checks. Returns the process exit status: 0 done, 1 a rule is broken
// or a file could not be written, 2 bad arguments.
class WorldgenApp {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
