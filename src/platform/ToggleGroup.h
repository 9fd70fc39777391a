#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Weak.h"

namespace platform {

class Toggle;

// Makes its toggles exclusive: at most one of them is on, and unless allowSwitchOff, exactly
// one (from its first frame on, the first toggle is switched on when none is).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The shown toggles of the group that are on.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  // Toggle side.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  bool AnyOtherOn(const Toggle& toggle) const;
  void SwitchOthersOff(const Toggle& toggle, bool notify);

  void Read(const ContentReader& r) override;
  void OnStart() override;

 private:
  std::vector<Toggle*> Members() const;

  std::vector<Weak<Toggle>> _toggles;
};

}  // namespace platform
