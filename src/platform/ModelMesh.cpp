/*
 * Looks up a static node by name in a model and hands its parts to the object's mesh renderers.
 * Content reading ends in the same call that code uses, and a call that fails leaves the renderers
 * and the held model as they were.
 */
#include "platform/ModelMesh.h"

#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"

namespace platform {

bool ModelMesh::SetMesh(std::shared_ptr<Model> model, const std::string& node) {
  if (!model) return false;
  const Model::Node* found = nullptr;
  // The search runs to the end, so of several static nodes with one name the last wins.
  for (const Model::Node& n : model->nodes())
    if (n.name == node && !n.parts.empty()) found = &n;
  if (!found) {
    Log::Warning("model " + model->name() + " has no mesh node \"" + node + "\" for " + name());
    return false;
  }
  // With three renderers and two parts, the third renderer keeps its mesh and material.
  std::vector<MeshRenderer*> renderers = object().GetComponents<MeshRenderer>();
  while (renderers.size() < found->parts.size()) renderers.push_back(&object().AddComponent<MeshRenderer>());
  for (size_t i = 0; i < found->parts.size(); ++i) {
    int m = found->parts[i].material;
    renderers[i]->mesh = found->parts[i].mesh;
    // An index of -1 or past the list gives the part a new material of its own, not one shared
    // through the model.
    renderers[i]->material = m >= 0 && m < static_cast<int>(model->materials().size()) ? model->materials()[m]
                                                                                       : std::make_shared<Material>();
  }
  _model = std::move(model);
  _node = node;
  return true;
}

void ModelMesh::Read(const ContentReader& r) {
  std::string path;
  r.Get("model", path);
  r.Get("node", _node);
  if (!path.empty()) SetMesh(Model::Load(path), _node);
}

}  // namespace platform
