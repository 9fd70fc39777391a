#pragma once
#include <vector>

#include "devscenes/GizmoMarkers.h"
#include "platform/Component.h"
#include "platform/Math.h"

// A trail of points that fade out after its time: the kick prototype's swipe drawn in the
// world, as a row of small spheres.
class SwipeTrail : public platform::Component {
 public:
  float time = 1;  // seconds a point lasts
  float width = 0.06f;
  platform::Color color{1, 1, 1, 1};

  void Clear();
  void AddPosition(platform::Vector3 p);
  std::vector<platform::Vector3> positions() const;

  void Read(const platform::ContentReader& r) override;
  void OnFrame() override;

 private:
  struct Point {
    platform::Vector3 position;
    double born;
  };
  void Show();

  std::vector<Point> _points;
  bool _changed = false;
  GizmoMarkers _gizmos;
};
