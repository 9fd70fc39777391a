// Level of detail and culling from the camera, and the 3D or top-down view from the settings.
#include "footballers/BasePlayer.h"

#include "data/GameSettings.h"
#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/MotorOwner.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/GkController.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
// In the top-down view the flat shadow is this much larger across the ground.
constexpr Vector3 kFlatShadowScale{2, 1, 2};

// Switches the renderer's whole object, whereas UpdateCulling switches the renderer's enabled
// flag. The level of detail and the culling therefore do not overwrite each other's choice.
void SetActive(const PlayerRenderer& r, bool active) {
  if (r) r.object()->SetActive(active);
}
}  // namespace

void BasePlayer::UpdateLod(Vector3 camPos) {
  float d = platform::Vectors::Distance(transform().position(), camPos);
  // Both limits belong to the nearer level: a distance of exactly kFullBodyDistance still gives
  // level 0. Just one of the three bodies is left active.
  int level = d <= kFullBodyDistance ? 0 : (d <= kSecondBodyDistance ? 1 : 2);
  SetActive(bodyRenderer, level == 0);
  SetActive(body2Renderer, level == 1);
  SetActive(body3Renderer, level == 2);
}

// UpdateCulling stops the animator together with the renderers, so a footballer busy with the
// ball, a press or a timed action has to count as visible even outside the frustum, or his
// animation would halt partway.
bool BasePlayer::IsKeptVisible(bool inFrustum) const {
  if (isGoalkeeper() && gkc && gameTime() - gkc->lastAnimTime < kGkUncullTime) return true;
  if (inFrustum || isHolding() || isDribbling() || isPressPlayer() || isGkActioning()) return true;
  if (bc && bc->isBodyControlling()) return true;
  // Shooting and acting are the footballer's own timed states.
  const auto* owner = dynamic_cast<const MotorOwner*>(this);
  // The cast gives null for a footballer who is not a MotorOwner, and he is then culled.
  return owner && (owner->isShoting() || owner->isActioning());
}

void BasePlayer::UpdateCulling(bool inFrustum) {
  bool visible = IsKeptVisible(inFrustum);
  if (data() && data()->head > 0 && hairRenderer) hairRenderer.SetEnabled(visible);
  // The two lower-detail bodies are touched only while the loader has level of detail on.
  if (PlayerLoader::current && PlayerLoader::current->lodActive) {
    if (body2Renderer) body2Renderer.SetEnabled(visible);
    if (body3Renderer) body3Renderer.SetEnabled(visible);
  }
  for (PlayerRenderer* r : {&bodyRenderer, &headRenderer, &shadowRenderer})
    if (*r) r->SetEnabled(visible);
  if (!animator) return;
  animator->SetEnabled(visible);
  // The culling mode follows the same decision as the enabled flag, so a footballer kept visible
  // off camera goes on animating.
  animator->cullingMode =
      visible ? platform::Animator::CullingMode::AlwaysAnimate : platform::Animator::CullingMode::CullCompletely;
}

void BasePlayer::ShowKitItems(bool d3) {
  for (PItem item : {PItem::Socks, PItem::HalfGloves, PItem::Armband, PItem::WristbandL, PItem::WristbandR})
    VisibleItem(item, d3);
  // Gloves need both the 3D view and a goalkeeper, so this call also hides them on outfield
  // players.
  VisibleItem(PItem::GkGloves, d3 && isGoalkeeper());
}

void BasePlayer::ApplyGameSettings(const GameSettings& settings) {
  if (animator) animator->SetInteger(AnimParam::TurnDir, 0);
  bool d3 = settings.viewMode == ViewMode::D3;
  SetActive(headRenderer, d3);
  SetActive(bodyRenderer, d3);
  SetActive(bodyRenderer2D, !d3);
  if (PlayerLoader::current && PlayerLoader::current->lodActive) {
    // In 3D the bodies are all switched on here, and the next UpdateLod narrows them to one.
    SetActive(body2Renderer, d3);
    SetActive(body3Renderer, d3);
  }
  // The shadow object stands in when the settings have no active shadow.
  SetActive(shadowRenderer, !settings.isShadowActive());
  ShowKitItems(d3);
  if (platform::Transform* shadow = shadowRenderer.transform()) {
    shadow->SetLocalScale(d3 ? Vector3(1) : kFlatShadowScale);
    platform::Transform* flat = bodyRenderer2D.transform();
    // In the top-down view the shadow sits at the flat body's local position; in 3D, or without a
    // flat body, it returns to the origin of its parent.
    shadow->SetLocalPosition(!d3 && flat ? flat->localPosition() : Vector3(0));
  }
}
