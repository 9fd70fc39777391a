#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Weak.h"

// Shows or hides whole groups of renderers by one authored volume: its own box mesh, which is
// stripped before the first frame so that it is never drawn.
class CullingBox : public platform::Component {
 public:
  std::vector<platform::SceneObject*> objects;
  std::vector<platform::Weak<platform::Component>> renderers;

  const platform::Bounds& bounds() const { return _bounds; }

  // Authored: "objects" a list of object paths.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  platform::Bounds _bounds;
};
