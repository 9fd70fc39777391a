#include "platform/ModelInstance.h"

#include "platform/ContentReader.h"
#include "platform/Log.h"

namespace platform {

bool ModelInstance::SetModel(std::shared_ptr<Model> model) {
  if (!model) return false;
  if (_model) {
    Log::Warning("model instance on " + name() + " already holds " + _model->name());
    return false;
  }
  _model = std::move(model);
  _model->BuildInto(object());
  return true;
}

// Built while the content is read, so that the fields of later components can name its bones.
void ModelInstance::Read(const ContentReader& r) {
  std::string path;
  r.Get("model", path);
  if (!path.empty()) SetModel(Model::Load(path));
}

}  // namespace platform
