#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "footballers/input/Key.h"
#include "footballers/input/VirtualKey.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace platform {
class Camera;
}
class VirtualButton;

// The match's virtual keys: two steering axes and the action keys, read from the platform's
// named buttons and axes on a desktop. The key table is static and rebuilt at every match set-up.
class InputManager : public platform::Component {
 public:
  static std::vector<Key> shotKeys;

  static void Initialize();
  static void RegisterKey(Key key, float sensitivity);
  // Null for a key that is not registered.
  static VirtualKey* GetKey(Key key);
  static VirtualButton* GetKeyButton(Key key);
  // The button of the first key whose lower-case name equals name.
  static VirtualButton* GetKeyButton(const std::string& name);
  static float GetKeyAxis(Key key);
  static bool GetKeyPress(Key key) { return Status(key) == KeyStatus::Press; }
  static bool GetKeyDown(Key key) { return Status(key) == KeyStatus::Down; }
  static bool GetKeyUp(Key key) { return Status(key) == KeyStatus::Up; }
  static bool GetKeyActive(Key key);
  // The steering direction on the ground, of length 1 or 0.
  static platform::Vector3 GetDirection();
  // Turned so that pushing up moves away from the camera.
  static platform::Vector3 GetDirection(const platform::Camera& cam);
  static bool GetTouch(int fingerId, platform::Touch& touch);
  // Desktop: statuses and axes from the platform input of each key's name.
  static void UpdateKeys();

  void OnCreate() override;
  void OnAfterAnimation() override;

 private:
  static KeyStatus Status(Key key);
  static std::map<Key, std::unique_ptr<VirtualKey>> _keys;
  static InputManager* _current;
};
