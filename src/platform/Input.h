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
  static void Reset();
};

}  // namespace platform
