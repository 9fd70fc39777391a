#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"

namespace bodygen {

using platform::Color;
using platform::Matrix4;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

// Fills triangles into a colour and depth buffer with a perspective camera and one light.
class Rasterizer {
 public:
  struct Vertex {
    Vector3 position, normal;
    Vector2 uv;
  };
  // The colour of a surface point from its texture coordinates.
  using Shader = std::function<Color(Vector2 uv)>;

  Rasterizer(int width, int height, Color background);
  void LookAt(Vector3 eye, Vector3 target, float fieldOfView);
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Shader& shader);
  // Rows bottom first, as the image codec takes them.
  std::vector<std::uint8_t> Pixels() const;
  int width() const { return _width; }
  int height() const { return _height; }

 private:
  Vector3 Project(Vector3 p) const;
  int _width, _height;
  std::vector<Color> _colour;
  std::vector<float> _depth;
  Matrix4 _view{1}, _projection{1};
  Vector3 _eye{0};
};

}  // namespace bodygen
