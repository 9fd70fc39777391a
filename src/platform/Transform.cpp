/*
 * Stores a local pose and derives the world pose through the parent chain kept by SceneObject.
 * Setters for world values convert to local ones and end in MarkDirty, which invalidates the
 * cached matrix of the whole subtree; localToWorldMatrix rebuilds it on the next read. Reparenting
 * moves ownership of the object between its old and new holder, then restores the world pose if
 * asked.
 */
#include "platform/Transform.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace platform {

// Reaches each descendant because a clean child returns its cached matrix without asking its
// parent. It does not stop at transforms already dirty, since version must rise with every change.
void Transform::MarkDirty() {
  _dirty = true;
  ++_version;
  for (auto& child : _object.children()) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  _localPosition = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Normalizing stops rounding errors from building up over repeated Rotate calls.
  _localRotation = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  _localScale = s;
  MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (_dirty) {
    // Applies scale first, then rotation, then translation: with scale 2 and position (1,0,0), the
    // point (1,0,0) maps to (3,0,0).
    Matrix4 local = glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(Matrix4(1), _localScale);
    Transform* p = parent();
    _world = p ? p->localToWorldMatrix() * local : local;
    _dirty = false;
  }
  return _world;
}

// Computed on each call, not cached. It needs a nonzero scale on each axis all the way up the
// chain.
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

// Multiplied from the quaternions, not extracted from the matrix, so scale cannot distort it.
Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * _localRotation : _localRotation;
}

// A product per axis that ignores rotation, so it is only approximate when a rotated object sits
// under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vector3 p) {
  Transform* par = parent();
  SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
  Transform* par = parent();
  SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::Rotate(Vector3 axis, float angleDeg, Space space) {
  Quaternion r = Rotations::AngleAxis(angleDeg, axis);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(_localRotation * r);
  else
    SetRotation(r * rotation());
}

void Transform::Rotate(Vector3 euler, Space space) {
  Quaternion r = Rotations::Euler(euler);
  if (space == Space::Self)
    SetLocalRotation(_localRotation * r);
  else
    SetRotation(r * rotation());
}

void Transform::Translate(Vector3 delta, Space space) {
  // TransformDirection only rotates, so the distance moved is in world units whatever the scale.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 d = worldPoint - position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation is kept.
  if (glm::dot(d, d) > 1e-12f) SetRotation(Rotations::LookRotation(d, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1)); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}

// w = 0 drops the translation but keeps rotation and scale, unlike TransformDirection.
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0)); }

Transform* Transform::parent() const {
  SceneObject* p = _object.parent();
  return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

int Transform::childCount() const { return static_cast<int>(_object.children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& c = _object.children();
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return &c[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" equals "a/b" and an empty path returns this transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (auto& child : t->_object.children())
      if (!child->isDestroyed() && child->name() == part) {
        next = &child->transform();
        // The first match is final: with two children of the same name, the second is not searched
        // even if the rest of the path exists only there.
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  SceneObject* p = _object.parent();
  return p ? p->ChildIndex(_object) : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (SceneObject* p = _object.parent()) p->MoveChild(p->ChildIndex(_object), index);
}

void Transform::SetAsLastSibling() {
  // An index beyond any real child count, standing for the end; MoveChild has to bring it into
  // range.
  if (SceneObject* p = _object.parent()) p->MoveChild(p->ChildIndex(_object), 1 << 30);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // IsChildOf also counts the transform itself, so this refuses both self-parenting and cycles.
  if (newParent == parent() || (newParent && newParent->IsChildOf(*this))) return;
  // Read before detaching, while the old parent chain still defines the world pose.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = _object.activeInHierarchy();
  Scene* scene = _object.scene();
  // Without a new parent the object becomes a root of its scene; a tree in no scene has none.
  if (!newParent && !scene) return;

  // Owns the object between detaching and attaching.
  std::unique_ptr<SceneObject> self;
  if (SceneObject* p = _object.parent())
    self = p->DetachChild(_object);
  else if (scene)
    self = scene->DetachRoot(_object);
  if (!self) return;

  if (newParent) {
    newParent->object().AttachChild(std::move(self));
  } else {
    Scene* target = scene ? scene : newParent ? newParent->object().scene() : nullptr;
    if (!target) return;
    target->AttachRoot(std::move(self));
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Transform* p = parent();
    Vector3 ps = p ? p->lossyScale() : Vector3(1);
    // World scale 2 under a parent scale of 4 gives local 0.5. A zero parent axis cannot be
    // divided out, so the world value is used as is.
    SetLocalScale(Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                          ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
  } else {
    // The local values are unchanged, but the new parent makes the cached world matrices stale.
    MarkDirty();
  }
  bool nowActive = _object.activeInHierarchy();
  // Compared with the state before the move, so activation is propagated only when the new place
  // changes it.
  if (nowActive != wasActive) _object.PropagateActivation(nowActive);
}

}  // namespace platform
