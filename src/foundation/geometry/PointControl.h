#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Weak.h"

class PolygonControl;

// One corner of an authored polygon, a child of the polygon's object, linked to its two
// neighbours in the ring (links are meant to be mutual).
class PointControl : public platform::Component {
 public:
  std::vector<platform::Weak<PointControl>> contactPoints;

  // The polygon on the parent object; nullptr when there is none.
  PolygonControl* manager() const;
  bool IsContact(const PointControl& point) const;
  void AddContact(PointControl& point);
  void RemoveContact(const PointControl& point);
  // Unlinks this corner from each of its contacts, then empties its own list.
  void ClearContacts();
  void UpdatePosition(bool updateParentPosition);

  void Read(const platform::ContentReader& r) override;
  void OnFrame() override;
  void OnDestroy() override { ClearContacts(); }
};
