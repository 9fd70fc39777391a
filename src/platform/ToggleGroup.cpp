/*
 * Tracks registered toggles through weak references and enforces that at most one is on.
 * Toggle::Set calls back into the group to switch the others off, and the group answers through
 * Set with force. Only registered toggles take part.
 */
#include "platform/ToggleGroup.h"

#include <algorithm>

#include "platform/ContentReader.h"
#include "platform/Toggle.h"

namespace platform {

// A snapshot in registration order, without expired entries. Callers loop over it, so a listener
// that registers or unregisters a toggle does not disturb their iteration.
std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (const Weak<Toggle>& t : _toggles)
    if (Toggle* p = t.get()) out.push_back(p);
  return out;
}

void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(_toggles, [](const Weak<Toggle>& t) { return !t; });
  // SetGroup and OnEnable can both register the same toggle; it is listed once.
  for (const Weak<Toggle>& t : _toggles)
    if (t.get() == &toggle) return;
  _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(_toggles, [&](const Weak<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
  auto m = Members();
  return std::any_of(m.begin(), m.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  auto m = Members();
  std::erase_if(m, [](Toggle* t) { return !t->isOn(); });
  return m;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  auto m = Members();
  return std::any_of(m.begin(), m.end(), [&](Toggle* t) { return t != &toggle && t->isOn(); });
}

void ToggleGroup::SwitchOthersOff(const Toggle& toggle, bool notify) {
  for (Toggle* t : Members())
    if (t != &toggle) t->Set(false, notify, true);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Without force, Toggle::Set would refuse to switch off the last one when allowSwitchOff is
  // false.
  for (Toggle* t : Members()) t->Set(false, notify, true);
}

void ToggleGroup::Read(const ContentReader& r) { r.Get("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::OnStart() {
  auto on = ActiveToggles();
  // Authored content may leave several on, or none.
  for (size_t i = 1; i < on.size(); ++i) on[i]->Set(false, false, true);
  auto m = Members();
  if (on.empty() && !allowSwitchOff && !m.empty()) m.front()->SetIsOnWithoutNotify(true);
}

}  // namespace platform

