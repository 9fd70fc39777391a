/*
 * Holds an on/off state and keeps it in step with the checkmark, the listeners and an optional
 * ToggleGroup. Clicks and the public setters go through Set, which applies the group's rules.
 * Group membership follows the enabled state: OnEnable registers, OnDisable unregisters, and
 * _group stays set in between.
 */
#include "platform/Toggle.h"

#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/ToggleGroup.h"

namespace platform {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.get()) old->Unregister(*this);
  _group = group;
  // An inactive toggle registers later, in OnEnable.
  if (group && isActiveAndEnabled()) group->Register(*this);
  // One that joins switched on wins over the group's others.
  if (InActiveGroup() && _isOn) group->SwitchOthersOff(*this, true);
}

bool Toggle::InActiveGroup() const {
  ToggleGroup* g = _group.get();
  return g && g->isActiveAndEnabled() && isActiveAndEnabled();
}

void Toggle::Set(bool on, bool notify, bool force) {
  if (on == _isOn) return;
  ToggleGroup* g = _group.get();
  bool grouped = InActiveGroup();
  // The last one on in a group that must keep one on stays on.
  if (!on && !force && grouped && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
  // Stored before the others are switched off, so their listeners already see this one on.
  _isOn = on;
  if (on && grouped) g->SwitchOthersOff(*this, notify);
  ShowCheckmark();
  if (notify) onValueChanged.Invoke(object(), _isOn);
}

void Toggle::ShowCheckmark() {
  if (graphic) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Read(const ContentReader& r) {
  Widget::Read(r);
  // Written directly, without events or group rules; ToggleGroup::OnStart settles conflicts among
  // registered toggles.
  r.Get("isOn", _isOn);
  r.Ref("graphic", graphic);
  ToggleGroup* g = nullptr;
  r.Ref("group", g);
  if (g) _group = g;
  onValueChanged.Read(r, "onValueChanged");
}

void Toggle::OnCreate() {
  Widget::OnCreate();
  // Read leaves the checkmark untouched, so the starting state is shown here.
  ShowCheckmark();
}

void Toggle::OnEnable() {
  Widget::OnEnable();
  if (ToggleGroup* g = _group.get()) g->Register(*this);
}

void Toggle::OnDisable() {
  Widget::OnDisable();
  if (ToggleGroup* g = _group.get()) g->Unregister(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = _group.get()) g->Unregister(*this);
}

}  // namespace platform
