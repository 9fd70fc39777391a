#include "platform/ComponentRegistry.h"

#include "platform/Component.h"

namespace platform {

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = _factories.find(name);
  return it == _factories.end() ? nullptr : it->second();
}

}  // namespace platform
