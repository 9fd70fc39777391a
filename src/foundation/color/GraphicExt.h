#pragma once
#include <concepts>
#include <memory>

#include "platform/Material.h"

// Operations on interface graphics that carry a material.
class GraphicExt {
 public:
  // Gives the graphic its own copy of its material, so that later changes of the material's
  // values (kit colours shown in menus) reach no other graphic that shared it.
  template <class G>
    requires requires(G g) {
      { g.material } -> std::convertible_to<std::shared_ptr<platform::Material>>;
    }
  static void MakeUniqueMat(G& graphic) {
    if (graphic.material) graphic.material = std::make_shared<platform::Material>(*graphic.material);
  }
};
