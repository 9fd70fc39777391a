#pragma once
// Conversions between our maths types and the physics library's. Platform sources only.
#include <btBulletDynamicsCommon.h>

#include "platform/Math.h"

namespace platform {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace platform
