/*
 * Looks up two scene transforms when read and logs the angle between them every frame. Angle
 * returns 0 when either is null, and the frame step checks both itself, so that fallback is never
 * logged.
 */
#include "devscenes/TestAngle.h"

#include "foundation/geometry/VectorXZ.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Transform.h"

using namespace platform;

void TestAngle::Read(const ContentReader& r) {
  if (SceneObject* o = r.Object("direction")) direction = &o->transform();
  if (SceneObject* o = r.Object("target")) target = &o->transform();
}

float TestAngle::Angle() const {
  if (!direction || !target) return 0;
  return VectorXZ::SignedAngle(direction->forward(), target->position() - direction->position());
}

void TestAngle::OnFrame() {
  if (direction && target) Log::Info("angle " + std::to_string(Angle()));
}
