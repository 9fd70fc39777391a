/*
 * Reads a glTF 2.0 model, text or binary, into the engine's Model. tinygltf parses the bytes, with
 * file access and image decoding replaced by callbacks into the game's content; a GltfReader then
 * copies materials, nodes, roots, meshes and animations across in that order, each stage relying
 * on the ones before. Accessor data goes through MakeView, which checks types and byte ranges, and
 * counts against a budget of values shared by the whole model. A failed stage logs its reason and
 * the half-filled model is dropped, while undecodable images and primitives that are not triangles
 * are merely left out.
 */
#include "platform/GltfReader.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include <glm/gtx/matrix_decompose.hpp>

#include "platform/Content.h"
#include "platform/ImageCodec.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/Shader.h"
#include "platform/Texture.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {
constexpr size_t kMaxFileBytes = 64u << 20;
// About 4.2 million. It caps the length of a single accessor and the vertices of a combined
// skinned mesh; the totals for a whole model are held by Limits.
constexpr size_t kMaxElements = 1u << 22;
constexpr size_t kMaxNodes = 1u << 16;

// Files a model names (buffers, images) are content files beside it.
bool FileExists(const std::string& path, void*) { return !Content::Find(path).empty(); }
// Paths stay as they are, so that Content alone decides what a name refers to.
std::string ExpandFilePath(const std::string& path, void*) { return path; }
// The size limit applies to each file a model names, just as it does to the model itself.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void*) {
  auto bytes = Content::ReadBytes(path);
  if (!bytes || bytes->size() > kMaxFileBytes) {
    if (err) *err += "cannot read " + path + "\n";
    return false;
  }
  *out = std::move(*bytes);
  return true;
}
// tinygltf takes a full set of file callbacks; this one refuses, since nothing here saves a model.
bool WriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err) *err += "models are read only\n";
  return false;
}

// Images decode with the game's own codecs; one that does not decode leaves its material plain.
bool LoadImage(tinygltf::Image* image, const int index, std::string*, std::string* warn, int, int,
               const unsigned char* bytes, int size, void*) {
  auto pixels = ImageCodec::Decode(bytes, size > 0 ? static_cast<size_t>(size) : 0, "model image");
  if (!pixels) {
    // Returning true keeps the model: false would make tinygltf reject the whole file for one bad
    // picture. The image is left without pixels, and ReadMaterials passes over it.
    if (warn) *warn += "image " + std::to_string(index) + " does not decode\n";
    return true;
  }
  image->width = pixels->width;
  image->height = pixels->height;
  // The decoder delivers four 8-bit channels whatever the file held, and ReadMaterials relies on
  // that when it compares the byte count with width * height * 4.
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image = std::move(pixels->rgba);
  return true;
}

// Where an accessor's elements lie, once every index and byte range is known to be sound.
struct View {
  const unsigned char* data = nullptr;  // null only for an empty accessor
  size_t stride = 0, count = 0, componentSize = 0;
  int componentType = 0, components = 0;
  bool normalized = false;

  // Reads one number of one element. The bytes are copied with memcpy because a buffer need not be
  // aligned for the type. There is no bounds check here: element must be below count and c below
  // components, within the range MakeView has checked. A double holds every 32-bit integer
  // exactly, so indices come through unrounded.
  double Component(size_t element, int c) const {
    if (!data) return 0;
    const unsigned char* p = data + element * stride + static_cast<size_t>(c) * componentSize;
    switch (componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        std::int8_t v;
        std::memcpy(&v, p, 1);
        // Signed types have one more negative step than positive ones: -128 / 127 is about -1.008
        // and is clamped to -1, while 127 gives exactly 1.
        return normalized ? std::max(v / 127.0, -1.0) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
        std::uint8_t v;
        std::memcpy(&v, p, 1);
        return normalized ? v / 255.0 : v;
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? std::max(v / 32767.0, -1.0) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? v / 65535.0 : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
      }
      default: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
      }
    }
  }
};

// Fills view from an accessor after following it through its buffer view to its buffer, checking
// each index before it is used. The checks build on one another, so their order matters. On
// failure error holds the reason, and view must not be used.
bool MakeView(const tinygltf::Model& g, int index, int components, View& view, std::string& error) {
  if (index < 0 || index >= static_cast<int>(g.accessors.size())) return error = "accessor out of range", false;
  const tinygltf::Accessor& a = g.accessors[index];
  if (a.sparse.isSparse) return error = "sparse accessors are not read", false;
  int n = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
  // Component has no case for doubles or signed 32-bit integers and would read their bytes as a
  // float, so both are turned away here.
  if (n != components || size <= 0 || a.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE ||
      a.componentType == TINYGLTF_COMPONENT_TYPE_INT)
    return error = "accessor " + std::to_string(index) + " has the wrong type", false;
  if (a.count > kMaxElements) return error = "accessor " + std::to_string(index) + " is too long", false;
  view = {nullptr, 0, a.count, static_cast<size_t>(size), a.componentType, n, a.normalized};
  size_t element = static_cast<size_t>(size) * n;
  if (a.bufferView < 0) {
    // An accessor without a buffer view is accepted only when it has no elements; data then stays
    // null.
    if (a.count == 0) return true;
    return error = "accessor " + std::to_string(index) + " has no bytes behind it", false;
  }
  if (a.bufferView >= static_cast<int>(g.bufferViews.size())) return error = "buffer view out of range", false;
  const tinygltf::BufferView& bv = g.bufferViews[a.bufferView];
  if (bv.buffer < 0 || bv.buffer >= static_cast<int>(g.buffers.size())) return error = "buffer out of range", false;
  const auto& data = g.buffers[bv.buffer].data;
  // The offset is compared first, so the subtraction cannot wrap below zero. Adding offset and
  // length instead could overflow and let a huge length pass.
  if (bv.byteOffset > data.size() || bv.byteLength > data.size() - bv.byteOffset)
    return error = "buffer view reaches past its buffer", false;
  // A stride of 0 means the elements are packed: three floats give 12 bytes. A larger stride skips
  // over the data interleaved with them.
  view.stride = bv.byteStride ? bv.byteStride : element;
  if (view.stride < element) return error = "buffer view stride is shorter than its elements", false;
  // The last element needs only its own bytes, not a full stride. Ten elements of 12 bytes at a
  // stride of 16 take 9 * 16 + 12 = 156 bytes, not 160, so a buffer view that ends right after the
  // last element is accepted.
  if (a.count > 0 && (a.byteOffset > bv.byteLength || (a.count - 1) * view.stride + element > bv.byteLength - a.byteOffset))
    return error = "accessor " + std::to_string(index) + " reaches past its buffer view", false;
  view.data = data.data() + bv.byteOffset + a.byteOffset;
  return true;
}

// Takes a node's transform either from its matrix or from separate translation, rotation and
// scale; a matrix wins if both are there. Parts that are absent keep the defaults of BonePose. ok
// turns false for arrays of the wrong length and for transforms that cannot be used.
BonePose NodePose(const tinygltf::Node& n, bool& ok) {
  BonePose pose;
  ok = (n.translation.empty() || n.translation.size() == 3) && (n.rotation.empty() || n.rotation.size() == 4) &&
       (n.scale.empty() || n.scale.size() == 3) && (n.matrix.empty() || n.matrix.size() == 16);
  if (!ok) return pose;
  if (n.matrix.size() == 16) {
    Matrix4 m;
    // The file lists the matrix column by column, and glm indexes the column first: value 13 goes
    // to m[3][1], the y of the translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(n.matrix[i]);
    Vector3 skew;
    Vector4 perspective;
    ok = glm::decompose(m, pose.scale, pose.rotation, pose.position, skew, perspective);
    return pose;
  }
  if (n.translation.size() == 3) pose.position = Vector3(n.translation[0], n.translation[1], n.translation[2]);
  if (n.rotation.size() == 4) {
    // glTF stores a rotation as x, y, z, w, while the constructor takes w first, hence index 3 in
    // front.
    Quaternion q(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                 static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]));
    float len = glm::length(q);
    // A rotation of nearly zero length has no direction, and dividing by it would spread huge or
    // undefined numbers.
    ok = len > 1e-6f && std::isfinite(len);
    if (ok) pose.rotation = q / len;
  }
  if (n.scale.size() == 3) pose.scale = Vector3(n.scale[0], n.scale[1], n.scale[2]);
  // One NaN or infinity among the components makes the dot product not finite, so a single test
  // covers all three. It also refuses values whose squares overflow a float: 1e20 squared is 1e40,
  // above the float limit of about 3.4e38.
  ok = ok && std::isfinite(glm::dot(pose.position, pose.position)) && std::isfinite(glm::dot(pose.scale, pose.scale));
  return pose;
}

bool Finite(const std::vector<float>& values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

std::shared_ptr<Model> GltfReader::Read(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                        const std::string& folder) {
  return Read(bytes, what, folder, Limits());
}

std::shared_ptr<Model> GltfReader::Read(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                        const std::string& folder, Limits limits) {
  // An upper bound is needed before the size is narrowed to the unsigned int that tinygltf takes.
  if (bytes.empty() || bytes.size() > kMaxFileBytes) {
    Log::Error("model " + what + ": empty or larger than 64 MB");
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, nullptr});
  loader.SetImageLoader(&LoadImage, nullptr);
  // Without this the extras_json_string that ReadClipExtras parses would stay empty, and clips
  // would lose their loop flag and events.
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model source;
  std::string error, warning;
  bool loaded = false;
  // An exception thrown while parsing becomes an ordinary load failure with its text as the
  // reason, so callers get nullptr here as well.
  try {
    // A binary glTF file begins with these four characters; anything else is tried as JSON text.
    bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    auto size = static_cast<unsigned int>(bytes.size());
    loaded = binary ? loader.LoadBinaryFromMemory(&source, &error, &warning, bytes.data(), size, folder)
                    : loader.LoadASCIIFromString(&source, &error, &warning, reinterpret_cast<const char*>(bytes.data()),
                                                 size, folder);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!loaded) {
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    Log::Error("model " + what + " is damaged: " + (error.empty() ? "not glTF 2.0" : error));
    return nullptr;
  }
  if (!warning.empty()) Log::Warning("model " + what + ": " + warning);
  auto model = std::shared_ptr<Model>(new Model());
  model->_name = what;
  GltfReader reader(source, *model, what, limits);
  // The order counts. Meshes check their material numbers against the materials read, roots need
  // the parents set by ReadNodes, and meshes and animations refer to the nodes. The first failure
  // stops the chain, and returning nullptr releases the partly filled model.
  if (!reader.ReadMaterials() || !reader.ReadNodes() || !reader.ReadRoots() || !reader.ReadMeshes() ||
      !reader.ReadAnimations())
    return nullptr;
  return model;
}

// Always returns false, so that a caller can log and leave in one statement.
bool GltfReader::Fail(const std::string& message) const {
  Log::Error("model " + _what + " is damaged: " + message);
  return false;
}

// Charges values against the budget for the whole model before they are read. An accessor used by
// many primitives costs its length each time, which keeps a small file from growing into huge
// arrays. With a limit of 100 and 90 spent, 10 more fit and 11 fail; _values never passes the
// limit, so the subtraction cannot wrap.
bool GltfReader::Spend(size_t values) {
  if (values > _limits.values - _values)
    return Fail("it reads more than " + std::to_string(_limits.values) + " values");
  _values += values;
  return true;
}

// Reads a whole accessor into a flat list, element after element: 5 positions give 15 floats. The
// budget is charged before out is resized, so a refused accessor allocates nothing. On failure out
// may hold partial or non-finite data.
bool GltfReader::ReadFloats(int accessor, int components, std::vector<float>& out, const std::string& what) {
  View v;
  std::string error;
  if (!MakeView(_source, accessor, components, v, error)) return Fail(what + ": " + error);
  if (!Spend(v.count * components)) return false;
  out.resize(v.count * components);
  for (size_t i = 0; i < v.count; ++i)
    for (int c = 0; c < components; ++c) out[i * components + c] = static_cast<float>(v.Component(i, c));
  if (!Finite(out)) return Fail(what + ": values are not finite");
  return true;
}

bool GltfReader::ReadIndices(int accessor, size_t vertexCount, std::vector<std::uint32_t>& out) {
  View v;
  std::string error;
  if (!MakeView(_source, accessor, 1, v, error)) return Fail("indices: " + error);
  // Normalized values would be fractions and floats are no vertex numbers. Three indices make a
  // triangle, so a remainder means that one is incomplete; a count of 0 passes.
  if (v.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT || v.normalized || v.count % 3 != 0)
    return Fail("indices are not whole triangles of unsigned integers");
  if (!Spend(v.count)) return false;
  out.resize(v.count);
  for (size_t i = 0; i < v.count; ++i) {
    double index = v.Component(i, 0);
    // The number of vertices is itself already too high: with 3 vertices the last usable index is
    // 2.
    if (index >= static_cast<double>(vertexCount)) return Fail("an index points past the vertices");
    out[i] = static_cast<std::uint32_t>(index);
  }
  return true;
}

bool GltfReader::ReadMaterials() {
  _target._defaultMaterial = std::make_shared<Material>(Shader::Find("Lit"));
  // Keeps the numbering of the source's images. An image without usable pixels leaves a null entry
  // instead of shifting those after it.
  std::vector<std::shared_ptr<Texture>> images(_source.images.size());
  for (size_t i = 0; i < _source.images.size(); ++i) {
    const auto& im = _source.images[i];
    // A 2 by 2 image must have 16 bytes. The width is widened to size_t first, so that the product
    // cannot overflow an int.
    if (im.width > 0 && im.height > 0 && im.image.size() == static_cast<size_t>(im.width) * im.height * 4)
      images[i] = Texture::FromPixels(im.width, im.height, im.image);
    if (images[i]) images[i]->name = im.name;
  }
  for (const auto& m : _source.materials) {
    auto material = std::make_shared<Material>(Shader::Find("Lit"));
    material->name = m.name;
    const auto& pbr = m.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4)
      material->SetColor({static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                          static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])});
    int t = pbr.baseColorTexture.index;
    // A material points to a texture, which in turn points to an image. A missing or invalid step
    // on the way leaves the material without a texture and does not fail the model.
    if (t >= 0 && t < static_cast<int>(_source.textures.size())) {
      int image = _source.textures[t].source;
      if (image >= 0 && image < static_cast<int>(images.size()) && images[image]) material->SetMainTexture(images[image]);
    }
    // One material is added for each in the source, in the same order, so the material numbers of
    // primitives can be used as they stand.
    _target._materials.push_back(std::move(material));
  }
  return true;
}

// Works in two passes, names and poses first, then the links, because a child may be listed before
// or after its parent and the error messages need its name.
bool GltfReader::ReadNodes() {
  const auto& nodes = _source.nodes;
  if (nodes.size() > kMaxNodes) return Fail("too many nodes");
  _target._nodes.resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    Model::Node& n = _target._nodes[i];
    // Animation curves are bound by node name, so a node without one gets a name from its number,
    // such as Node3.
    n.name = nodes[i].name.empty() ? "Node" + std::to_string(i) : nodes[i].name;
    bool ok = false;
    n.pose = NodePose(nodes[i], ok);
    if (!ok) return Fail("node " + n.name + " has a broken transform");
  }
  for (size_t i = 0; i < nodes.size(); ++i)
    for (int child : nodes[i].children) {
      if (child < 0 || child >= static_cast<int>(nodes.size())) return Fail("node child out of range");
      // A parent already set means that another node, or this one through a repeated entry, has
      // claimed the child. A node that names itself is refused here as well.
      if (_target._nodes[child].parent >= 0 || child == static_cast<int>(i))
        return Fail("node " + _target._nodes[child].name + " has two parents");
      _target._nodes[child].parent = static_cast<int>(i);
      _target._nodes[i].children.push_back(child);
    }
  // Every node has one parent at most; a chain longer than the node count is a cycle.
  for (size_t i = 0; i < nodes.size(); ++i) {
    // With two nodes that are each other's parent the walk never reaches a root, and its third
    // step exceeds the node count of 2. This check keeps later walks up or down the tree finite.
    size_t steps = 0;
    for (int p = _target._nodes[i].parent; p >= 0; p = _target._nodes[p].parent)
      if (++steps > nodes.size()) return Fail("the node tree has a cycle");
  }
  return true;
}

// Uses the default scene, or the first one if no default is set. A file without scenes takes each
// node without a parent as a root, in file order.
bool GltfReader::ReadRoots() {
  int scene = _source.defaultScene >= 0 ? _source.defaultScene : (_source.scenes.empty() ? -1 : 0);
  if (scene >= static_cast<int>(_source.scenes.size())) return Fail("default scene out of range");
  if (scene < 0) {
    for (size_t i = 0; i < _target._nodes.size(); ++i)
      if (_target._nodes[i].parent < 0) _target._roots.push_back(static_cast<int>(i));
    return true;
  }
  for (int n : _source.scenes[scene].nodes) {
    // A node with a parent would be reached twice, once as a root and once through that parent.
    if (n < 0 || n >= static_cast<int>(_target._nodes.size()) || _target._nodes[n].parent >= 0)
      return Fail("scene names a node that is not a root");
    _target._roots.push_back(n);
  }
  return true;
}

// Returns the accessor number, or -1 if the primitive lacks the attribute. mesh and primitive are
// not checked here, so callers must pass valid ones.
int GltfReader::Attribute(int mesh, int primitive, const char* name) const {
  const auto& attributes = _source.meshes[mesh].primitives[primitive].attributes;
  auto it = attributes.find(name);
  return it == attributes.end() ? -1 : it->second;
}

bool GltfReader::IsTriangles(int mesh, int primitive) const {
  int mode = _source.meshes[mesh].primitives[primitive].mode;
  // A mode of -1 stands for a primitive that names none, and glTF's default is triangles.
  return mode == TINYGLTF_MODE_TRIANGLES || mode == -1;
}

// Reads one primitive into separate arrays. The positions set the vertex count n, and each other
// attribute that is present must have exactly n elements. Missing normals, texture coordinates or
// colours come back empty, which callers use to fill in their own; indices are always filled.
bool GltfReader::ReadPrimitive(int mesh, int primitive, std::vector<Vector3>& positions, std::vector<Vector3>& normals,
                               std::vector<Vector2>& uvs, std::vector<Color>& colors,
                               std::vector<std::uint32_t>& indices) {
  std::vector<float> f;
  int position = Attribute(mesh, primitive, "POSITION");
  if (position < 0) return Fail("a primitive without positions");
  if (!ReadFloats(position, 3, f, "positions")) return false;
  size_t n = f.size() / 3;
  // Counts vertices across the whole model, apart from the budget of values. _vertices never
  // passes the limit, so the subtraction cannot wrap.
  if (n > _limits.vertices - _vertices)
    return Fail("the model has more than " + std::to_string(_limits.vertices) + " vertices");
  _vertices += n;
  positions.resize(n);
  for (size_t i = 0; i < n; ++i) positions[i] = {f[i * 3], f[i * 3 + 1], f[i * 3 + 2]};
  normals.clear();
  if (int a = Attribute(mesh, primitive, "NORMAL"); a >= 0) {
    if (!ReadFloats(a, 3, f, "normals") || f.size() != n * 3) return Fail("normals do not match the positions");
    normals.resize(n);
    for (size_t i = 0; i < n; ++i) normals[i] = Vectors::Normalized({f[i * 3], f[i * 3 + 1], f[i * 3 + 2]});
  }
  uvs.clear();
  if (int a = Attribute(mesh, primitive, "TEXCOORD_0"); a >= 0) {
    if (!ReadFloats(a, 2, f, "texture coordinates") || f.size() != n * 2)
      return Fail("texture coordinates do not match the positions");
    uvs.resize(n);
    // glTF counts v from the image's top; textures here keep the bottom row first.
    for (size_t i = 0; i < n; ++i) uvs[i] = {f[i * 2], 1 - f[i * 2 + 1]};
  }
  colors.clear();
  if (int a = Attribute(mesh, primitive, "COLOR_0"); a >= 0) {
    // Colours may come with or without alpha. The accessor number is tested before its type is
    // looked up; one out of range falls through to 4 and is refused by MakeView. Three-part
    // colours get an alpha of 1.
    int c = a < static_cast<int>(_source.accessors.size()) && _source.accessors[a].type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
    if (!ReadFloats(a, c, f, "colours") || f.size() != n * c) return Fail("colours do not match the positions");
    colors.resize(n);
    for (size_t i = 0; i < n; ++i) colors[i] = {f[i * c], f[i * c + 1], f[i * c + 2], c == 4 ? f[i * c + 3] : 1.0f};
  }
  int indexAccessor = _source.meshes[mesh].primitives[primitive].indices;
  if (indexAccessor >= 0) return ReadIndices(indexAccessor, n, indices);
  if (n % 3 != 0) return Fail("a primitive without indices whose vertices are no whole triangles");
  // Without an index list each three vertices in turn form a triangle, so the indices are simply
  // 0, 1, 2 and so on.
  indices.resize(n);
  for (size_t i = 0; i < n; ++i) indices[i] = static_cast<std::uint32_t>(i);
  return true;
}

// Builds one part per triangle primitive. Parts are cached by mesh number, so nodes that use the
// same mesh share its Mesh objects, and its vertices are read and charged once.
bool GltfReader::ReadStaticMesh(int mesh, Model::Node& node) {
  auto cached = _staticParts.find(mesh);
  if (cached != _staticParts.end()) {
    node.parts = cached->second;
    return true;
  }
  std::vector<Model::Part> parts;
  const auto& primitives = _source.meshes[mesh].primitives;
  for (size_t p = 0; p < primitives.size(); ++p) {
    if (!IsTriangles(mesh, static_cast<int>(p))) {
      Log::Warning("model " + _what + ": a primitive that is not triangles is left out");
      continue;
    }
    auto m = std::make_shared<Mesh>();
    if (!ReadPrimitive(mesh, static_cast<int>(p), m->positions, m->normals, m->uvs, m->colors, m->indices)) return false;
    if (m->normals.empty()) m->RecalculateNormals();
    int material = primitives[p].material;
    // A primitive without a material has -1, which passes and is kept in the part.
    if (material >= static_cast<int>(_target._materials.size())) return Fail("material out of range");
    parts.push_back({std::move(m), material});
  }
  _staticParts[mesh] = parts;
  node.parts = std::move(parts);
  return true;
}

// Fills in what belongs to the node and not to the shared mesh: joints, skeleton and one material
// per submesh. It runs for every skinned node, even when the mesh itself comes from the cache. A
// skeleton of -1, meaning none, passes.
bool GltfReader::ReadSkin(int mesh, int skinIndex, Model::Node& node) const {
  const tinygltf::Skin& skin = _source.skins[skinIndex];
  size_t bones = skin.joints.size();
  if (bones == 0 || bones > static_cast<size_t>(SkinnedMesh::kMaxBones))
    return Fail("skin " + skin.name + " has " + std::to_string(bones) + " joints; 1 to " +
                std::to_string(SkinnedMesh::kMaxBones) + " are drawn");
  for (int j : skin.joints)
    if (j < 0 || j >= static_cast<int>(_target._nodes.size())) return Fail("skin joint out of range");
  if (skin.skeleton >= static_cast<int>(_target._nodes.size())) return Fail("skin skeleton out of range");
  node.joints = skin.joints;
  node.skeleton = skin.skeleton;
  const auto& primitives = _source.meshes[mesh].primitives;
  // Slots must line up with the submeshes, which AppendSkinnedPrimitive adds for triangle
  // primitives only. Triangles with material 2, then lines, then triangles with material 0 give
  // the slots 2 and 0.
  node.slotMaterials.clear();
  for (size_t p = 0; p < primitives.size(); ++p)
    if (IsTriangles(mesh, static_cast<int>(p))) node.slotMaterials.push_back(primitives[p].material);
  for (int m : node.slotMaterials)
    if (m >= static_cast<int>(_target._materials.size())) return Fail("material out of range");
  return true;
}

bool GltfReader::ReadBindposes(int skinIndex, SkinnedMesh& out) {
  const tinygltf::Skin& skin = _source.skins[skinIndex];
  size_t bones = skin.joints.size();
  // A skin without inverse bind matrices keeps the identity for each joint, as glTF lays down.
  out.bindposes.assign(bones, Matrix4(1));
  if (skin.inverseBindMatrices < 0) return true;
  std::vector<float> f;
  // More matrices than joints are accepted and the rest ignored; 20 joints need at least 320
  // floats.
  if (!ReadFloats(skin.inverseBindMatrices, 16, f, "inverse bind matrices") || f.size() < bones * 16)
    return Fail("skin " + skin.name + " has fewer inverse bind matrices than joints");
  for (size_t b = 0; b < bones; ++b)
    for (int i = 0; i < 16; ++i) out.bindposes[b][i / 4][i % 4] = f[b * 16 + i];
  return true;
}

// Appends one primitive to the combined mesh as a submesh of its own. The per-vertex arrays must
// stay equally long across primitives, so missing texture coordinates and colours are filled with
// zero and white. Missing normals are only noted in allNormals, for the caller to compute them
// once at the end.
bool GltfReader::AppendSkinnedPrimitive(int mesh, int primitive, SkinnedMesh& out, bool& allNormals) {
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
  if (!ReadPrimitive(mesh, primitive, positions, normals, uvs, colors, indices)) return false;
  size_t n = positions.size(), base = out.positions.size();
  std::vector<float> joints(n * 4, 0.0f), weights(n * 4, 0.0f);
  int ja = Attribute(mesh, primitive, "JOINTS_0"), wa = Attribute(mesh, primitive, "WEIGHTS_0");
  // Joints and weights make sense only together, so one without the other is an error.
  if (ja >= 0 || wa >= 0) {
    if (ja < 0 || wa < 0 || !ReadFloats(ja, 4, joints, "joints") || !ReadFloats(wa, 4, weights, "weights") ||
        joints.size() != n * 4 || weights.size() != n * 4)
      return Fail("joints and weights do not match the positions");
  } else {
    // Vertices without skinning data follow the skin's first joint with full weight.
    for (size_t i = 0; i < n; ++i) weights[i * 4] = 1;
  }
  for (size_t i = 0; i < n; ++i) {
    glm::u8vec4 b(0);
    for (int k = 0; k < 4; ++k) {
      // Checked before the number is narrowed to a byte, and for all four entries, even those
      // whose weight is 0.
      if (joints[i * 4 + k] >= static_cast<float>(out.boneCount())) return Fail("a vertex names a joint the skin lacks");
      b[k] = static_cast<std::uint8_t>(joints[i * 4 + k]);
    }
    out.boneIndices.push_back(b);
    out.boneWeights.push_back({weights[i * 4], weights[i * 4 + 1], weights[i * 4 + 2], weights[i * 4 + 3]});
  }
  // One primitive without normals is enough to clear this for the whole mesh, because the combined
  // normals would then be shorter than the positions.
  allNormals = allNormals && !normals.empty();
  out.positions.insert(out.positions.end(), positions.begin(), positions.end());
  out.normals.insert(out.normals.end(), normals.begin(), normals.end());
  if (uvs.empty()) uvs.assign(n, Vector2(0));
  out.uvs.insert(out.uvs.end(), uvs.begin(), uvs.end());
  if (colors.empty()) colors.assign(n, Color::White());
  out.colors.insert(out.colors.end(), colors.begin(), colors.end());
  // Indices count from the primitive's own first vertex. If 100 vertices are already in the mesh,
  // index 0 becomes 100.
  for (auto& i : indices) i += static_cast<std::uint32_t>(base);
  out.submeshes.push_back(std::move(indices));
  return out.positions.size() <= kMaxElements || Fail("a skinned mesh with too many vertices");
}

// Joins all triangle primitives of a mesh into one SkinnedMesh. The cache key includes the skin,
// because the bind poses and the joint numbers of the vertices have a meaning only within one
// skin.
bool GltfReader::ReadSkinnedMesh(int mesh, int skinIndex, Model::Node& node) {
  if (!ReadSkin(mesh, skinIndex, node)) return false;
  auto cached = _skinnedMeshes.find({mesh, skinIndex});
  if (cached != _skinnedMeshes.end()) {
    node.skinnedMesh = cached->second;
    return true;
  }
  auto out = std::make_shared<SkinnedMesh>();
  if (!ReadBindposes(skinIndex, *out)) return false;
  bool allNormals = true;
  for (size_t p = 0; p < _source.meshes[mesh].primitives.size(); ++p)
    if (IsTriangles(mesh, static_cast<int>(p)) && !AppendSkinnedPrimitive(mesh, static_cast<int>(p), *out, allNormals))
      return false;
  if (!allNormals) out->RecalculateNormals();
  out->NormalizeWeights();
  out->RecalculateBoneBounds();
  // Validated after all the derived data is in place and before caching, so a mesh that fails is
  // never handed to another node.
  if (!out->Validate()) return Fail("skinned mesh " + _source.meshes[mesh].name + " does not hold together");
  _skinnedMeshes[{mesh, skinIndex}] = out;
  node.skinnedMesh = std::move(out);
  return true;
}

// Goes by the nodes, so a mesh that no node uses is neither read nor charged. A skin number below
// zero means a static mesh.
bool GltfReader::ReadMeshes() {
  for (size_t i = 0; i < _source.nodes.size(); ++i) {
    const auto& n = _source.nodes[i];
    if (n.mesh < 0) continue;
    if (n.mesh >= static_cast<int>(_source.meshes.size())) return Fail("node mesh out of range");
    if (n.skin >= static_cast<int>(_source.skins.size())) return Fail("node skin out of range");
    Model::Node& node = _target._nodes[i];
    if (!(n.skin >= 0 ? ReadSkinnedMesh(n.mesh, n.skin, node) : ReadStaticMesh(n.mesh, node))) return false;
  }
  return true;
}

// Reads a clip's loop flag and events from its extras, such as {"loop": true, "events": [{"time":
// 0.5, "name": "step"}]}. Extras are free-form in glTF, so text that is no JSON object, or has no
// event list, is ignored. Once there is a list, though, an event without a usable time or name
// fails the model.
bool GltfReader::ReadClipExtras(const std::string& text, AnimationClip& clip, const std::string& where) const {
  if (text.empty()) return true;
  Json extras = Json::parse(text, nullptr, false);
  if (!extras.is_object()) return true;
  if (const Json* loop = JsonValue::Member(extras, "loop")) JsonValue::To(*loop, clip.loop);
  const Json* events = JsonValue::Member(extras, "events");
  if (!events || !events->is_array()) return true;
  for (const Json& e : *events) {
    AnimationClip::Event event;
    const Json* time = JsonValue::Member(e, "time");
    const Json* name = JsonValue::Member(e, "name");
    if (!time || !name || !JsonValue::To(*time, event.time) || !JsonValue::To(*name, event.name))
      return Fail(where + ": an event needs a time and a name");
    // These three are optional; the event's own default values stand in for them.
    event.intParameter = JsonValue::Get(e, "int", event.intParameter);
    event.floatParameter = JsonValue::Get(e, "float", event.floatParameter);
    event.stringParameter = JsonValue::Get(e, "string", event.stringParameter);
    if (!std::isfinite(event.time)) return Fail(where + ": an event time is not finite");
    clip.AddEvent(std::move(event));
  }
  return true;
}

bool GltfReader::ReadAnimations() {
  for (size_t i = 0; i < _source.animations.size(); ++i)
    if (!ReadAnimation(static_cast<int>(i))) return false;
  return true;
}

// Turns each channel of an animation into a curve on the clip. The clip joins the model only after
// all its channels and extras have been read.
bool GltfReader::ReadAnimation(int index) {
  const tinygltf::Animation& a = _source.animations[index];
  auto clip = std::make_shared<AnimationClip>(a.name.empty() ? "Animation" + std::to_string(index) : a.name);
  std::string where = "animation " + clip->name();
  for (const auto& channel : a.channels) {
    if (channel.target_path == "weights") continue;  // morph targets are not played
    AnimationClip::Channel path;
    if (channel.target_path == "translation") path = AnimationClip::Channel::Position;
    else if (channel.target_path == "rotation") path = AnimationClip::Channel::Rotation;
    else if (channel.target_path == "scale") path = AnimationClip::Channel::Scale;
    else return Fail(where + ": unknown channel path \"" + channel.target_path + "\"");
    if (channel.target_node < 0 || channel.target_node >= static_cast<int>(_target._nodes.size()) ||
        channel.sampler < 0 || channel.sampler >= static_cast<int>(a.samplers.size()))
      return Fail(where + ": channel node or sampler out of range");
    const auto& sampler = a.samplers[channel.sampler];
    // glTF's default, which also covers a sampler that names no interpolation.
    AnimationClip::Interpolation interpolation = AnimationClip::Interpolation::Linear;
    if (sampler.interpolation == "STEP") interpolation = AnimationClip::Interpolation::Step;
    else if (sampler.interpolation == "CUBICSPLINE") interpolation = AnimationClip::Interpolation::CubicSpline;
    else if (!sampler.interpolation.empty() && sampler.interpolation != "LINEAR")
      return Fail(where + ": unknown interpolation \"" + sampler.interpolation + "\"");
    std::vector<float> times, values;
    // A rotation key has four numbers, a position or scale key three. Two channels on the same
    // sampler read it twice and are charged twice, since each curve takes over its own copy of the
    // keys.
    if (!ReadFloats(sampler.input, 1, times, where + " key times") ||
        !ReadFloats(sampler.output, path == AnimationClip::Channel::Rotation ? 4 : 3, values, where + " key values"))
      return false;
    if (!clip->AddCurve(_target._nodes[channel.target_node].name, path, interpolation, std::move(times),
                        std::move(values)))
      return Fail(where + ": a broken curve");
  }
  if (!ReadClipExtras(a.extras_json_string, *clip, where)) return false;
  _target._clips.push_back(std::move(clip));
  return true;
}

}  // namespace platform
