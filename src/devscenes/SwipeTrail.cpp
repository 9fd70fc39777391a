/*
 * Keeps a list of timestamped points and redraws them only when the list has changed. Adding and
 * clearing just mark the change; the frame step drops expired points and then draws once, however
 * many were added.
 */
#include "devscenes/SwipeTrail.h"

#include <algorithm>

#include "platform/ContentReader.h"
#include "platform/Time.h"

using namespace platform;

void SwipeTrail::Read(const ContentReader& r) {
  r.Get("time", time);
  r.Get("width", width);
  r.Get("color", color);
}

void SwipeTrail::Clear() {
  _points.clear();
  _changed = true;
}

void SwipeTrail::AddPosition(Vector3 p) {
  _points.push_back({p, Time::time()});
  _changed = true;
}

std::vector<Vector3> SwipeTrail::positions() const {
  std::vector<Vector3> out;
  for (const Point& p : _points) out.push_back(p.position);
  return out;
}

void SwipeTrail::OnFrame() {
  double now = Time::time();
  size_t before = _points.size();
  // With a time of 1, a point born at 2.0 is still kept at 3.0 and goes after that.
  std::erase_if(_points, [&](const Point& p) { return now - p.born > time; });
  if (_points.size() != before) _changed = true;
  if (_changed) Show();
}

void SwipeTrail::Show() {
  _changed = false;
  _gizmos.Spheres(transform(), "trail", positions(), color, width * 0.5f);
}
