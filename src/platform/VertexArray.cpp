/*
 * Owns the vertex array and buffers of an indexed triangle mesh and ties them to the graphics
 * context generation they were made in. Fill creates or reuses the objects and uploads the data;
 * DrawTriangles then draws a range of indices, and does nothing if the context has changed since,
 * until Fill is called again.
 */
#include "platform/VertexArray.h"

#include <GLES3/gl3.h>

#include "platform/GraphicsContext.h"

namespace platform {

VertexArray::~VertexArray() {
  // Two separate conditions: the names must belong to the present generation, and a context must
  // exist to take the delete calls.
  if (_vao && current() && GraphicsContext::current()) {
    GLuint vao = _vao, buffers[2] = {_vbo, _ibo};
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(2, buffers);
  }
}

bool VertexArray::current() const { return _vao && _generation == GraphicsContext::generation(); }

void VertexArray::Fill(const std::vector<float>& vertices, int floatsPerVertex,
                       const std::vector<std::uint32_t>& indices, std::initializer_list<Attrib> attribs) {
  // Old names are overwritten, not deleted, because they mean nothing in the new context. Within
  // one generation the same objects are reused.
  if (!current()) {
    GLuint vao = 0, buffers[2] = {0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    _vao = vao;
    _vbo = buffers[0];
    _ibo = buffers[1];
    _generation = GraphicsContext::generation();
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  // The index buffer binding is stored in the vertex array, so this must happen while _vao is
  // bound; DrawTriangles relies on it and binds no index buffer itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  GLsizei stride = static_cast<GLsizei>(floatsPerVertex * sizeof(float));
  for (const Attrib& a : attribs) {
    glEnableVertexAttribArray(static_cast<GLuint>(a.slot));
    glVertexAttribPointer(static_cast<GLuint>(a.slot), a.count, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(a.offset * sizeof(float))));
  }
  // Unbinding keeps later buffer bindings elsewhere from altering this mesh's stored state.
  glBindVertexArray(0);
}

void VertexArray::DrawTriangles(std::uint32_t first, std::uint32_t count) const {
  if (!current() || count == 0) return;
  glBindVertexArray(_vao);
  // The last argument is a byte offset into the index buffer: first = 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(first * sizeof(std::uint32_t))));
  glBindVertexArray(0);
}

}  // namespace platform
