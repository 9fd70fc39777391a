#pragma once
#include "platform/Component.h"

// Marks a renderer (or, with applyChilds, every renderer below) for the culling registry, then
// removes itself.
class RendererCulling : public platform::Component {
 public:
  bool isStatic = false;
  bool applyChilds = false;

  void Read(const platform::ContentReader& r) override;
  void OnStart() override;
};
