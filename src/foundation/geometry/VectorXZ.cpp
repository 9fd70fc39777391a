/*
 * Flattens its inputs with Normalize before handing them to Geom, so height never affects an
 * angle.
 */
#include "foundation/geometry/VectorXZ.h"

#include "foundation/geometry/Geom.h"
#include "platform/Random.h"

float VectorXZ::Angle(platform::Vector3 v1, platform::Vector3 v2) {
  return Geom::VectorAngle(Normalize(v1), Normalize(v2));
}

float VectorXZ::SignedAngle(platform::Vector3 v1, platform::Vector3 v2) {
  platform::Vector3 a = Normalize(v1), b = Normalize(v2);
  return Geom::VectorAngle(a, b) * Geom::UpSign(a, b);
}

platform::Vector3 VectorXZ::RandomDirection() {
  float x = platform::Random::Range(-1.0f, 1.0f);
  float z = platform::Random::Range(-1.0f, 1.0f);
  // A draw within 1e-5 of the origin gives the zero vector, so unit length is not guaranteed.
  return Normalize({x, 0, z});
}
