#include "platform/BoxCollider.h"

#include "platform/BulletConvert.h"
#include "platform/ContentReader.h"

namespace platform {

void BoxCollider::SetSize(Vector3 s) {
  s = glm::max(s, Vector3(0));
  if (s == _size) return;
  _size = s;
  ShapeChanged();
}

float BoxCollider::InnerRadius(Vector3 scale) const {
  Vector3 half = _size * scale * 0.5f;
  return std::min({half.x, half.y, half.z});
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
  Vector3 half = _size * scale * 0.5f;
  float thinnest = std::min({half.x, half.y, half.z});
  if (!(thinnest > 0)) return nullptr;
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The library rounds boxes by a margin taken from inside; thin posts need a thin one.
  box->setMargin(std::min(0.02f, thinnest * 0.5f));
  return box;
}

void BoxCollider::Read(const ContentReader& r) {
  Collider::Read(r);
  Vector3 size = _size;
  r.Get("size", size);
  SetSize(size);
}

}  // namespace platform
