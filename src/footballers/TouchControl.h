#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class MeshRenderer;
class RectTransform;
}  // namespace platform

// The tap-to-aim marker: the user taps the pitch (on a desktop, clicks it), a spinning marker
// stands at that point and the user's ball owner passes or shoots towards it.
class TouchControl : public platform::Component {
 public:
  // Degrees a second of match time the shown marker turns about its up axis.
  static constexpr float kSpinSpeed = 350;
  // A click this near a footballer picks him, not the pitch.
  static constexpr float kPickRadius = 1;

  static TouchControl* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  // Screen areas where a tap does not count: the on-screen buttons and panels, each while its
  // object is shown.
  std::vector<platform::RectTransform*> invalidRects;
  platform::MeshRenderer* renderer = nullptr;
  // When the marker was last shown, in match seconds.
  float activeTime = 0;
  // The tap has been used for a kick.
  bool shotOk = false;
  platform::Vector3 position{0};

  // The marker is shown.
  bool isActive() const;
  void Show(platform::Vector3 point);
  void Hide();
  // The screen point lies outside every shown invalid rectangle.
  bool InScreenArea(platform::Vector2 pos) const;
  // A new tap on the pitch this frame, and the ground point under it.
  bool IsTouched(platform::Vector3& point) const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
};
