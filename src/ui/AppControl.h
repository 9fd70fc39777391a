#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Component.h"

// Base of the one-shot edition controls: before its object's first frame a control applies
// its authored value for the running edition (lists are indexed by the edition, KVZ 0, QDN 1)
// and then removes itself from the object.
class AppControl : public platform::Component {
 public:
  void OnStart() override;

 protected:
  virtual void Apply() = 0;
  // The entry for the running edition, or null (logged) when the list has none.
  template <class T>
  std::optional<T> ForEdition(const std::vector<T>& values) const {
    size_t i = static_cast<size_t>(App::id());
    if (i < values.size()) return values[i];
    Missing();
    return std::nullopt;
  }

 private:
  void Missing() const;
};
