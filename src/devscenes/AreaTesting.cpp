/*
 * Builds an area from each polygon found among the children and, after each frame's movement,
 * outlines those that hold the test object. OnCreate fills areas and _shown together, so one index
 * serves both, and ShowOutline runs only for an area whose state has changed.
 */
#include "devscenes/AreaTesting.h"

#include "foundation/geometry/PolygonControl.h"
#include "platform/ContentReader.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
const Color kOutlineColor{0.78f, 0.96f, 0.2f, 1};
constexpr float kOutlineHeight = 0.05f;  // m above the grass
}  // namespace

void AreaTesting::Read(const ContentReader& r) {
  if (SceneObject* o = r.Object("testObj")) testObj = &o->transform();
}

void AreaTesting::OnCreate() {
  std::vector<PolygonControl*> controls;
  object().GetComponentsInChildren(controls, true);
  for (PolygonControl* c : controls) {
    PolygonArea area;
    area.control = c;
    area.Build(Vector3(0), 0);
    c->destroy = false;
    c->showLines = false;
    areas.push_back(std::move(area));
  }
  _shown.assign(areas.size(), false);
}

// After everything has moved this frame, so that the outline matches where the object is.
void AreaTesting::OnAfterAnimation() {
  for (size_t i = 0; i < areas.size(); ++i) {
    PolygonControl* c = areas[i].control.get();
    if (!c) continue;
    c->showLines = testObj && areas[i].InArea(testObj->position());
    if (c->showLines != _shown[i]) ShowOutline(i, c->showLines);
  }
}

void AreaTesting::ShowOutline(size_t index, bool show) {
  _shown[index] = show;
  const std::vector<Vector3>& p = areas[index].points();
  for (size_t k = 0; k < p.size(); ++k) {
    std::string group = "area" + std::to_string(index) + "_" + std::to_string(k);
    // The modulo closes the outline: with 4 points, edge 3 runs from p[3] back to p[0].
    Vector3 a = p[k] + Vector3(0, kOutlineHeight, 0), b = p[(k + 1) % p.size()] + Vector3(0, kOutlineHeight, 0);
    // Each edge has its own group name, so hiding redraws that same edge from a to a, with no
    // length.
    if (show) _gizmos.Line(transform(), group, a, b, kOutlineColor, 0.08f);
    else _gizmos.Line(transform(), group, a, a, kOutlineColor);
  }
}
