/*
 * Looks up component factories and handlers by name and runs them. Handlers sit under a joined
 * type and handler name, and each one finds the component and converts the argument itself.
 */
#include "platform/ComponentRegistry.h"

#include "platform/Component.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"

namespace platform {

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = _factories.find(name);
  // An unknown name gives null without logging, so the caller has to check.
  return it == _factories.end() ? nullptr : it->second();
}

bool ComponentRegistry::InvokeHandler(SceneObject& target, const std::string& type, const std::string& handler,
                                      const Json& argument) const {
  auto it = _handlers.find(Key(type, handler));
  if (it == _handlers.end()) {
    Log::Error("no handler " + type + "." + handler);
    return false;
  }
  // The handler reports a missing component and a bad argument alike as false, hence the message
  // naming both.
  if (!it->second(target, argument)) {
    Log::Error("handler " + type + "." + handler + " cannot run on " + target.name() +
               " (no such component there, or a wrong argument)");
    return false;
  }
  return true;
}

// AddHandler picks among these overloads by the method's argument type; false stops the call.
bool ComponentRegistry::Convert(const Json& j, int& out) { return JsonValue::To(j, out); }
bool ComponentRegistry::Convert(const Json& j, float& out) { return JsonValue::To(j, out); }
bool ComponentRegistry::Convert(const Json& j, bool& out) { return JsonValue::To(j, out); }
bool ComponentRegistry::Convert(const Json& j, std::string& out) { return JsonValue::To(j, out); }

}  // namespace platform
