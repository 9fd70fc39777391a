/*
 * Builds a model in two places at once: a JSON document and a single byte buffer that the document
 * describes. Numeric arrays go through Data, which stores the bytes with View and adds an accessor
 * for them. The building methods return indices for later calls to use, so nodes come before the
 * skins and animations that name them, and primitives before their mesh. Text and Glb add the
 * buffers entry to a copy of the document, so building can go on after either.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Math.h"

// Writes small glTF 2.0 models for tests: nodes, skinned or static meshes, materials and
// animations, as text with the buffer inline (a data address) or as GLB. The document stays
// open to tests that want to damage it.
class GltfBuilder {
 public:
  // One animated property of one node. The values lie flat, three or four floats to an element,
  // and interpolation goes into the sampler unchanged.
  struct Channel {
    int node;
    std::string path;  // "translation", "rotation", "scale"
    std::vector<float> times, values;
    std::string interpolation = "LINEAR";
  };

  GltfBuilder() {
    // Materials, skins and animations have no entry here; the first push_back creates each, so a
    // model without them lacks the key altogether.
    doc = {{"asset", {{"version", "2.0"}}}, {"scenes", {{{"nodes", platform::Json::array()}}}}, {"scene", 0},
           {"nodes", platform::Json::array()}, {"accessors", platform::Json::array()},
           {"bufferViews", platform::Json::array()}, {"meshes", platform::Json::array()}};
  }

  // A negative parent makes the node a root listed in the scene; otherwise it joins the children
  // of a node added earlier. After Node("a") gives 0, Node("b", at, 0) gives 1, and the scene
  // still lists only 0.
  int Node(const std::string& name, platform::Vector3 at = platform::Vector3(0), int parent = -1) {
    platform::Json n = {{"name", name}, {"translation", {at.x, at.y, at.z}}};
    doc["nodes"].push_back(n);
    int index = static_cast<int>(doc["nodes"].size()) - 1;
    if (parent < 0)
      doc["scenes"][0]["nodes"].push_back(index);
    else
      doc["nodes"][parent]["children"].push_back(index);
    return index;
  }

  // The count is in elements, not floats, and is taken as given: 12 values of type VEC3 need a
  // count of 4.
  int Floats(const std::vector<float>& values, const std::string& type, int count) {
    return Data(values.data(), values.size() * 4, 5126, type, count);
  }
  int Shorts(const std::vector<std::uint16_t>& values, const std::string& type, int count) {
    return Data(values.data(), values.size() * 2, 5123, type, count);
  }
  int Ints(const std::vector<std::uint32_t>& values) {
    return Data(values.data(), values.size() * 4, 5125, "SCALAR", static_cast<int>(values.size()));
  }

  // Raw bytes (an image, say) in a buffer view of their own.
  int View(const void* data, size_t bytes) {
    while (buffer.size() % 4) buffer.push_back(0);
    // Taken after the padding, so each view starts at a multiple of four. After a view of 6 bytes
    // at 0 come two zeros, and the next starts at 8; the padding belongs to no view's byteLength.
    size_t offset = buffer.size();
    // Growing the buffer may move it, so data must not point into it.
    buffer.resize(offset + bytes);
    std::memcpy(buffer.data() + offset, data, bytes);
    doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
    return static_cast<int>(doc["bufferViews"].size()) - 1;
  }

  int Material(const std::string& name, platform::Color c) {
    doc["materials"].push_back({{"name", name}, {"pbrMetallicRoughness", {{"baseColorFactor", {c.r, c.g, c.b, c.a}}}}});
    return static_cast<int>(doc["materials"].size()) - 1;
  }

  // A primitive of positions (xyz), optional joints and weights (four a vertex) and triangles.
  platform::Json Primitive(const std::vector<float>& positions, const std::vector<std::uint32_t>& indices,
                           int material, const std::vector<std::uint16_t>& joints = {},
                           const std::vector<float>& weights = {}) {
    // The same vertex count describes joints and weights, so each of these needs 4 * n entries
    // when given.
    int n = static_cast<int>(positions.size() / 3);
    platform::Json attributes = {{"POSITION", Floats(positions, "VEC3", n)}};
    if (!joints.empty()) attributes["JOINTS_0"] = Shorts(joints, "VEC4", n);
    if (!weights.empty()) attributes["WEIGHTS_0"] = Floats(weights, "VEC4", n);
    platform::Json p = {{"attributes", attributes}, {"indices", Ints(indices)}};
    // A negative index leaves the key out, so the primitive has no material.
    if (material >= 0) p["material"] = material;
    return p;
  }

  // Adds the mesh without tying it to a node; a caller sets that reference through doc.
  int Mesh(const std::string& name, std::vector<platform::Json> primitives) {
    doc["meshes"].push_back({{"name", name}, {"primitives", primitives}});
    return static_cast<int>(doc["meshes"].size()) - 1;
  }

  // Joints with their inverse bind matrices worked out from their rest positions (no rotation).
  int Skin(const std::vector<int>& joints) {
    std::vector<float> matrices;
    for (int j : joints) {
      // Read at the time of the call: moving a joint or its parent afterwards leaves the matrix as
      // it was.
      platform::Vector3 at = WorldPosition(j);
      // glTF stores matrices by column, so the last four numbers are the translation. A joint at
      // (0, 2, 0) gets -2 in m[13], which brings a vertex at the joint to the origin.
      float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -at.x, -at.y, -at.z, 1};
      matrices.insert(matrices.end(), m, m + 16);
    }
    // Matrices follow the order of joints, and JOINTS_0 values index that same list, not the
    // nodes.
    doc["skins"].push_back({{"joints", joints}, {"inverseBindMatrices", Floats(matrices, "MAT4", int(joints.size()))}});
    return static_cast<int>(doc["skins"].size()) - 1;
  }

  void Animation(const std::string& name, const std::vector<Channel>& channels, platform::Json extras = nullptr) {
    platform::Json a = {{"name", name}, {"channels", platform::Json::array()}, {"samplers", platform::Json::array()}};
    for (const Channel& c : channels) {
      // Any path other than "rotation" is taken to have three components.
      int comps = c.path == "rotation" ? 4 : 3;
      int keys = static_cast<int>(c.times.size());
      int input = Floats(c.times, "SCALAR", keys);
      // Counted from the values rather than the keys, because an interpolation may store several
      // elements a key: 18 floats of translation give 6, whatever the number of times.
      int output = Floats(c.values, comps == 4 ? "VEC4" : "VEC3", static_cast<int>(c.values.size()) / comps);
      a["samplers"].push_back({{"input", input}, {"output", output}, {"interpolation", c.interpolation}});
      // The sampler has just been added, so the last index is this channel's own.
      a["channels"].push_back({{"sampler", a["samplers"].size() - 1}, {"target", {{"node", c.node}, {"path", c.path}}}});
    }
    if (!extras.is_null()) a["extras"] = extras;
    doc["animations"].push_back(a);
  }

  // Sums translations from the node up to its root and ignores rotation and scale. A child at (0,
  // 2, 0) under a root at (0, 1, 0) gives (0, 3, 0). Each node on the way must still have its
  // translation.
  platform::Vector3 WorldPosition(int node) const {
    platform::Vector3 at(0);
    for (int n = node; n >= 0; n = Parent(n)) {
      const auto& t = doc["nodes"][n]["translation"];
      at += platform::Vector3(t[0].get<float>(), t[1].get<float>(), t[2].get<float>());
    }
    return at;
  }

  std::string Text() const {
    platform::Json d = doc;
    d["buffers"] = {{{"byteLength", buffer.size()},
                     {"uri", "data:application/octet-stream;base64," + Base64(buffer)}}};
    return d.dump();
  }

  std::vector<std::uint8_t> Glb() const {
    platform::Json d = doc;
    // The unpadded length: with 10 bytes in the buffer this says 10, while the binary chunk below
    // is padded to 12.
    d["buffers"] = {{{"byteLength", buffer.size()}}};
    // Padded with spaces, which JSON allows at its end; the binary chunk takes zeros.
    std::string json = d.dump();
    while (json.size() % 4) json += ' ';
    std::vector<std::uint8_t> bin = buffer;
    while (bin.size() % 4) bin.push_back(0);
    std::vector<std::uint8_t> out;
    // Writes the low byte first on any machine: 2 becomes 2, 0, 0, 0.
    auto word = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    word(0x46546C67);
    word(2);
    // The file header, then each chunk with its own 8-byte header. JSON of 100 bytes and 8 of data
    // give 136.
    word(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    word(static_cast<std::uint32_t>(json.size()));
    word(0x4E4F534A);
    out.insert(out.end(), json.begin(), json.end());
    word(static_cast<std::uint32_t>(bin.size()));
    word(0x004E4942);
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
  }

  platform::Json doc;
  std::vector<std::uint8_t> buffer;

 private:
  // Searches the children lists, since nodes keep no link upwards. The -1 for a root ends the loop
  // in WorldPosition.
  int Parent(int node) const {
    for (size_t i = 0; i < doc["nodes"].size(); ++i)
      if (doc["nodes"][i].contains("children"))
        for (auto& c : doc["nodes"][i]["children"])
          if (c.get<int>() == node) return static_cast<int>(i);
    return -1;
  }

  int Data(const void* data, size_t bytes, int componentType, const std::string& type, int count) {
    // View adds to bufferViews and buffer only, so the new accessor is still the last of its
    // array.
    doc["accessors"].push_back({{"bufferView", View(data, bytes)},
                                {"componentType", componentType},
                                {"count", count},
                                {"type", type}});
    return static_cast<int>(doc["accessors"].size()) - 1;
  }

  static std::string Base64(const std::vector<std::uint8_t>& in) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
      // Three bytes make four characters, and missing bytes count as zero bits and show as '='.
      // The single byte 0x4D gives indices 19 and 16, hence "TQ==".
      std::uint32_t v = in[i] << 16;
      if (i + 1 < in.size()) v |= in[i + 1] << 8;
      if (i + 2 < in.size()) v |= in[i + 2];
      out += table[(v >> 18) & 63];
      out += table[(v >> 12) & 63];
      out += i + 1 < in.size() ? table[(v >> 6) & 63] : '=';
      out += i + 2 < in.size() ? table[v & 63] : '=';
    }
    return out;
  }
};
