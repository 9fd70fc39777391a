/*
 * Lists the kit's eight texture regions as JSON, each under its part's name as four numbers: left,
 * bottom, right and top edge.
 */
#include "KitLayout.h"

namespace bodygen {

platform::Json KitLayout::Describe() {
  auto r = [](const Region& g) { return platform::Json{g.u0, g.v0, g.u1, g.v1}; };
  return {{"shirt", r(shirt)},           {"sleeveRight", r(sleeveRight)}, {"sleeveLeft", r(sleeveLeft)},
          {"shorts", r(shorts)},         {"shortsRight", r(shortsRight)}, {"shortsLeft", r(shortsLeft)},
          {"socksRight", r(socksRight)}, {"socksLeft", r(socksLeft)}};
}

}  // namespace bodygen
