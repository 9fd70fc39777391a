/*
 * Places and spins a marker on the pitch and tells whether a new tap or click landed there.
 * IsTouched only reports the point; the caller decides whether to pass it to Show. Being shown is
 * held solely in the renderer's enabled flag, so without a renderer the marker never counts as
 * active.
 */
#include "footballers/TouchControl.h"

#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/field/Pitch.h"
#include "platform/ContentReader.h"
#include "platform/Input.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

TouchControl* TouchControl::current = nullptr;

void TouchControl::Read(const ContentReader& r) { r.Refs("invalidRects", invalidRects); }

void TouchControl::OnCreate() {
  current = this;
  object().SetLayer(static_cast<int>(CollisionLayer::Ignore));
  renderer = object().GetComponentInChildren<MeshRenderer>(true);
  Hide();
}

void TouchControl::OnDestroy() {
  // A newer marker may have taken over by now, and its registration must survive this one's end.
  if (current == this) current = nullptr;
}

bool TouchControl::isActive() const { return renderer && renderer->enabled(); }

void TouchControl::Show(Vector3 point) {
  activeTime = static_cast<float>(Time::time());
  position = {point.x, 0, point.z};
  transform().SetPosition(position);
  if (renderer) renderer->SetEnabled(true);
}

void TouchControl::Hide() {
  if (renderer) renderer->SetEnabled(false);
}

void TouchControl::OnFrame() {
  if (isActive()) transform().Rotate({0, 1, 0}, kSpinSpeed * Time::deltaTime());
}

bool TouchControl::InScreenArea(Vector2 pos) const {
  for (RectTransform* rect : invalidRects)
    if (rect && rect->object().activeInHierarchy() && rect->ContainsScreenPoint(pos)) return false;
  return true;
}

bool TouchControl::IsTouched(Vector3& point) const {
  // Cleared first, so a false result comes with a zero point.
  point = Vector3(0);
  Pitch* pitch = Game::pitch.get();
  if (!pitch) return false;
  for (const Touch& touch : Input::touches()) {
    // Only the frame in which a finger lands counts; a held or dragged one gives no further taps.
    if (touch.phase != TouchPhase::Began || !InScreenArea(touch.position)) continue;
    point = pitch->ScreenToWorldPoint(touch.position, 0);
    return true;
  }
  // A desktop's one pointer: a left click on the pitch away from the footballers.
  if (!Input::GetMouseButtonDown(0) || !InScreenArea(Input::mousePosition())) return false;
  Vector3 ground = pitch->ScreenToWorldPoint(Input::mousePosition(), 0);
  // This test applies to the mouse alone; a finger tap near a footballer still counts as the
  // pitch.
  if (pitch->PickPlayer(ground, kPickRadius)) return false;
  point = ground;
  return true;
}
