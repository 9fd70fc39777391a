#pragma once
#include <memory>
#include <vector>

#include "foundation/geometry/Area.h"

class KickData;

// One candidate pass with the lanes that must be clear for it.
struct PassData {
  std::shared_ptr<KickData> data;
  std::vector<Area> areas;

  bool empty() const { return !data; }
};
