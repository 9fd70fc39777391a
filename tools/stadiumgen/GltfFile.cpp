/*
 * Collects materials, nodes and animations in plain vectors, then turns them into one glTF binary
 * file in a single pass. Nothing is checked or encoded until Write, which builds a fresh library
 * model in the order materials, nodes, animations, scene. The indices handed out while collecting
 * are positions in those vectors, and Write keeps the same order, so they hold unchanged in the
 * file. Images, vertex data and animation keys share one buffer, which the helpers extend view by
 * view.
 */
#include "GltfFile.h"

#include <cstring>
#include <iostream>
#include <sstream>

#include "platform/Files.h"

// Our own copy of the library's functions, under a name of its own, so the tool never clashes
// with the game's glTF reader in the same program.
#define tinygltf stadiumgen_tinygltf
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>

namespace stadiumgen {

// The returned index is what GltfPrimitive::material refers to.
int GltfFile::AddMaterial(GltfMaterial m) {
  _materials.push_back(std::move(m));
  return static_cast<int>(_materials.size() - 1);
}

// The parent must have been added already, as its index is used unchecked. Adding a node may move
// the vector's storage, so a reference taken earlier from node() must not be used afterwards; keep
// the index instead.
int GltfFile::AddNode(GltfNode n, int parent) {
  _nodes.push_back(std::move(n));
  int index = static_cast<int>(_nodes.size() - 1);
  if (parent < 0) _roots.push_back(index);
  else _nodes[parent].children.push_back(index);
  return index;
}

namespace {
template <class T>
int AddView(tinygltf::Model& m, const std::vector<T>& data, int target) {
  // Views begin on a multiple of 4, as glTF wants for 4-byte floats and indices; an embedded PNG
  // may end anywhere. After 10 bytes, two zeros are added and the next view starts at 12. The
  // padding must come before byteOffset is read.
  auto& buffer = m.buffers[0].data;
  while (buffer.size() % 4) buffer.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = buffer.size();
  view.byteLength = data.size() * sizeof(T);
  // Target 0 leaves the field unset, for images and animation keys, which are neither vertex nor
  // index data.
  if (target) view.target = target;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
  m.bufferViews.push_back(view);
  return static_cast<int>(m.bufferViews.size() - 1);
}

// The accessor covers its view from the start, tightly packed; count is in whole elements (vectors
// or scalars), not in floats.
int AddAccessor(tinygltf::Model& m, int view, int componentType, size_t count, int type) {
  tinygltf::Accessor a;
  a.bufferView = view;
  a.componentType = componentType;
  a.count = count;
  a.type = type;
  m.accessors.push_back(a);
  return static_cast<int>(m.accessors.size() - 1);
}

// Normals, texture coordinates and colours are read by the position's index, so all these arrays
// must be as long as positions.
int AddPrimitiveData(tinygltf::Model& m, const MeshData& mesh, tinygltf::Primitive& p) {
  std::vector<float> pos, nrm, uv;
  // The bounds start inside out, so the first vertex sets both.
  Vector3 lo(1e30f), hi(-1e30f);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vector3& v = mesh.positions[i];
    pos.insert(pos.end(), {v.x, v.y, v.z});
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
    const Vector3& n = mesh.normals[i];
    nrm.insert(nrm.end(), {n.x, n.y, n.z});
    // glTF counts v from the image's top.
    uv.insert(uv.end(), {mesh.uvs[i].x, 1 - mesh.uvs[i].y});
  }
  size_t count = mesh.positions.size();
  int a = AddAccessor(m, AddView(m, pos, TINYGLTF_TARGET_ARRAY_BUFFER), TINYGLTF_COMPONENT_TYPE_FLOAT, count,
                      TINYGLTF_TYPE_VEC3);
  // glTF requires the bounds on the position accessor.
  m.accessors[a].minValues = {lo.x, lo.y, lo.z};
  m.accessors[a].maxValues = {hi.x, hi.y, hi.z};
  p.attributes["POSITION"] = a;
  p.attributes["NORMAL"] = AddAccessor(m, AddView(m, nrm, TINYGLTF_TARGET_ARRAY_BUFFER),
                                       TINYGLTF_COMPONENT_TYPE_FLOAT, count, TINYGLTF_TYPE_VEC3);
  p.attributes["TEXCOORD_0"] = AddAccessor(m, AddView(m, uv, TINYGLTF_TARGET_ARRAY_BUFFER),
                                           TINYGLTF_COMPONENT_TYPE_FLOAT, count, TINYGLTF_TYPE_VEC2);
  // Meshes painted in one colour leave the attribute out, as the game takes white for it.
  if (mesh.hasColors()) {
    std::vector<float> rgba;
    for (const Vector4& c : mesh.colors) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    p.attributes["COLOR_0"] = AddAccessor(m, AddView(m, rgba, TINYGLTF_TARGET_ARRAY_BUFFER),
                                          TINYGLTF_COMPONENT_TYPE_FLOAT, count, TINYGLTF_TYPE_VEC4);
  }
  // The count here is of indices, not vertices: one quad has 4 vertices but 6 indices.
  p.indices = AddAccessor(m, AddView(m, mesh.indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, mesh.indices.size(), TINYGLTF_TYPE_SCALAR);
  p.mode = TINYGLTF_MODE_TRIANGLES;
  return 0;
}

// Each channel needs at least one key, with its times ascending: the first and last are written as
// the time bounds glTF requires.
void AddAnimationData(tinygltf::Model& m, const GltfAnimation& src) {
  tinygltf::Animation a;
  a.name = src.name;
  for (const GltfChannel& c : src.channels) {
    int input = AddAccessor(m, AddView(m, c.times, 0), TINYGLTF_COMPONENT_TYPE_FLOAT, c.times.size(), TINYGLTF_TYPE_SCALAR);
    m.accessors[input].minValues = {c.times.front()};
    m.accessors[input].maxValues = {c.times.back()};
    bool rotation = c.path == "rotation";
    // Values are counted in keys: 8 floats make 2 rotation keys, 6 floats make 2 translation or
    // scale keys. The result must equal the number of times.
    int output = AddAccessor(m, AddView(m, c.values, 0), TINYGLTF_COMPONENT_TYPE_FLOAT, c.values.size() / (rotation ? 4 : 3),
                             rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    tinygltf::AnimationSampler sampler;
    sampler.input = input;
    sampler.output = output;
    sampler.interpolation = "LINEAR";
    a.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    // Sampler indices are local to the animation, one sampler to a channel.
    channel.sampler = static_cast<int>(a.samplers.size() - 1);
    channel.target_node = c.node;
    channel.target_path = c.path;
    a.channels.push_back(channel);
  }
  // Core glTF has no loop flag, so it travels in the animation's extras.
  tinygltf::Value::Object extras;
  extras["loop"] = tinygltf::Value(src.loop);
  a.extras = tinygltf::Value(extras);
  m.animations.push_back(a);
}
}  // namespace

bool GltfFile::Write(const std::string& path) const {
  tinygltf::Model m;
  m.asset.version = "2.0";
  m.asset.generator = "stadiumgen";
  // AddView appends to buffer 0, so it must exist before the first call.
  m.buffers.resize(1);
  for (const GltfMaterial& src : _materials) {
    tinygltf::Material mat;
    mat.name = src.name;
    mat.pbrMetallicRoughness.baseColorFactor = {src.color.r, src.color.g, src.color.b, src.color.a};
    mat.pbrMetallicRoughness.metallicFactor = 0;
    mat.pbrMetallicRoughness.roughnessFactor = 1;
    // Each textured material gets an image and a texture of its own, so a file used by two
    // materials is embedded twice.
    if (!src.texture.empty()) {
      auto png = platform::Files::ReadAll(src.texture);
      if (!png) {
        std::cerr << "missing texture " << src.texture << "\n";
        return false;
      }
      tinygltf::Image image;
      image.name = src.textureName;
      image.mimeType = "image/png";
      image.bufferView = AddView(m, *png, 0);
      m.images.push_back(image);
      tinygltf::Texture texture;
      texture.source = static_cast<int>(m.images.size() - 1);
      m.textures.push_back(texture);
      mat.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(m.textures.size() - 1);
    }
    m.materials.push_back(mat);
  }
  for (const GltfNode& src : _nodes) {
    tinygltf::Node n;
    n.name = src.name;
    // A zero translation and an identity rotation are glTF's defaults and are left out.
    if (src.translation != Vector3(0)) n.translation = {src.translation.x, src.translation.y, src.translation.z};
    if (src.rotation != platform::Quaternion(1, 0, 0, 0))
      n.rotation = {src.rotation.x, src.rotation.y, src.rotation.z, src.rotation.w};
    n.children = src.children;
    // Nodes without primitives only group or carry others and get no mesh, so mesh indices can
    // fall behind node indices: if only nodes 0 and 2 have primitives, they use meshes 0 and 1.
    if (!src.primitives.empty()) {
      tinygltf::Mesh mesh;
      mesh.name = src.name;
      for (const GltfPrimitive& prim : src.primitives) {
        tinygltf::Primitive p;
        AddPrimitiveData(m, prim.mesh, p);
        p.material = prim.material;
        mesh.primitives.push_back(p);
      }
      m.meshes.push_back(mesh);
      n.mesh = static_cast<int>(m.meshes.size() - 1);
    }
    // One node out for each node in, so children, roots and animation targets need no renumbering.
    m.nodes.push_back(n);
  }
  for (const GltfAnimation& a : _animations) AddAnimationData(m, a);
  tinygltf::Scene scene;
  scene.nodes = _roots;
  m.scenes.push_back(scene);
  m.defaultScene = 0;
  // Serialised in memory and written whole: a full disk must fail the run, not leave a short file.
  tinygltf::TinyGLTF writer;
  std::ostringstream bytes;
  // The flags ask for no pretty printing and for binary output.
  if (!writer.WriteGltfSceneToStream(&m, bytes, false, true)) {
    std::cerr << "cannot serialise " << path << "\n";
    return false;
  }
  const std::string& s = bytes.str();
  // WriteAtomically reports failure by throwing; it becomes false here, like the other failures.
  try {
    platform::Files::WriteAtomically(path, std::vector<std::uint8_t>(s.begin(), s.end()));
  } catch (const std::exception& e) {
    std::cerr << "cannot write " << path << ": " << e.what() << "\n";
    return false;
  }
  return true;
}

}  // namespace stadiumgen
