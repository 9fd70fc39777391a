/*
 * Picks a piece up on press, moves it from OnFrame and reports the stages through callbacks.
 * OnPointerDown records the pointer and the offset from it to the piece; OnFrame polls that same
 * pointer and rebuilds the piece's place from the offset; OnPointerUp ends the drag, reporting a
 * drop only if the pointer moved since the press.
 */
#include "ui/DraggableObj.h"

#include "app/App.h"
#include "footballers/input/InputManager.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"

using namespace platform;

bool DraggableObj::isLocked = false;

namespace {
// Where the pointer is now: the touch of that finger on a phone, else the mouse; false when the
// finger has gone.
bool PointerNow(int pointerId, Vector2& at) {
  if (App::isMobile() && pointerId != PointerDispatcher::kMouseId) {
    Touch touch;
    if (!InputManager::GetTouch(pointerId, touch)) return false;
    at = touch.position;
    return true;
  }
  at = Input::mousePosition();
  return true;
}
}  // namespace

void DraggableObj::Read(const ContentReader& r) {
  r.Get("id", id);
  r.Ref("hitArea", hitArea);
}

void DraggableObj::OnCreate() {
  canvas = object().GetComponentInParent<Canvas>();
  rectTransform = GetComponent<RectTransform>();
}

Vector2 DraggableObj::position() const { return rectTransform ? rectTransform->anchoredPosition() : Vector2(0); }

void DraggableObj::SetPosition(Vector2 p) {
  if (rectTransform) rectTransform->SetAnchoredPosition(p);
}

void DraggableObj::Foreground() { transform().SetSiblingIndex(kForegroundIndex); }

void DraggableObj::OnPointerDown(const PointerEventData& d) {
  if (isLocked) return;
  if (hitArea) {
    // The pointer is brought into the space where the hit area's localPosition is measured. Half
    // the width then serves as a radius: an area 80 wide takes presses up to 40 from its centre.
    Transform* space = hitArea->transform().parent();
    Vector2 p = space ? Vector2(space->InverseTransformPoint({d.position, 0})) : d.position;
    Vector2 centre(hitArea->transform().localPosition());
    if (Vectors::Distance(p, centre) > hitArea->rect().width / 2) return;
  }
  isDown = true;
  isMoving = false;
  dragStartPosition = position();
  _dragPosition = d.position;
  _pointerId = d.pointerId;
  Vector2 offset = Vector2(transform().position()) - d.position;
  _dragDistance = glm::length(offset);
  // A press almost exactly on the piece's position has no usable direction, and zero avoids
  // dividing by nothing.
  _dragDirection = _dragDistance > 1e-5f ? offset / _dragDistance : Vector2(0);
  Foreground();
  if (onDown) onDown(this);
}

void DraggableObj::OnFrame() {
  if (!isDown) return;
  Vector2 at;
  // A missing touch only skips this frame; the piece stays held until OnPointerUp.
  if (!PointerNow(_pointerId, at)) return;
  Vector2 moved = at - _dragPosition;
  if (glm::dot(moved, moved) < kMinMove) return;
  isMoving = true;
  _dragPosition = at;
  Vector2 world = at + _dragDirection * _dragDistance;
  // Layout places the piece from its anchored position: move that by what the world move is in
  // the parent's space.
  Transform* parent = transform().parent();
  Vector3 target = parent ? parent->InverseTransformPoint({world, 0}) : Vector3(world, 0);
  Vector3 now = transform().localPosition();
  // Adding the difference keeps the anchors' own offset: a local x going from 100 to 130 moves an
  // anchored x of -20 to 10.
  if (rectTransform) rectTransform->SetAnchoredPosition(position() + Vector2(target.x - now.x, target.y - now.y));
  else transform().SetPosition({world, 0});
  if (onDrag) onDrag(this);
}

void DraggableObj::OnPointerUp(const PointerEventData& d) {
  if (!isDown || d.pointerId != _pointerId) return;
  // The flags are cleared only after both callbacks, so handlers can still read isDown and
  // isMoving.
  if (onUp) onUp(this);
  if (isMoving && onDrop) onDrop(this);
  isDown = false;
  isMoving = false;
}
