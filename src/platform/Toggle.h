#pragma once
#include "platform/ValueEvent.h"
#include "platform/Weak.h"
#include "platform/Widget.h"

namespace platform {

class ToggleGroup;

// An on/off switch. A click flips it while interactable; its checkmark graphic is drawn only
// while it is on. In a group, switching one on switches the others off.
class Toggle : public Widget {
 public:
  Graphic* graphic = nullptr;  // the checkmark
  ValueEvent<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return _group.get(); }
  void SetGroup(ToggleGroup* group);

  unsigned pointerEvents() const override { return Widget::pointerEvents() | Click; }
  void OnPointerClick(const PointerEventData&) override;

  void Read(const ContentReader& r) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  // force: switch off even the last one on of a group that must keep one on.
  void Set(bool on, bool notify, bool force = false);
  bool InActiveGroup() const;
  void ShowCheckmark();

  bool _isOn = true;
  Weak<ToggleGroup> _group;
};

}  // namespace platform
