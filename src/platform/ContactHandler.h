#pragma once
#include "platform/Contact.h"

namespace platform {

class Collider;

// A component that takes the contacts of the colliders on its object (and, on a body's own
// object, of every collider of that body). Calls come after each physics step: Begin on the
// step two colliders first touch, Stay on each later one, End on the first step they no longer
// do. A pair with a trigger in it gets the trigger calls instead. Colliders that are disabled
// or destroyed leave their pairs without an End.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerEnd(Collider& /*other*/) {}
};

}  // namespace platform
