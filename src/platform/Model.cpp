/*
 * Loads models through a shared cache, finds their clips and builds scene objects from their
 * nodes. Building takes two passes: BuildNode creates the object tree and records each object
 * under its node index, then AddRenderers uses that table to attach meshes and bones. Instantiate
 * wraps the result in a named root, hands it to a parent or scene and activates it.
 */
#include "platform/Model.h"

#include <map>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/GltfReader.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"

namespace platform {

std::shared_ptr<Model> Model::Load(const std::string& relative) {
  // Weak entries let a model go once its last user releases it, and a later Load reads the file
  // again. Failed loads are not stored, so they are retried on each call.
  static std::map<std::string, std::weak_ptr<Model>> cache;
  if (auto hit = cache[relative].lock()) return hit;
  auto bytes = Content::ReadBytes(relative);
  if (!bytes) {
    Log::Error("model file missing: " + relative);
    return nullptr;
  }
  size_t slash = relative.rfind('/');
  auto model = FromBytes(*bytes, relative, slash == std::string::npos ? "" : relative.substr(0, slash));
  if (model) cache[relative] = model;
  return model;
}

std::shared_ptr<Model> Model::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                        const std::string& folder) {
  return GltfReader::Read(bytes, what, folder);
}

// "run.glb#Sprint" names the file "run.glb", while plain "Sprint" falls back to defaultFile.
std::string Model::ClipFile(const std::string& reference, const std::string& defaultFile) {
  size_t hash = reference.find('#');
  return hash == std::string::npos ? defaultFile : reference.substr(0, hash);
}

std::shared_ptr<AnimationClip> Model::LoadClip(const std::string& reference, const std::string& defaultFile) {
  size_t hash = reference.find('#');
  std::string file = ClipFile(reference, defaultFile);
  std::string clip = hash == std::string::npos ? reference : reference.substr(hash + 1);
  // Reached by a bare clip name without a default file, or by a reference that starts with '#'.
  if (file.empty()) {
    Log::Error("clip \"" + reference + "\" names no model file");
    return nullptr;
  }
  auto model = Load(file);
  auto found = model ? model->FindClip(clip) : nullptr;
  // Load has already logged a missing file, so this reports only a model that was read but lacks
  // the clip.
  if (model && !found) Log::Error("model " + file + " has no clip \"" + clip + "\"");
  return found;
}

std::shared_ptr<AnimationClip> Model::FindClip(std::string_view name) const {
  for (auto& c : _clips)
    if (c->name() == name) return c;
  return nullptr;
}

// A negative index or one past the end selects the default material.
std::shared_ptr<Material> Model::MaterialAt(int index) const {
  if (index >= 0 && index < static_cast<int>(_materials.size())) return _materials[index];
  return _defaultMaterial;
}

// Creates the node and, recursively, its children. made must have a slot for every node; its
// pointers do not own, and they stay valid as the unique_ptrs move because the objects themselves
// do not.
std::unique_ptr<SceneObject> Model::BuildNode(int index, std::vector<SceneObject*>& made) const {
  const Node& n = _nodes[index];
  auto object = std::make_unique<SceneObject>(n.name);
  Transform& t = object->transform();
  t.SetLocalPosition(n.pose.position);
  t.SetLocalRotation(n.pose.rotation);
  t.SetLocalScale(n.pose.scale);
  made[index] = object.get();
  for (int child : n.children) object->AttachChild(BuildNode(child, made));
  return object;
}

void Model::AddRenderers(int index, const std::vector<SceneObject*>& made) const {
  const Node& n = _nodes[index];
  SceneObject* object = made[index];
  // Nodes that no root leads to were never built and have no entry.
  if (!object) return;
  for (const Part& part : n.parts) {
    auto& r = object->AddComponent<MeshRenderer>();
    r.mesh = part.mesh;
    r.material = MaterialAt(part.material);
  }
  if (!n.skinnedMesh) return;
  auto& r = object->AddComponent<SkinnedMeshRenderer>();
  r.mesh = n.skinnedMesh;
  for (int m : n.slotMaterials) r.materials.push_back(MaterialAt(m));
  std::vector<Transform*> bones;
  // An unbuilt joint still takes a slot as null, so later bones keep the positions they have in
  // the joint list.
  for (int j : n.joints) bones.push_back(made[j] ? &made[j]->transform() : nullptr);
  r.SetBones(bones);
  // The skeleton node comes first, then the first joint; with neither, -1 leaves the root bone
  // unset.
  int root = n.skeleton >= 0 ? n.skeleton : (n.joints.empty() ? -1 : n.joints.front());
  if (root >= 0 && made[root]) r.SetRootBone(&made[root]->transform());
}

void Model::BuildInto(SceneObject& parent) const {
  std::vector<SceneObject*> made(_nodes.size(), nullptr);
  std::vector<std::unique_ptr<SceneObject>> tops;
  for (int r : _roots) tops.push_back(BuildNode(r, made));
  // Runs only after all trees exist, because a skin's joints may lie under any node, including one
  // with a higher index.
  for (size_t i = 0; i < _nodes.size(); ++i) AddRenderers(static_cast<int>(i), made);
  bool active = parent.activeInHierarchy();
  for (auto& top : tops) {
    // Taken before the move, which leaves top empty; the object is still needed for activation.
    SceneObject& ref = *top;
    parent.AttachChild(std::move(top));
    // Renderers are already in place, so activation reaches them along with their objects. Under
    // an inactive parent nothing is activated here.
    if (active && ref.activeInHierarchy()) ref.PropagateActivation(true);
  }
}

std::unique_ptr<SceneObject> Model::CreateObject() const {
  std::string name = _name;
  // The folder goes first, so a dot in a folder name is not taken for the extension.
  // "players/keeper.v2.glb" becomes "keeper.v2", and a name whose only dot is its first character
  // is kept whole.
  if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  auto root = std::make_unique<SceneObject>(name);
  BuildInto(*root);
  return root;
}

// The returned pointer does not own the object: the parent or the scene does. With no parent and
// no active scene, a scene called "runtime" is created to hold it.
SceneObject* Model::Instantiate(Transform* parent) const {
  Engine* engine = Engine::current;
  if (!engine) {
    Log::Error("model " + _name + " instantiated without an engine");
    return nullptr;
  }
  std::unique_ptr<SceneObject> object = CreateObject();
  SceneObject& ref = *object;
  if (parent) {
    parent->object().AttachChild(std::move(object));
  } else {
    Scene* scene = engine->scenes().activeScene();
    if (!scene) scene = &engine->scenes().CreateScene("runtime");
    scene->AttachRoot(std::move(object));
  }
  if (ref.activeInHierarchy()) ref.PropagateActivation(true);
  return &ref;
}

}  // namespace platform
