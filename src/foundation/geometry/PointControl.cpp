/*
 * Keeps a corner's links to its neighbours and holds its transform to no rotation and the
 * polygon's gizmo size. AddContact and RemoveContact change this corner's list only, so a mutual
 * link takes a call on each side; ClearContacts handles both sides and also runs on destruction.
 */
#include "foundation/geometry/PointControl.h"

#include <algorithm>

#include "foundation/geometry/PolygonControl.h"
#include "platform/ContentReader.h"

using platform::Vector3;

PolygonControl* PointControl::manager() const {
  platform::SceneObject* parent = object().parent();
  return parent ? parent->GetComponent<PolygonControl>() : nullptr;
}

bool PointControl::IsContact(const PointControl& point) const {
  return std::any_of(contactPoints.begin(), contactPoints.end(), [&](auto& c) { return c.get() == &point; });
}

void PointControl::AddContact(PointControl& point) {
  if (!IsContact(point)) contactPoints.emplace_back(&point);
}

void PointControl::RemoveContact(const PointControl& point) {
  // A corner being destroyed already reads as gone: drop every expired link with it.
  std::erase_if(contactPoints, [&](auto& c) { return !c || c.get() == &point; });
}

void PointControl::ClearContacts() {
  // Walks a copy because RemoveContact would change the list being walked if a corner were linked
  // to itself.
  for (auto& contact : std::vector(contactPoints))
    if (PointControl* other = contact.get()) other->RemoveContact(*this);
  contactPoints.clear();
}

void PointControl::UpdatePosition(bool updateParentPosition) {
  // The polygon calls with false for each corner, which stops the update from running back up to
  // it.
  if (!updateParentPosition) return;
  if (PolygonControl* polygon = manager()) polygon->UpdatePosition();
}

void PointControl::Read(const platform::ContentReader& r) {
  std::vector<PointControl*> authored;
  r.Refs("contactPoints", authored);
  contactPoints.assign(authored.begin(), authored.end());
}

void PointControl::OnFrame() {
  PolygonControl* polygon = manager();
  if (!polygon) return;
  platform::Transform& t = transform();
  if (t.localRotation() != platform::Rotations::Identity()) t.SetLocalRotation(platform::Rotations::Identity());
  Vector3 gizmo(polygon->gizmoSize);
  Vector3 d = t.localScale() - gizmo;
  // Compares the squared difference, so scales within about 1e-5 of the gizmo size are left alone.
  if (glm::dot(d, d) >= 9.9999994e-11f) {
    t.SetLocalScale(gizmo);
    UpdatePosition(true);
  }
}
