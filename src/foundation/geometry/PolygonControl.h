#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class PointControl;

// The authored polygon of a scene: its corners are the PointControl children of its object,
// linked into a ring by their contacts. The match's polygon areas read the ring once when the
// scene starts; the authoring object then removes itself at the end of its first frame (always
// on phones).
class PolygonControl : public platform::Component {
 public:
  std::string id;  // authoring labels
  int layer = 0;
  bool destroy = true;
  // Display of corners and links in the authoring view.
  bool showLines = true;
  float gizmoSize = 0.25f;
  platform::Color gizmoColor = platform::Color::White();
  float drawHeight = 0.025f;
  float maxDrawDistance = 1000;

  // The corners on active children, in hierarchy order.
  std::vector<PointControl*> GetControls() const;
  // The first corner (in GetControls order) not yet in list and linked from point; nullptr when none.
  PointControl* GetNextPoint(const std::vector<PointControl*>& list, const PointControl& point) const;
  // The ring of corner positions, clockwise seen from above. Empty, with the error logged, when
  // the links do not reach every corner.
  std::vector<platform::Vector3> GetPoints() const;
  void UpdateChildPositions(bool updatePosition);
  void UpdatePosition();

  void Read(const platform::ContentReader& r) override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterAnimation() override;

  // Whether the game runs as on a phone, where the authoring object always goes: the game
  // registers its check at start-up (not a phone without one).
  using MobileCheck = bool (*)();
  static void SetMobileCheck(MobileCheck check) { _mobileCheck = check; }

 private:
  static MobileCheck _mobileCheck;
  unsigned _seenVersion = ~0u;
  bool _removeAfterFrame = false;
};
