#pragma once
#include <string>
#include <utility>

template <class T>
class RecordSchema;

// Where one on-screen control sits on the canvas.
class ControlObj {
 public:
  std::string name;
  float posX = 0;
  float posY = 0;

  ControlObj() = default;
  ControlObj(std::string controlName, float x, float y) : name(std::move(controlName)), posX(x), posY(y) {}

  bool operator==(const ControlObj&) const = default;

  static void Describe(RecordSchema<ControlObj>& schema);
};
