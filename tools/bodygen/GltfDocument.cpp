/*
 * Collects the parts of a glTF 2.0 scene and packs them into one binary .glb. Each Add method
 * appends a JSON entry and, except for the animations, returns its index, which callers pass on to
 * later calls, so parents, meshes and joints are added before whatever refers to them. Number data
 * goes through View(), which appends raw bytes to one shared buffer, and Accessor(), which
 * describes how to read them. Glb() joins it all at the end.
 */
#include "GltfDocument.h"

#include <cstring>

namespace bodygen {

using platform::Json;

namespace {
constexpr int kArrayBuffer = 34962, kElementBuffer = 34963;
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;

// Writes the lowest byte first whatever the machine's own order, as the .glb container requires: 2
// becomes 02 00 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
}  // namespace

int GltfDocument::AddNode(const std::string& name, int parent, Vector3 t, Quaternion r, Vector3 s) {
  Json n{{"name", name}};
  // Values equal to glTF's defaults are left out. The Quaternion constructor takes w first, while
  // glTF stores x, y, z, w.
  if (t != Vector3(0)) n["translation"] = {t.x, t.y, t.z};
  if (r != Quaternion(1, 0, 0, 0)) n["rotation"] = {r.x, r.y, r.z, r.w};
  if (s != Vector3(1)) n["scale"] = {s.x, s.y, s.z};
  int index = static_cast<int>(_nodes.size());
  _nodes.push_back(n);
  // A negative parent makes the node a root of the scene. Any other must be the index of a node
  // already added; its "children" list comes into being with the first child.
  if (parent < 0)
    _roots.push_back(index);
  else
    _nodes[parent]["children"].push_back(index);
  return index;
}

// A negative skin means the mesh is not skinned, and the key is left out.
void GltfDocument::SetMesh(int node, int mesh, int skin) {
  _nodes[node]["mesh"] = mesh;
  if (skin >= 0) _nodes[node]["skin"] = skin;
}

void GltfDocument::SetNodeExtras(int node, const Json& extras) { _nodes[node]["extras"] = extras; }

int GltfDocument::AddMaterial(const std::string& name, Color c) {
  _materials.push_back(
      {{"name", name},
       {"pbrMetallicRoughness",
        {{"baseColorFactor", {c.r, c.g, c.b, c.a}}, {"metallicFactor", 0.0}, {"roughnessFactor", 0.9}}}});
  return static_cast<int>(_materials.size()) - 1;
}

// Pads the buffer to a multiple of 4 before it notes the offset, since glTF wants float and
// integer data aligned. With 6 bytes in the buffer, two zeros follow and the view starts at 8. The
// data is copied, so the caller's memory may go afterwards. A target of 0 leaves the key out, as
// for animation and skin data.
int GltfDocument::View(const void* data, size_t bytes, int target) {
  while (_bin.size() % 4) _bin.push_back(0);
  Json v{{"buffer", 0}, {"byteOffset", _bin.size()}, {"byteLength", bytes}};
  if (target) v["target"] = target;
  const auto* p = static_cast<const std::uint8_t*>(data);
  _bin.insert(_bin.end(), p, p + bytes);
  _views.push_back(v);
  return static_cast<int>(_views.size()) - 1;
}

// The count is in elements, not in bytes or single numbers: 30 floats read as VEC3 are 10.
int GltfDocument::Accessor(int view, int componentType, size_t count, const char* type, bool normalized) {
  Json a{{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
  if (normalized) a["normalized"] = true;
  _accessors.push_back(a);
  return static_cast<int>(_accessors.size()) - 1;
}

int GltfDocument::FloatAccessor(const std::vector<float>& values, int components, int target, bool bounds) {
  // Indexed by the number of components, 1 to 4; the first entry only fills place 0.
  static const char* types[] = {"", "SCALAR", "VEC2", "VEC3", "VEC4"};
  size_t count = values.size() / components;
  int a = Accessor(View(values.data(), values.size() * sizeof(float), target), kFloat, count, types[components]);
  // glTF requires min and max for vertex positions and animation times, so those callers ask for
  // bounds. Empty data gets none, as there is no first value to start from.
  if (bounds && count) {
    Json lo = Json::array(), hi = Json::array();
    for (int c = 0; c < components; ++c) {
      float mn = values[c], mx = values[c];
      for (size_t i = 0; i < count; ++i) {
        mn = std::min(mn, values[i * components + c]);
        mx = std::max(mx, values[i * components + c]);
      }
      lo.push_back(mn);
      hi.push_back(mx);
    }
    _accessors[a]["min"] = lo;
    _accessors[a]["max"] = hi;
  }
  return a;
}

int GltfDocument::AddMesh(const std::string& name, const std::vector<Primitive>& primitives, const Json& extras) {
  Json prims = Json::array();
  for (const auto& p : primitives) {
    auto flat = [](const auto& list, int n) {
      std::vector<float> v;
      for (const auto& e : list)
        for (int i = 0; i < n; ++i) v.push_back(e[i]);
      return v;
    };
    Json attributes{{"POSITION", FloatAccessor(flat(p.positions, 3), 3, kArrayBuffer, true)},
                    {"NORMAL", FloatAccessor(flat(p.normals, 3), 3, kArrayBuffer, false)}};
    if (!p.uvs.empty()) {
      // glTF counts v down from the image's top row; ours count up from the bottom.
      std::vector<float> uv;
      // A v of 0.25 from the bottom becomes 0.75 from the top.
      for (Vector2 t : p.uvs) uv.insert(uv.end(), {t.x, 1 - t.y});
      attributes["TEXCOORD_0"] = FloatAccessor(uv, 2, kArrayBuffer, false);
    }
    if (!p.joints.empty()) {
      // Four joint indices of one byte each per vertex, so a skin can use at most 256 joints. The
      // weights below have to run parallel to them.
      int jv = View(p.joints.data(), p.joints.size() * 4, kArrayBuffer);
      attributes["JOINTS_0"] = Accessor(jv, kUnsignedByte, p.joints.size(), "VEC4");
      attributes["WEIGHTS_0"] = FloatAccessor(flat(p.weights, 4), 4, kArrayBuffer, false);
    }
    int indices;
    // With fewer than 65536 vertices the highest index is 65534, so 16 bits are enough and halve
    // the index data. The value 65535 is not allowed as an index in glTF.
    if (p.positions.size() < 65536) {
      std::vector<std::uint16_t> small(p.indices.begin(), p.indices.end());
      indices = Accessor(View(small.data(), small.size() * 2, kElementBuffer), kUnsignedShort, small.size(), "SCALAR");
    } else {
      indices = Accessor(View(p.indices.data(), p.indices.size() * 4, kElementBuffer), kUnsignedInt, p.indices.size(),
                         "SCALAR");
    }
    Json prim{{"attributes", attributes}, {"indices", indices}, {"mode", 4}};
    if (p.material >= 0) prim["material"] = p.material;
    prims.push_back(prim);
  }
  Json m{{"name", name}, {"primitives", prims}};
  if (!extras.is_null()) m["extras"] = extras;
  _meshes.push_back(m);
  return static_cast<int>(_meshes.size()) - 1;
}

int GltfDocument::AddSkin(const std::string& name, const std::vector<int>& joints, const std::vector<Matrix4>& ibm,
                          int skeleton) {
  std::vector<float> v;
  // One matrix per joint, in the order of the joints list. glm's m[c][r] takes the column first,
  // and this order of loops writes column by column, as glTF expects.
  for (const auto& m : ibm)
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) v.push_back(m[c][r]);
  int a = Accessor(View(v.data(), v.size() * 4, 0), kFloat, ibm.size(), "MAT4");
  _skins.push_back({{"name", name}, {"joints", joints}, {"inverseBindMatrices", a}, {"skeleton", skeleton}});
  return static_cast<int>(_skins.size()) - 1;
}

void GltfDocument::AddAnimation(const std::string& name, const std::vector<float>& times,
                                const std::vector<Channel>& channels, const Json& extras) {
  // The channels share this one time list, so each must bring as many keys as there are times.
  int input = FloatAccessor(times, 1, 0, true);
  Json samplers = Json::array(), chans = Json::array();
  for (const auto& c : channels) {
    // Rotations are quaternions of four numbers; any other path is read as three, which fits
    // translation and scale.
    int n = c.path == "rotation" ? 4 : 3;
    samplers.push_back(
        {{"input", input}, {"output", FloatAccessor(c.values, n, 0, false)}, {"interpolation", "LINEAR"}});
    // The sampler was pushed just above, so the last index is the one that belongs to this
    // channel.
    chans.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", c.node}, {"path", c.path}}}});
  }
  Json a{{"name", name}, {"samplers", samplers}, {"channels", chans}};
  if (!extras.is_null()) a["extras"] = extras;
  _animations.push_back(a);
}

std::vector<std::uint8_t> GltfDocument::Glb() const {
  // Works on a copy, so the document stays unchanged and can grow further after the call.
  std::vector<std::uint8_t> bin = _bin;
  while (bin.size() % 4) bin.push_back(0);
  Json doc{{"asset", {{"version", "2.0"}, {"generator", "Touchline bodygen"}}},
           {"scene", 0},
           {"scenes", {{{"nodes", _roots}}}},
           {"nodes", _nodes},
           {"buffers", {{{"byteLength", bin.size()}}}},
           {"bufferViews", _views},
           {"accessors", _accessors}};
  if (!_sceneExtras.is_null()) doc["scenes"][0]["extras"] = _sceneExtras;
  // glTF does not allow these lists to be empty, so each is written only if it has entries.
  if (!_meshes.empty()) doc["meshes"] = _meshes;
  if (!_materials.empty()) doc["materials"] = _materials;
  if (!_skins.empty()) doc["skins"] = _skins;
  if (!_animations.empty()) doc["animations"] = _animations;
  // The text is padded to a multiple of 4 with spaces, which JSON ignores, and the binary part
  // with zeros. Both must be done before the lengths below are written.
  std::string json = doc.dump();
  while (json.size() % 4) json.push_back(' ');
  std::vector<std::uint8_t> out;
  Put32(out, 0x46546C67);
  Put32(out, 2);
  // The total counts the 12 byte file header and 8 bytes in front of each of the two chunks: 100
  // bytes of JSON and 40 of data give 168.
  Put32(out, static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
  Put32(out, static_cast<std::uint32_t>(json.size()));
  Put32(out, 0x4E4F534A);
  out.insert(out.end(), json.begin(), json.end());
  Put32(out, static_cast<std::uint32_t>(bin.size()));
  Put32(out, 0x004E4942);
  out.insert(out.end(), bin.begin(), bin.end());
  return out;
}

}  // namespace bodygen
