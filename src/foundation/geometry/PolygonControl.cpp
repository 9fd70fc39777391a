/*
 * Collects the corner children of an object and follows their links to give an ordered ring. While
 * it lives, each frame resets the object's scale and tilt and passes transform changes on to the
 * corners. OnStart decides whether the object is to go, and OnAfterAnimation carries that out, so
 * areas must take their corners before then.
 */
#include "foundation/geometry/PolygonControl.h"

#include <algorithm>

#include "foundation/geometry/Geom.h"
#include "foundation/geometry/Line.h"
#include "foundation/geometry/PointControl.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using platform::Vector3;

PolygonControl::MobileCheck PolygonControl::_mobileCheck = nullptr;

std::vector<PointControl*> PolygonControl::GetControls() const {
  std::vector<PointControl*> controls;
  for (auto& child : object().children())
    if (child->activeSelf() && !child->isDestroyed())
      if (auto* point = child->GetComponent<PointControl>()) controls.push_back(point);
  return controls;
}

PointControl* PolygonControl::GetNextPoint(const std::vector<PointControl*>& list, const PointControl& point) const {
  for (PointControl* candidate : GetControls())
    if (std::find(list.begin(), list.end(), candidate) == list.end() && point.IsContact(*candidate)) return candidate;
  return nullptr;
}

// Starts at the first corner and steps to linked corners not yet walked until all are used. The
// last corner's link back to the first is not checked. A single corner gives a ring of one.
std::vector<Vector3> PolygonControl::GetPoints() const {
  std::vector<PointControl*> controls = GetControls();
  std::vector<Vector3> positions;
  if (controls.empty()) return positions;
  std::vector<PointControl*> walked;
  PointControl* current = controls.front();
  for (;;) {
    walked.push_back(current);
    positions.push_back(current->transform().position());
    if (positions.size() == controls.size()) break;
    current = GetNextPoint(walked, *current);
    if (!current) {
      platform::Log::Error(object().name() + " : Polygon points generate error!");
      return {};
    }
  }
  if (positions.size() >= 2) {
    Line first(positions[0], positions[1]);
    // The normal points left, so a spot 0.1 to the left of the first edge's middle lies inside
    // only when the corners run anticlockwise. For x,z corners (0,0), (0,4), (4,4), (4,0) the spot
    // is (-0.1, 2), outside, and the order stays.
    if (Geom::PointInPolygon(first.center() + first.normal() * 0.1f, positions))
      std::reverse(positions.begin(), positions.end());
  }
  return positions;
}

void PolygonControl::UpdateChildPositions(bool updatePosition) {
  for (PointControl* point : GetControls()) point->UpdatePosition(false);
  if (updatePosition) UpdatePosition();
}

void PolygonControl::UpdatePosition() {
  for (PointControl* point : GetControls()) point->transform().SetPosition(point->transform().position());
}

void PolygonControl::Read(const platform::ContentReader& r) {
  r.Get("id", id);
  r.Get("layer", layer);
  r.Get("destroy", destroy);
  r.Get("showLines", showLines);
  r.Get("gizmoSize", gizmoSize);
  r.Get("gizmoColor", gizmoColor);
  r.Get("drawHeight", drawHeight);
  r.Get("maxDrawDistance", maxDrawDistance);
}

void PolygonControl::OnStart() {
  UpdateChildPositions(true);
  // The phone check overrides the authored setting. The result is copied next, so changing destroy
  // after the start has no effect on removal.
  if (_mobileCheck && _mobileCheck()) destroy = true;
  _removeAfterFrame = destroy;
}

void PolygonControl::OnAfterAnimation() {
  // Removed only once every owner has had its creation and first-frame set-up in this frame.
  if (_removeAfterFrame && platform::Engine::current) platform::Engine::current->Destroy(object());
}

void PolygonControl::OnFrame() {
  platform::Transform& t = transform();
  // Scale and tilt are put right before the version is compared, so the version stored already
  // covers these changes. Only the turn about the up axis is kept.
  if (t.localScale() != Vector3(1)) t.SetLocalScale(Vector3(1));
  Vector3 euler = t.localEulerAngles();
  if (euler.x != 0 || euler.z != 0) t.SetLocalEulerAngles({0, euler.y, 0});
  if (t.version() != _seenVersion) {
    _seenVersion = t.version();
    UpdateChildPositions(true);
  }
}
