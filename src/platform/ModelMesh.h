#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Model.h"

namespace platform {

// Gives the mesh renderers of its own object the meshes and materials of one static node of a
// model, part by part (renderer i takes part i; missing renderers are added), so that other
// components of the object (a cloth, a collider) work on that mesh:
//   { "type": "ModelMesh", "model": "models/goal.glb", "node": "net" }
class ModelMesh : public Component {
 public:
  const std::shared_ptr<Model>& model() const { return _model; }
  const std::string& node() const { return _node; }
  // False (logged) when the model has no static node of that name.
  bool SetMesh(std::shared_ptr<Model> model, const std::string& node);

  // Done while the content is read, so that the object's other components find their mesh.
  void Read(const ContentReader& r) override;

 private:
  std::shared_ptr<Model> _model;
  std::string _node;
};

}  // namespace platform
