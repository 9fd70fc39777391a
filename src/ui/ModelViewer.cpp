/*
 * Renders a model through a dedicated camera into a texture made once at creation, and turns that
 * model by dragging. CreateModel switches the camera on and places the model, and DestroyModel
 * undoes both. Presses on the viewer or on its ring meet in StartDrag, which records one owning
 * pointer; OnFrame then follows that pointer until EndDrag. The model is held weakly, so the
 * per-frame methods check that it still exists.
 */
#include "ui/ModelViewer.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "footballers/ModelPlayer.h"
#include "footballers/PlayerLoader.h"
#include "footballers/input/InputManager.h"
#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/RenderTexture.h"
#include "platform/Time.h"
#include "ui/ModelRotatorHandler.h"
#include "ui/UI.h"

using namespace platform;

namespace {
// The render target's size limits, in pixels.
constexpr int kMinTarget = 16;
constexpr int kMaxTarget = 2048;

void SetLayerTree(SceneObject& o, int layer) {
  o.SetLayer(layer);
  for (const auto& child : o.children()) SetLayerTree(*child, layer);
}
}  // namespace

void ModelViewer::Read(const ContentReader& r) {
  r.Ref("modelCam", modelCam);
  r.Ref("rotatorHandler", rotatorHandler);
  r.Get("backgroundColor", backgroundColor);
  r.Get("rotate", rotate);
  r.Get("keepCamPosition", keepCamPosition);
  r.Get("fadeSpeed", fadeSpeed);
  r.Get("rotateSpeed", rotateSpeed);
  r.Get("initialRotation", initialRotation);
  r.Get("initialPosition", initialPosition);
}

void ModelViewer::OnCreate() {
  Initialize();
  Rect area = rectTransform ? rectTransform->rect() : Rect{0, 0, 256, 256};
  // Rounding and clamping keep the target usable for any layout: a width of 300.4 gives 300, 0
  // gives 16 and 3000 gives 2048.
  int w = std::clamp(static_cast<int>(std::lround(area.width)), kMinTarget, kMaxTarget);
  int h = std::clamp(static_cast<int>(std::lround(area.height)), kMinTarget, kMaxTarget);
  _texture = std::make_shared<RenderTexture>(w, h, true);
  _texture->filterMode = FilterMode::Bilinear;
  _texture->wrapMode = WrapMode::Clamp;
  if (auto* raw = GetComponent<RawImage>()) raw->texture = _texture;
  if (graphic) graphic->color = Color::White();
  if (modelCam) {
    modelCam->object().SetActive(false);
    // The camera's authored place relative to initialPosition is kept as a flat direction and
    // distance. An offset of (3, 1, 4) gives distance 5 and direction (0.6, 0, 0.8). A camera
    // straight above gets a zero direction, which avoids dividing by zero.
    Vector3 offset = modelCam->transform().position() - initialPosition;
    Vector3 ground(offset.x, 0, offset.z);
    _camDistance = glm::length(ground);
    _camDirection = _camDistance > 1e-5f ? ground / _camDistance : Vector3(0);
  }
  if (rotatorHandler) rotatorHandler->modelViewer = this;
  SetVisibility(false);
}

void ModelViewer::CreateModel(const std::string& anim, bool showBall, bool playEyelid) {
  // A model still shown would otherwise stay in the scene for good, out of everyone's reach.
  if (_model) DestroyModel();
  SetVisibility(true);
  if (modelCam) {
    modelCam->backgroundColor = backgroundColor;
    modelCam->targetTexture = _texture;
    modelCam->object().SetActive(true);
  }
  ModelPlayer* m = PlayerLoader::CreateModel();
  if (!m) return;
  SetLayerTree(m->object(), PlayerLoader::modelLayer);
  m->ShowBall(showBall);
  m->PlayAnim(anim);
  m->playEyelid = playEyelid;
  m->transform().SetPositionAndRotation(initialPosition, Rotations::AngleAxis(initialRotation, {0, 1, 0}));
  _model = m;
}

void ModelViewer::DestroyModel() {
  // Dropping the pointer here keeps a drag begun on this model from turning the next one.
  _pointerId = kNoPointer;
  SetVisibility(false);
  if (modelCam) modelCam->object().SetActive(false);
  if (ModelPlayer* m = _model.get()) Engine::current->Destroy(m->object());
  _model = nullptr;
}

void ModelViewer::FadeEffect() { UI::Fade(this, fadeSpeed); }

void ModelViewer::StartDrag(int pointerId, Vector2 at) {
  // A press while another finger still turns the model is ignored.
  if (_pointerId != kNoPointer && _pointerId != PointerDispatcher::kMouseId) {
    Touch held;
    // A finger that is no longer found has lost its claim even if its release never arrived, so
    // the new press takes over.
    if (InputManager::GetTouch(_pointerId, held)) return;
  }
  _pointerId = pointerId;
  _lastPointer = at;
}

void ModelViewer::EndDrag(int pointerId) {
  // Only the owning pointer ends the drag; another finger lifting changes nothing.
  if (pointerId == _pointerId) _pointerId = kNoPointer;
}

void ModelViewer::OnPointerDown(const PointerEventData& d) { StartDrag(d.pointerId, d.position); }
void ModelViewer::OnPointerUp(const PointerEventData& d) { EndDrag(d.pointerId); }

void ModelViewer::OnFrame() {
  ModelPlayer* m = _model.get();
  if (!rotate || _pointerId == kNoPointer || !m) return;
  Vector2 at = Input::mousePosition();
  if (App::isMobile() && _pointerId != PointerDispatcher::kMouseId) {
    Touch touch;
    if (!InputManager::GetTouch(_pointerId, touch)) return;
    at = touch.position;
  }
  // Moving 10 pixels left in a 0.02 s frame at speed 20 gives 10 * 0.02 * 20 = 4 degrees for the
  // model and -4 for the ring.
  float angle = (_lastPointer.x - at.x) * Time::deltaTime() * rotateSpeed;
  m->transform().Rotate({0, 1, 0}, angle, Transform::Space::World);
  if (rotatorHandler && rotatorHandler->isDown) rotatorHandler->transform().Rotate({0, 0, 1}, -angle);
  _lastPointer = at;
}

void ModelViewer::OnAfterAnimation() {
  ModelPlayer* m = _model.get();
  if (!keepCamPosition || !m || !modelCam) return;
  Vector3 at = m->transform().position();
  Vector3 cam = modelCam->transform().position();
  // With the offset above and the model at (1, 0, 2), the camera goes to x 4, z 6 and keeps its
  // own height, so vertical movement of the model does not shift it.
  Vector3 place = Vector3(at.x, 0, at.z) + _camDirection * _camDistance;
  modelCam->transform().SetPosition({place.x, cam.y, place.z});
}
