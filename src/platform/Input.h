#pragma once
// Keys, mouse, touches and named axes and buttons, as of the current frame.
// The window service feeds device events in; tests inject them the same way.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

enum class KeyCode {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
  LeftAlt, RightAlt, UpArrow, DownArrow, LeftArrow, RightArrow, F1, F2, F3, F4, F5, F6, F7, F8,
  F9, F10, F11, F12, Mouse0, Mouse1, Mouse2,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// How a named axis or button reads its keys (or the mouse). A button is an axis whose keys are
// all positive; it is held while any of its keys is.
struct InputAxisSetup {
  enum class Source { Keys, MouseX, MouseY };
  KeyCode negative = KeyCode::None, positive = KeyCode::None;
  KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
  float gravity = 1000;      // per second back towards 0 while no key is held
  float sensitivity = 1000;  // per second towards the held direction
  float dead = 0.001f;       // smaller magnitudes read as 0
  bool snap = false;         // pressing the opposite way restarts from 0
  Source source = Source::Keys;
  float mouseScale = 0.1f;   // axis units per pixel of mouse movement
};

struct Touch {
  int fingerId = 0;
  Vector2 position{0};       // pixels, origin at the lower left of the screen
  Vector2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Queries (valid for the whole frame).
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();  // pixels, origin at the lower left
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // Named axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y") and buttons ("Fire1", "Jump"...).
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  static std::string inputString();  // text typed this frame

  // Device events and injection (window service and tests). Events take effect at the next
  // BeginFrame, so a whole frame sees one consistent state.
  static void PressKey(KeyCode key, bool down);
  static void MoveMouse(Vector2 position);
  static void PressMouse(int button, bool down);
  static void TouchEvent(int fingerId, Vector2 position, bool down, bool up);
  static void TypeText(const std::string& text);
  static void BeginFrame(float deltaTime);
  // Clears every state and queued event and restores the default axes and buttons.
  static void Reset();

  // The system took a finger away (a call, a gesture of the system): it ends as Canceled.
  static void CancelTouch(int fingerId);
  static Vector2 mouseDelta();  // pixels moved since the last frame
  // Wheel notches turned this frame: y up (away from the user) positive, x right positive.
  static Vector2 mouseScrollDelta();
  static void ScrollMouse(Vector2 notches);
  // Named axes and buttons; defining a name again replaces it. The defaults are "Horizontal",
  // "Vertical" (arrows and WASD), "Mouse X", "Mouse Y", "Fire1", "Fire2", "Fire3", "Jump",
  // "Submit" and "Cancel".
  static void DefineAxis(const std::string& name, const InputAxisSetup& setup);
  static bool HasAxis(const std::string& name);
};

}  // namespace platform
