/*
 * Reads the click sounds and tab colours from content, finds scene children by path and writes
 * values to them, and moves or fades objects over several frames. Lookups and layout setters work
 * on their arguments alone. Sounds and routines go through the one live object in current, which
 * OnCreate sets and OnDestroy clears; without it no sound plays and no routine starts. Fade and
 * Motion check their target and start DoFade or DoMotion on that object, and the returned handle
 * goes to StopAction.
 */
#include "ui/UI.h"

#include <algorithm>

#include "app/App.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Outline.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/Toggle.h"

using namespace platform;

UI* UI::current = nullptr;

namespace {
std::shared_ptr<AudioClip> ReadClip(const ContentReader& r, const char* key) {
  std::string path;
  r.Get(key, path);
  return path.empty() ? nullptr : AudioClip::Load(path);
}
}  // namespace

void UI::Read(const ContentReader& r) {
  acMenuClick = ReadClip(r, "acMenuClick");
  acSetClick = ReadClip(r, "acSetClick");
  acSelClick = ReadClip(r, "acSelClick");
  r.Get("tabBtnColor", tabBtnColor);
  r.Get("tabBtnFontColor", tabBtnFontColor);
  r.Get("tabActiveBtnColor", tabActiveBtnColor);
  r.Get("tabActiveBtnFontColor", tabActiveBtnFontColor);
}

void UI::OnCreate() {
  current = this;
  Engine::current->KeepAcrossLoads(object());
  audio = GetComponent<AudioSource>();
}

void UI::OnDestroy() {
  // The test keeps an older object that is destroyed late from clearing a newer one's pointer.
  if (current == this) current = nullptr;
}

Transform* UI::FindChild(Transform* parent, const std::string& childPath) {
  return parent ? parent->Find(childPath) : nullptr;
}

Transform* UI::FindChild(const Component* parent, const std::string& childPath) {
  return parent ? FindChild(&parent->transform(), childPath) : nullptr;
}

RectTransform* UI::FindRect(const Component* p, const std::string& path) { return Find<RectTransform>(p, path); }
Graphic* UI::FindGraphic(const Component* p, const std::string& path) { return Find<Graphic>(p, path); }
Image* UI::FindImage(const Component* p, const std::string& path) { return Find<Image>(p, path); }
RawImage* UI::FindRawImage(const Component* p, const std::string& path) { return Find<RawImage>(p, path); }
Text* UI::FindText(const Component* p, const std::string& path) { return Find<Text>(p, path); }
Button* UI::FindButton(const Component* p, const std::string& path) { return Find<Button>(p, path); }
InputField* UI::FindInput(const Component* p, const std::string& path) { return Find<InputField>(p, path); }
Toggle* UI::FindToggle(const Component* p, const std::string& path) { return Find<Toggle>(p, path); }
Slider* UI::FindSlider(const Component* p, const std::string& path) { return Find<Slider>(p, path); }

void UI::SetValue(const Component* parent, const std::string& childPath, const UIValue& value) {
  SetValue(parent ? &parent->transform() : nullptr, childPath, value);
}

void UI::SetValue(Transform* parent, const std::string& childPath, const UIValue& value) {
  Transform* child = FindChild(parent, childPath);
  // An empty value means leave as is, so a caller can pass one without wiping what the child
  // shows.
  if (!child || value.empty()) return;
  SceneObject& o = child->object();
  const auto& v = value.value();
  // The type held by the value picks the component to write; a child that lacks that component
  // stays unchanged. A bool is the exception: it switches the whole object and, where there is a
  // Graphic, that too.
  if (auto* flag = std::get_if<bool>(&v)) {
    o.SetActive(*flag);
    if (Graphic* g = o.GetComponent<Graphic>()) g->SetEnabled(*flag);
  } else if (auto* color = std::get_if<Color>(&v)) {
    if (Graphic* g = o.GetComponent<Graphic>()) g->color = *color;
  } else if (auto* sprite = std::get_if<std::shared_ptr<Sprite>>(&v)) {
    if (Image* i = o.GetComponent<Image>()) i->sprite = *sprite;
  } else if (auto* texture = std::get_if<std::shared_ptr<Texture>>(&v)) {
    if (RawImage* ri = o.GetComponent<RawImage>()) ri->texture = *texture;
  } else if (auto* text = std::get_if<std::string>(&v)) {
    if (Text* t = o.GetComponent<Text>()) t->text = *text;
  }
}

void UI::SetPosX(RectTransform* rt, float x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); }
void UI::SetPosY(RectTransform* rt, float y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }
void UI::SetWidth(RectTransform* rt, float width) { rt->SetSizeDelta({width, rt->sizeDelta().y}); }
void UI::SetHeight(RectTransform* rt, float height) { rt->SetSizeDelta({rt->sizeDelta().x, height}); }
void UI::SetLeft(RectTransform* rt, float left) { rt->SetOffsetMin({left, rt->offsetMin().y}); }
// The margin is stored negated, so right = 10 gives an offsetMax.x of -10; SetTop does the same on
// y.
void UI::SetRight(RectTransform* rt, float right) { rt->SetOffsetMax({-right, rt->offsetMax().y}); }
void UI::SetTop(RectTransform* rt, float top) { rt->SetOffsetMax({rt->offsetMax().x, -top}); }
void UI::SetBottom(RectTransform* rt, float bottom) { rt->SetOffsetMin({rt->offsetMin().x, bottom}); }

void UI::SetAlpha(Graphic* graphic, float a) { graphic->color = graphic->color.WithAlpha(a); }

void UI::SetFillAmount(const Component* parent, const std::string& path, float value) {
  if (Image* i = FindImage(parent, path)) i->fillAmount = value;
}

void UI::SetOutline(Component* c, float effectDistance, Color effectColor) {
  Outline* o = c ? c->GetComponent<Outline>() : nullptr;
  if (!o) return;
  o->effectColor = effectColor;
  o->effectDistance = {effectDistance, -effectDistance};
}

Vector3 UI::RotateDirection(Vector3 direction, float angle) {
  return Rotations::AngleAxis(angle, {0, 0, 1}) * direction;
}

Vector3 UI::RotatePoint(Vector3 point, Vector3 center, float angle) {
  Vector3 offset = point - center;
  float length = glm::length(offset);
  // A point on the center has no direction, and dividing by its zero length would give NaN; the
  // zero vector makes the result the center itself.
  Vector3 dir = length > 1e-5f ? offset / length : Vector3(0);
  return center + length * RotateDirection(dir, angle);
}

void UI::PlaySound(const std::shared_ptr<AudioClip>& sound) {
  if (!current || !current->audio) return;
  // One source plays them all, so a new sound takes the place of the clip before it.
  current->audio->SetClip(sound);
  current->audio->SetLoop(false);
  current->audio->Play();
}

void UI::PlaySound(SoundType type) {
  if (!current) return;
  switch (type) {
    case SoundType::MenuClick: PlaySound(current->acMenuClick); break;
    case SoundType::SetClick: PlaySound(current->acSetClick); break;
    case SoundType::SelClick: PlaySound(current->acSelClick); break;
  }
}

RoutineHandle UI::Fade(Component* obj, float speed) {
  CanvasGroup* group = obj ? obj->GetComponent<CanvasGroup>() : nullptr;
  if (!current || !group) return 0;
  // Cleared here and not in the routine, so the group is transparent from the call on, whenever
  // the routine first runs.
  group->alpha = 0;
  return current->StartRoutine(current->DoFade(group, speed));
}

Routine UI::DoFade(Weak<CanvasGroup> group, float speed) {
  // The weak pointer is tested again after each frame, as the group may be destroyed in between.
  // Alpha grows by speed per second and min stops it at 1: at speed 2 the fade takes half a
  // second.
  while (group && group->alpha < 1) {
    group->alpha = std::min(1.0f, group->alpha + App::deltaTime() * speed);
    co_await NextFrame();
  }
}

RoutineHandle UI::Motion(Component* obj, Vector2 moveTarget, float moveSpeed, std::function<void()> callback) {
  RectTransform* rt = obj ? obj->GetComponent<RectTransform>() : nullptr;
  if (!current || !rt) return 0;
  return current->StartRoutine(current->DoMotion(rt, moveTarget, moveSpeed, std::move(callback)));
}

RoutineHandle UI::Motion(Component* obj, Vector2 startPos, Vector2 moveTarget, float moveSpeed,
                         std::function<void()> callback) {
  // The rect jumps to startPos at once, before the slide measures its distance, which sets the
  // length of the slow stretch.
  if (RectTransform* rt = obj ? obj->GetComponent<RectTransform>() : nullptr) rt->SetAnchoredPosition(startPos);
  return Motion(obj, moveTarget, moveSpeed, std::move(callback));
}

Routine UI::DoMotion(Weak<RectTransform> rt, Vector2 moveTarget, float moveSpeed, std::function<void()> callback) {
  float start = Vectors::Distance(rt->anchoredPosition(), moveTarget);
  // The last 30% of the way is the slow stretch: for 100 units it begins 30 before the target,
  // halves the step at 15 left and holds it at a tenth from 3 left on, so the slide does not fade
  // to a standstill.
  float slowDown = 0.3f * start;
  float remaining = start;
  // One full step of the first frame counts as arrived: at 100 units a second and 0.02 seconds
  // that is 2 units, and the rest is closed by the jump to moveTarget below.
  float lastStep = App::deltaTime() * moveSpeed;
  while (rt && remaining > lastStep) {
    float step = App::deltaTime() * moveSpeed;
    if (remaining < slowDown) step *= std::clamp(remaining / slowDown, 0.1f, 1.0f);
    Vector2 dir = Vectors::Normalized(moveTarget - rt->anchoredPosition());
    rt->SetAnchoredPosition(rt->anchoredPosition() + dir * step);
    remaining = Vectors::Distance(rt->anchoredPosition(), moveTarget);
    co_await NextFrame();
  }
  // A destroyed rect ends the slide without the callback, so callers can't count on it for
  // cleanup.
  if (!rt) co_return;
  rt->SetAnchoredPosition(moveTarget);
  if (callback) callback();
}

void UI::StopAction(RoutineHandle routine) {
  if (current && routine) current->StopRoutine(routine);
}
