#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Component;

// Component types by the names that authored content uses.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <class T>
  void Add(const std::string& name) {
    _factories[name] = [] { return std::make_unique<T>(); };
  }
  void Add(const std::string& name, Factory f) { _factories[name] = std::move(f); }
  bool Has(const std::string& name) const { return _factories.count(name) != 0; }
  std::unique_ptr<Component> Create(const std::string& name) const;

 private:
  std::map<std::string, Factory> _factories;
};

}  // namespace platform
