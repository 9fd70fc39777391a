#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace platform {

// The GPU side of one mesh: a vertex array with its interleaved float vertex buffer and its
// 32-bit index buffer. Buffers made in an earlier graphics context are forgotten, not deleted.
class VertexArray {
 public:
  // A float attribute: its shader slot, its float count and its offset in floats.
  struct Attrib {
    int slot, count, offset;
  };

  VertexArray() = default;
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  // The buffers belong to the current graphics context.
  bool current() const;
  // Replaces the buffers' contents (making them first where needed) and the attribute layout.
  void Fill(const std::vector<float>& vertices, int floatsPerVertex, const std::vector<std::uint32_t>& indices,
            std::initializer_list<Attrib> attribs);
  // Draws count indices from index first as triangles.
  void DrawTriangles(std::uint32_t first, std::uint32_t count) const;

 private:
  unsigned _vao = 0, _vbo = 0, _ibo = 0;
  unsigned _generation = 0;
};

}  // namespace platform
