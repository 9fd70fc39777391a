#pragma once
#include <vector>

#include "platform/Component.h"

// Strips authoring-only parts from a scene when it starts: the whole object, or its mesh, and
// then itself.
class Destroyer : public platform::Component {
 public:
  bool destroyObject = false;
  bool destroyMesh = false;

  // Removes the mesh renderer of each component's object; the objects and their other
  // components stay.
  static void DestroyMesh(const std::vector<platform::Component*>& components);
  static void DestroyMesh(const std::vector<platform::SceneObject*>& objects);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
};
