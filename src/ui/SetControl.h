#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "ui/UIComponent.h"
#include "ui/UIItem.h"

namespace platform {
class Sprite;
class Text;
}  // namespace platform

// A Back/Next selector stepping through a list of values, with one dot per value under the
// shown value's text. A selector without values has nothing to step to.
class SetControl : public UIComponent {
 public:
  platform::Color activeColor = platform::Color::White();
  platform::Color passivecolor{1, 1, 1, 0.3f};
  int startIndex = -1;
  std::vector<std::string> items;
  std::vector<std::shared_ptr<platform::Sprite>> icons;
  std::function<void()> onClick;
  std::function<void(SetControl*)> onValueChanged;
  std::vector<platform::Image*> dots;
  int selectedIndex = -1;

  // Dots sit this many of their own widths apart.
  static constexpr float kDotSpacing = 1.5f;

  UIItem value() const;
  std::string valueText() const { return value().ToString(); }
  int valueInt() const { return value().ToInt(); }
  int valueIndex() const { return selectedIndex; }
  void SetValueIndex(int index) { SetSelectedIndex(index, true); }
  // The icon of the selected value; none without a selection or an icon for it.
  std::shared_ptr<platform::Sprite> valueIcon() const;
  const std::vector<UIItem>& values() const { return _objects; }

  void DefineItems(int count);
  void DefineItems(std::vector<UIItem> values);
  template <class T>
  void DefineItems(const std::vector<T>& values) {
    DefineItems(std::vector<UIItem>(values.begin(), values.end()));
  }
  void SetSelectedIndex(int index, bool notify);
  void SelectItem(const UIItem& item, bool notify);
  void ResetSelection();
  void ButtonsActive(bool value);
  void Back_Click();
  void Next_Click();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void MakeDots();
  void Step(int step);
  platform::Image* Dot(int index) const;

  platform::Text* _text = nullptr;
  platform::Image* _dotTemplate = nullptr;
  std::vector<UIItem> _objects;
};
