#pragma once
#include <string_view>

#include "platform/Math.h"

namespace platform {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent and in the world.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : _object(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return _object; }

  Vector3 localPosition() const { return _localPosition; }
  Quaternion localRotation() const { return _localRotation; }
  Vector3 localScale() const { return _localScale; }
  Vector3 localEulerAngles() const { return Rotations::EulerAngles(_localRotation); }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion q);
  void SetLocalScale(Vector3 s);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Rotations::Euler(degrees)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return Rotations::EulerAngles(rotation()); }
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Rotations::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  void SetForward(Vector3 f) { SetRotation(Rotations::LookRotation(f)); }

  enum class Space { Self, World };
  void Rotate(Vector3 axis, float angleDeg, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void Translate(Vector3 delta, Space space = Space::Self);
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3(0, 1, 0));

  const Matrix4& localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;

  Transform* parent() const;
  Transform& root();
  // Moves the object under parent (nullptr: to the top of its scene), keeping its world pose
  // when worldPositionStays.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // The descendant at a path of child names separated by "/" ("header/text"); nullptr if none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Bumped whenever this transform or an ancestor changes (render and layout caches).
  unsigned version() const { return _version; }

 private:
  friend class SceneObject;
  void MarkDirty();

  SceneObject& _object;
  Vector3 _localPosition{0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1};
  mutable Matrix4 _world{1};
  mutable bool _dirty = true;
  unsigned _version = 0;
};

}  // namespace platform
