#pragma once
#include <string>

#include "footballers/input/Key.h"
#include "footballers/input/KeyStatus.h"

class VirtualButton;

// One key of the match's key table.
class VirtualKey {
 public:
  VirtualKey(Key key, float sensitivity) : _key(key), _name(ToString(key)), _sensitivity(sensitivity) {}

  VirtualButton* button = nullptr;

  Key key() const { return _key; }
  KeyStatus status() const { return _status; }
  const std::string& name() const { return _name; }
  float axis() const { return _axis; }
  bool active() const { return _active; }

  void Reset() {
    _axis = 0;
    _status = KeyStatus::None;
  }
  void SetStatus(KeyStatus value) { _status = value; }
  void SetActive(bool value) { _active = value; }
  void SetAxis(float value);
  void ResetAxis() { _axis = 0; }
  void UpdateAxis(float multiplier);

 private:
  Key _key;
  KeyStatus _status = KeyStatus::None;
  std::string _name;
  float _axis = 0;
  float _sensitivity;
  bool _active = false;
};
