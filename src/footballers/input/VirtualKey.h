#pragma once
#include <string>

#include "footballers/input/Key.h"
#include "footballers/input/KeyStatus.h"
#include "platform/Weak.h"

class VirtualButton;

// One key of the match's key table: its status and axis, and the on-screen button bound to it.
class VirtualKey {
 public:
  VirtualKey(Key key, float sensitivity);

  // The on-screen button that drives this key; null when none (or once it is gone).
  platform::Weak<VirtualButton> button;

  Key key() const { return _key; }
  KeyStatus status() const { return _status; }
  const std::string& name() const { return _name; }
  float axis() const { return _axis; }
  bool active() const { return _active; }

  // Axis 0 and status None.
  void Reset();
  void SetStatus(KeyStatus value) { _status = value; }
  void SetActive(bool value) { _active = value; }
  // Clamped to [-1, 1].
  void SetAxis(float value);
  void ResetAxis() { _axis = 0; }
  // Ramps the axis by sensitivity × multiplier × frame time, clamped to [-1, 1].
  void UpdateAxis(float multiplier);

 private:
  Key _key;
  KeyStatus _status = KeyStatus::None;
  std::string _name;
  float _axis = 0;
  float _sensitivity;
  bool _active = false;
};
