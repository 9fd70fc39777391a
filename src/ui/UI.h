/*
 * Declares static helpers that other interface code calls without holding a UI object. Those that
 * find a child by path accept a null parent or a missing child and then do nothing or return null,
 * while the setters that take a RectTransform or Graphic directly need a real one. Sounds and
 * routines also need the live object in current. Fade and Motion return a handle, 0 when nothing
 * started, which StopAction accepts either way.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/util/UIValue.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Weak.h"
#include "ui/SoundType.h"

namespace platform {
// Named here just for pointers, shared_ptr members and declarations; code that uses the members of
// one of these types includes its header itself.
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class Graphic;
class Image;
class InputField;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace platform

// The interface's toolbox: fills children found by path, sets layout values, plays the click
// sounds and runs fades and slides. Its one object lives from start-up to the end, so its
// routines go on across scene changes.
class UI : public platform::Component {
 public:
  // Null until OnCreate has run and again after OnDestroy, so test it before use.
  static UI* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }
  static constexpr char newLine = '\n';

  std::shared_ptr<platform::AudioClip> acMenuClick, acSetClick, acSelClick;
  // Looked up on the same object in OnCreate; null when it has no AudioSource, and then PlaySound
  // stays silent.
  platform::AudioSource* audio = nullptr;
  platform::Color tabBtnColor, tabBtnFontColor, tabActiveBtnColor, tabActiveBtnFontColor;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

  // Lookups below parent by a path of child names ("window/text"); nullptr when missing.
  static platform::Transform* FindChild(const platform::Component* parent, const std::string& childPath);
  static platform::Transform* FindChild(platform::Transform* parent, const std::string& childPath);
  template <class T>
  static T* Find(const platform::Component* parent, const std::string& childPath) {
    // The lookup has two steps that both may fail, so null means either no such child or no T on
    // it; callers can't tell which.
    platform::Transform* t = FindChild(parent, childPath);
    return t ? t->object().GetComponent<T>() : nullptr;
  }
  static platform::RectTransform* FindRect(const platform::Component* parent, const std::string& childPath);
  static platform::Graphic* FindGraphic(const platform::Component* parent, const std::string& childPath);
  static platform::Image* FindImage(const platform::Component* parent, const std::string& childPath);
  static platform::RawImage* FindRawImage(const platform::Component* parent, const std::string& childPath);
  static platform::Text* FindText(const platform::Component* parent, const std::string& childPath);
  static platform::Button* FindButton(const platform::Component* parent, const std::string& childPath);
  static platform::InputField* FindInput(const platform::Component* parent, const std::string& childPath);
  static platform::Toggle* FindToggle(const platform::Component* parent, const std::string& childPath);
  static platform::Slider* FindSlider(const platform::Component* parent, const std::string& childPath);

  static void SetValue(const platform::Component* parent, const std::string& childPath, const UIValue& value);
  static void SetValue(platform::Transform* parent, const std::string& childPath, const UIValue& value);

  // Each of these setters changes one axis and writes the other back as read, so a horizontal one
  // leaves the vertical layout alone.
  static void SetPosX(platform::RectTransform* rt, float x);
  static void SetPosY(platform::RectTransform* rt, float y);
  static void SetWidth(platform::RectTransform* rt, float width);
  static void SetHeight(platform::RectTransform* rt, float height);
  static void SetLeft(platform::RectTransform* rt, float left);
  static void SetRight(platform::RectTransform* rt, float right);
  static void SetTop(platform::RectTransform* rt, float top);
  static void SetBottom(platform::RectTransform* rt, float bottom);

  static void SetAlpha(platform::Graphic* graphic, float a);
  static void SetFillAmount(const platform::Component* parent, const std::string& path, float value);
  static void SetOutline(platform::Component* c, float effectDistance, platform::Color effectColor);

  // Turns about the z axis, so the z part of a direction is kept and only x and y change.
  static platform::Vector3 RotateDirection(platform::Vector3 direction, float angle);
  static platform::Vector3 RotatePoint(platform::Vector3 point, platform::Vector3 center, float angle);

  static void PlaySound(const std::shared_ptr<platform::AudioClip>& sound);
  static void PlaySound(SoundType type);

  static platform::RoutineHandle Fade(platform::Component* obj, float speed);
  // moveSpeed is in units a second; callback runs once the rect stands exactly on moveTarget.
  static platform::RoutineHandle Motion(platform::Component* obj, platform::Vector2 moveTarget, float moveSpeed,
                                        std::function<void()> callback = {});
  static platform::RoutineHandle Motion(platform::Component* obj, platform::Vector2 startPos,
                                        platform::Vector2 moveTarget, float moveSpeed,
                                        std::function<void()> callback = {});
  static void StopAction(platform::RoutineHandle routine);

 private:
  // Both routines take a weak pointer because they live on the UI object and may outlast the
  // target they change.
  platform::Routine DoFade(platform::Weak<platform::CanvasGroup> group, float speed);
  platform::Routine DoMotion(platform::Weak<platform::RectTransform> rt, platform::Vector2 moveTarget, float moveSpeed,
                             std::function<void()> callback);
};
