#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Model.h"

namespace platform {

// Places a model's node tree (with its renderers) under its own object, so that templates can
// be built on models: { "type": "ModelInstance", "model": "models/footballer.glb" }.
class ModelInstance : public Component {
 public:
  const std::shared_ptr<Model>& model() const { return _model; }
  // Builds the model's tree under this object (once; a second model is refused).
  bool SetModel(std::shared_ptr<Model> model);

  void Read(const ContentReader& r) override;

 private:
  std::shared_ptr<Model> _model;
};

}  // namespace platform
