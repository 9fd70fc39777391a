#pragma once
#include <string>
#include <utility>

#include "platform/Math.h"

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
  ControlObj(std::string controlName, platform::Vector2 pos) : ControlObj(std::move(controlName), pos.x, pos.y) {}

  platform::Vector2 position() const { return {posX, posY}; }

  bool operator==(const ControlObj&) const = default;

  static void Describe(RecordSchema<ControlObj>& schema);
};
