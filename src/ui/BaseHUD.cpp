/*
 * Caches the marker's image, text, outlines and canvas, then places and colours them on request.
 * Initialize has to run first, since the other instance methods work from the pointers it stores;
 * they test these for null, so a marker without a text or an outline still works. UpdateTransform
 * asks MarkerSpot for a world point, projects it through the active match camera and converts the
 * result to canvas units.
 */
#include "ui/BaseHUD.h"

#include "data/GameSettings.h"
#include "data/HUDColorInfo.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/camera/CameraController.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "ui/UserHUD.h"

using namespace platform;

namespace {
// Where the head stands when a body has no head bone.
constexpr float kBodyHeight = 1.8f;
// A spot behind the camera is put this far off the screen.
constexpr float kOffScreen = -10000;
}  // namespace

void BaseHUD::Initialize() {
  icon = GetComponent<Image>();
  iconOutline = GetComponent<Outline>();
  text = object().GetComponentInChildren<Text>(true);
  textOutline = text ? text->GetComponent<Outline>() : nullptr;
  _canvas = object().GetComponentInParent<Canvas>();
  ShowIcon(false);
  ShowText(false);
}

bool BaseHUD::isIconShown() const { return icon && icon->enabled(); }
bool BaseHUD::isTextShown() const { return text && text->enabled(); }

void BaseHUD::ShowIcon(bool show) {
  if (icon) icon->SetEnabled(show);
}

void BaseHUD::ShowText(bool show) {
  if (text) text->SetEnabled(show);
}

Vector3 BaseHUD::MarkerSpot(Player& player) {
  if (!Game::is3D()) {
    Transform* flat = player.bodyRenderer2D.transform();
    Vector3 body = flat ? flat->position() : player.position();
    return body + Vector3(0, 0, kFlatBodyOffset);
  }
  GameSystem* system = Game::system.get();
  float up = system && system->isShootoutModeActive() ? kShootoutHeadHeight : kHeadHeight;
  // A head bone at y = 1.7 puts the marker at 2.6 in play and at 2.2 in a shootout.
  Vector3 head = player.bones.head ? player.bones.head->position() : player.position() + Vector3(0, kBodyHeight, 0);
  return head + Vector3(0, up, 0);
}

void BaseHUD::UpdateTransform(Player& player) {
  CameraController* cam = Game::cam.get();
  Camera* view = cam ? cam->activeCam() : nullptr;
  auto* rt = GetComponent<RectTransform>();
  if (!view || !rt) return;
  Vector3 screen = view->WorldToScreenPoint(MarkerSpot(player));
  float scale = _canvas && _canvas->rootCanvas() ? _canvas->rootCanvas()->scaleFactor() : 1;
  if (scale <= 0) scale = 1;
  // Screen points are in pixels and anchored positions in canvas units, so x = 960 under a scale
  // of 2 becomes 480.
  Vector2 at = screen.z > 0 ? Vector2(screen.x, screen.y) / scale : Vector2(kOffScreen);
  rt->SetAnchoredPosition(at);
}

void BaseHUD::ApplyGameSettings(const GameSettings& settings) {
  // The user's marker is recognised by identity, so until UserHUD::current is set it gets the
  // rival's colours too.
  HUDColorInfo colors = this == UserHUD::current ? settings.GetUserHUDColor() : settings.GetRivalHUDColor();
  if (icon) icon->color = colors.iconColor;
  if (text) text->color = colors.textColor;
  if (iconOutline) iconOutline->effectColor = colors.iconOutlineColor;
  if (textOutline) textOutline->effectColor = colors.textOutlineColor;
}
