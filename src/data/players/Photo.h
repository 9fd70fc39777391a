#pragma once
#include <memory>

#include "platform/Math.h"

namespace platform {
class Sprite;
}

// A player's portrait parts: the face of his skin tone, his hair style and its colour.
class Photo {
 public:
  std::shared_ptr<platform::Sprite> head;
  std::shared_ptr<platform::Sprite> hair;
  platform::Color hairColor = platform::Color::White();
};
