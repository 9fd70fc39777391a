#pragma once
#include <vector>

#include "devscenes/GizmoMarkers.h"
#include "foundation/geometry/PolygonArea.h"
#include "platform/Component.h"

// The polygon check: each authored polygon among its children becomes an area, and only the
// outline of the areas holding the test object shows.
class AreaTesting : public platform::Component {
 public:
  platform::Transform* testObj = nullptr;
  std::vector<PolygonArea> areas;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnAfterAnimation() override;

 private:
  void ShowOutline(size_t index, bool show);

  std::vector<bool> _shown;
  GizmoMarkers _gizmos;
};
