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
#include "platform/Weak.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
}  // namespace platform
class GameSettings;
class VirtualButton;

// The match's virtual keys: two steering axes and the action keys. On a phone the on-screen
// controls drive them; on a desktop this object reads the platform's named buttons and axes
// after animation each frame, so the footballers see a change one frame later. The key table is
// static and rebuilt at every match set-up.
class InputManager : public platform::Component {
 public:
  // The kicking keys: Pass, Through, Shoot.
  static std::vector<Key> shotKeys;

  // Authored: the panel of every on-screen button, the sprint button's canvas and the defending
  // and attacking button sets.
  platform::Weak<platform::RectTransform> buttons;
  platform::Weak<platform::Canvas> ButtonPS;
  platform::Weak<platform::Canvas> ButtonsDef;
  platform::Weak<platform::Canvas> ButtonsOff;

  static InputManager* current() { return _current.get(); }
  // Start-up state again: no keys, no manager.
  static void Reset();

  // A new key table: one key of sensitivity 1 for every Key but None.
  static void Initialize();
  // Replaces any key registered for that value.
  static void RegisterKey(Key key, float sensitivity);
  // Null for a key that is not registered. The table is built on first use when no match set it up.
  static std::shared_ptr<VirtualKey> GetKey(Key key);
  static VirtualButton* GetKeyButton(Key key);
  // The button of the first key whose name in lower case equals name.
  static VirtualButton* GetKeyButton(const std::string& name);
  static float GetKeyAxis(Key key);
  static bool GetKeyPress(Key key) { return Status(key) == KeyStatus::Press; }
  static bool GetKeyDown(Key key) { return Status(key) == KeyStatus::Down; }
  static bool GetKeyUp(Key key) { return Status(key) == KeyStatus::Up; }
  // Held: it went down this frame or is pressed.
  static bool GetKeyHeld(Key key) { return GetKeyDown(key) || GetKeyPress(key); }
  // The key's free flag, which the match code does not set.
  static bool GetKeyActive(Key key);
  // The steering direction on the ground (Horizontal, 0, Vertical), of length 1 or 0.
  static platform::Vector3 GetDirection();
  // Turned so that pushing up moves away from the camera.
  static platform::Vector3 GetDirection(const platform::Camera& cam);
  // The screen touch of that finger; false and a touch of finger -1 when there is none.
  static bool GetTouch(int fingerId, platform::Touch& touch);
  // Desktop: statuses and axes from the platform input of each key's name.
  static void UpdateKeys();
  // The panel between attacking and defending buttons.
  static void ShowButtons(bool isOffensive);
  // The panel and each button placed from the settings' controls.
  static void ApplyGameSettings(const GameSettings& settings);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnAfterAnimation() override;

 private:
  static KeyStatus Status(Key key);
  static void UpdateAxisKey(VirtualKey& key);
  static void UpdateButtonKey(VirtualKey& key);
  // Only while the match's touch canvas is there (a shootout game has none).
  static InputManager* TouchPanelOwner();
  void PlaceButtons(const GameSettings& settings);

  static platform::Touch _nullTouch;
  static platform::Weak<InputManager> _current;
  static std::map<Key, std::shared_ptr<VirtualKey>> _keys;
};
