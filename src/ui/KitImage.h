#pragma once
#include <string>

#include "data/Jersey.h"

namespace platform {
class Component;
}

// A kit drawn in the interface: the shirt image at path takes the kit's first colour and its
// child "band" the second.
class KitImage {
 public:
  static void Show(const platform::Component* parent, const std::string& path, Jersey* kit);
};
