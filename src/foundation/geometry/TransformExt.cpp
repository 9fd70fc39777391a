/*
 * Sets one axis of a transform's position, angles or scale by reading the whole vector, replacing
 * one component and writing it back. Axis 0 is x, 1 is y and 2 is z; other values are out of
 * range. Position and angles are in world space, while the axis scale setters work on the local
 * scale.
 */
#include "foundation/geometry/TransformExt.h"

#include "platform/Transform.h"

using platform::Transform;
using platform::Vector3;

void TransformExt::SetPos(Transform& t, int axis, float value) {
  Vector3 p = t.position();
  p[axis] = value;
  t.SetPosition(p);
}

void TransformExt::SetAngle(Transform& t, int axis, float value) {
  Vector3 e = t.eulerAngles();
  e[axis] = value;
  t.SetEulerAngles(e);
}

void TransformExt::SetScale(Transform& t, int axis, float value) {
  Vector3 s = t.localScale();
  s[axis] = value;
  t.SetLocalScale(s);
}

void TransformExt::SetXPos(Transform& t, float value) { SetPos(t, 0, value); }
void TransformExt::SetYPos(Transform& t, float value) { SetPos(t, 1, value); }
void TransformExt::SetZPos(Transform& t, float value) { SetPos(t, 2, value); }
void TransformExt::SetXAngle(Transform& t, float value) { SetAngle(t, 0, value); }
void TransformExt::SetYAngle(Transform& t, float value) { SetAngle(t, 1, value); }
void TransformExt::SetZAngle(Transform& t, float value) { SetAngle(t, 2, value); }
void TransformExt::SetXScale(Transform& t, float value) { SetScale(t, 0, value); }
void TransformExt::SetYScale(Transform& t, float value) { SetScale(t, 1, value); }
void TransformExt::SetZScale(Transform& t, float value) { SetScale(t, 2, value); }

// With the local scale at 1, lossyScale shows what the parents contribute, so that reset must come
// first. Under a parent scaled by 2, a wanted 3 gives a local 1.5. An axis the parents scale to 0
// takes the wanted value undivided.
void TransformExt::SetWorldScale(Transform& t, Vector3 scale) {
  t.SetLocalScale(Vector3(1));
  Vector3 parent = t.lossyScale();
  Vector3 local = scale;
  for (int axis = 0; axis < 3; ++axis)
    if (parent[axis] != 0) local[axis] = scale[axis] / parent[axis];
  t.SetLocalScale(local);
}
