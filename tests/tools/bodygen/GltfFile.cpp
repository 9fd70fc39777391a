/*
 * Reads a binary glTF file into memory and gives tests lookups by name and plain arrays of
 * accessor data. The macro makes the library's header emit its function bodies here, so one source
 * file of a program may define it.
 */
#define TINYGLTF_IMPLEMENTATION
#include "GltfFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace bodygen_test {

// An unreadable file and an empty one end alike, with nullopt and a message; on a parse failure
// the loader writes error itself.
std::optional<GltfFile> GltfFile::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  gltf::TinyGLTF loader;
  GltfFile file;
  std::string warning;
  if (!loader.LoadBinaryFromMemory(&file._model, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
    return std::nullopt;
  return file;
}

int GltfFile::Node(const std::string& name) const {
  for (size_t i = 0; i < _model.nodes.size(); ++i)
    if (_model.nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

// glTF nodes list only their children, so the parent is found by searching them all; -1 means a
// root.
int GltfFile::Parent(int node) const {
  for (size_t i = 0; i < _model.nodes.size(); ++i)
    for (int c : _model.nodes[i].children)
      if (c == node) return static_cast<int>(i);
  return -1;
}

const gltf::Animation* GltfFile::Animation(const std::string& name) const {
  for (const auto& a : _model.animations)
    if (a.name == name) return &a;
  return nullptr;
}

// The data must be 32-bit floats lying without gaps, as no stride is applied. Four three-component
// vectors give 12 floats.
std::vector<float> GltfFile::Floats(int accessor) const {
  const auto& a = _model.accessors[accessor];
  const auto& view = _model.bufferViews[a.bufferView];
  const auto& buffer = _model.buffers[view.buffer];
  size_t components = static_cast<size_t>(gltf::GetNumComponentsInType(a.type));
  std::vector<float> out(a.count * components);
  std::memcpy(out.data(), buffer.data.data() + view.byteOffset + a.byteOffset, out.size() * sizeof(float));
  return out;
}

// Widens unsigned bytes and shorts to int; other component types are read as 32-bit unsigned
// values, also without a stride.
std::vector<int> GltfFile::Ints(int accessor) const {
  const auto& a = _model.accessors[accessor];
  const auto& view = _model.bufferViews[a.bufferView];
  const unsigned char* p = _model.buffers[view.buffer].data.data() + view.byteOffset + a.byteOffset;
  size_t n = a.count * static_cast<size_t>(gltf::GetNumComponentsInType(a.type));
  std::vector<int> out(n);
  for (size_t i = 0; i < n; ++i) {
    if (a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
      out[i] = p[i];
    else if (a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
      out[i] = reinterpret_cast<const std::uint16_t*>(p)[i];
    else
      out[i] = static_cast<int>(reinterpret_cast<const std::uint32_t*>(p)[i]);
  }
  return out;
}

}  // namespace bodygen_test
