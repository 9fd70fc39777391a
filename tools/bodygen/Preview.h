#pragma once
#include <string>

#include "Generator.h"

namespace bodygen {

// Stills of the generated footballers drawn by a small software rasteriser, to look at what the
// tool makes without the game: close views of kits and poses and a view from match distance.
class Preview {
 public:
  static bool Render(const Generator::Files& files, const std::string& folder);
};

}  // namespace bodygen
