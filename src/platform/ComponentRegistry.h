#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/Json.h"
#include "platform/SceneObject.h"

namespace platform {

class Component;

// Component types by the names that authored content uses, and the named handlers (member
// functions without an argument or with one int, float, bool or string) that authored click
// lists call on them.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Calls a handler on the target object's component; false when it cannot.
  using Handler = std::function<bool(SceneObject& target, const Json& argument)>;

  template <class T>
  void Add(const std::string& name) {
    _factories[name] = [] { return std::make_unique<T>(); };
  }
  void Add(const std::string& name, Factory f) { _factories[name] = std::move(f); }
  bool Has(const std::string& name) const { return _factories.count(name) != 0; }
  std::unique_ptr<Component> Create(const std::string& name) const;

  template <class T>
  void AddHandler(const std::string& type, const std::string& handler, void (T::*method)()) {
    _handlers[Key(type, handler)] = [method](SceneObject& target, const Json&) {
      T* c = target.GetComponent<T>();
      if (c) (c->*method)();
      return c != nullptr;
    };
  }
  template <class T, class A>
  void AddHandler(const std::string& type, const std::string& handler, void (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> || std::is_same_v<Arg, bool> ||
                      std::is_same_v<Arg, std::string>,
                  "handler arguments are int, float, bool or string");
    _handlers[Key(type, handler)] = [method](SceneObject& target, const Json& argument) {
      Arg value{};
      T* c = target.GetComponent<T>();
      if (!c || !Convert(argument, value)) return false;
      (c->*method)(value);
      return true;
    };
  }
  bool HasHandler(const std::string& type, const std::string& handler) const {
    return _handlers.count(Key(type, handler)) != 0;
  }
  // Runs a handler on target; false (logged) for an unknown handler, a target without that
  // component or an argument of the wrong kind.
  bool InvokeHandler(SceneObject& target, const std::string& type, const std::string& handler,
                     const Json& argument) const;

 private:
  static std::string Key(const std::string& type, const std::string& handler) { return type + "." + handler; }
  static bool Convert(const Json& j, int& out);
  static bool Convert(const Json& j, float& out);
  static bool Convert(const Json& j, bool& out);
  static bool Convert(const Json& j, std::string& out);

  std::map<std::string, Factory> _factories;
  std::map<std::string, Handler> _handlers;
};

}  // namespace platform

