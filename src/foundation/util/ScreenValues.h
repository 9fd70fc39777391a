#pragma once
#include <string>

#include "foundation/util/UIValue.h"

namespace platform {
class Component;
}

// How a record puts its values into the children of a screen's object (AddValues): through the
// setter the interface registers at start-up. Without one a record's values go nowhere.
class ScreenValues {
 public:
  using Setter = void (*)(const platform::Component* parent, const std::string& childPath, const UIValue& value);
  static void SetSetter(Setter setter) { _setter = setter; }
  static void Set(const platform::Component* parent, const std::string& childPath, const UIValue& value) {
    if (_setter) _setter(parent, childPath, value);
  }

 private:
  static Setter _setter;
};
