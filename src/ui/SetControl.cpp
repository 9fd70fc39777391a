/*
 * Keeps a list of values and an index into it, where -1 means no selection, and mirrors that index
 * in the dots and the text. Defining items replaces the list, rebuilds the dots and drops the
 * selection. The buttons, SelectItem and the start index all go through SetSelectedIndex, which
 * checks the range and notifies. OnCreate must find the child objects before it defines the
 * authored items, and OnStart selects only after that.
 */
#include "ui/SetControl.h"

#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Weak.h"
#include "ui/UI.h"

using namespace platform;

void SetControl::Read(const ContentReader& r) {
  r.Get("activeColor", activeColor);
  r.Get("passivecolor", passivecolor);
  r.Get("startIndex", startIndex);
  r.Get("items", items);
  std::vector<std::string> iconPaths;
  r.Get("icons", iconPaths);
  for (const std::string& path : iconPaths) icons.push_back(Sprite::LoadContent(path));
}

void SetControl::OnCreate() {
  Initialize();
  ResetSelection();
  _text = UI::FindText(this, "value");
  _dotTemplate = UI::FindImage(this, "value/sel");
  // The template itself stays hidden; MakeDots activates each copy it makes.
  if (_dotTemplate) _dotTemplate->object().SetActive(false);
  // The listeners hold the selector weakly, so a click after it is gone does nothing.
  Weak<SetControl> self(this);
  if (Button* back = UI::FindButton(this, "btn_back"))
    back->onClick.AddListener([self] {
      if (self) self->Back_Click();
    });
  if (Button* next = UI::FindButton(this, "btn_next"))
    next->onClick.AddListener([self] {
      if (self) self->Next_Click();
    });
  if (!items.empty()) DefineItems(items);
}

void SetControl::OnStart() {
  // Testing the range here lets the default of -1 mean no selection, without the warning
  // SetSelectedIndex would log.
  if (startIndex >= 0 && startIndex < static_cast<int>(_objects.size())) SetSelectedIndex(startIndex, true);
}

UIItem SetControl::value() const {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(_objects.size())) return {};
  return _objects[static_cast<size_t>(selectedIndex)];
}

std::shared_ptr<Sprite> SetControl::valueIcon() const {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(icons.size())) return nullptr;
  return icons[static_cast<size_t>(selectedIndex)];
}

void SetControl::DefineItems(int count) {
  std::vector<UIItem> values;
  for (int i = 0; i < count; ++i) values.emplace_back(i);
  DefineItems(std::move(values));
}

void SetControl::DefineItems(std::vector<UIItem> values) {
  _objects = std::move(values);
  MakeDots();
}

Image* SetControl::Dot(int index) const {
  return index >= 0 && index < static_cast<int>(dots.size()) ? dots[static_cast<size_t>(index)] : nullptr;
}

void SetControl::MakeDots() {
  for (Image* dot : dots) Engine::current->Destroy(dot->object());
  dots.clear();
  // The old index may not fit the new list, so it is dropped even when there is no template to
  // make dots from.
  selectedIndex = -1;
  if (!_dotTemplate) return;
  auto* templateRect = _dotTemplate->GetComponent<RectTransform>();
  float spacing = kDotSpacing * (templateRect ? templateRect->rect().width : 0);
  float n = static_cast<float>(_objects.size());
  for (size_t i = 0; i < _objects.size(); ++i) {
    SceneObject* copy = Engine::current->Instantiate(_dotTemplate->object(), _dotTemplate->transform().parent());
    Image* dot = copy ? copy->GetComponent<Image>() : nullptr;
    if (!dot) continue;
    dot->SetEnabled(true);
    dot->color = passivecolor;
    copy->SetActive(true);
    auto& rt = RectTransform::Of(*copy);
    // Centres the row of dots on zero: three values and a template 20 wide give a spacing of 30
    // and places at -30, 0 and 30.
    rt.SetAnchoredPosition({spacing * (static_cast<float>(i) - (n - 1) / 2), rt.anchoredPosition().y});
    dots.push_back(dot);
  }
}

void SetControl::SetSelectedIndex(int index, bool notify) {
  if (index < 0 || index >= static_cast<int>(_objects.size())) {
    Log::Warning("selector " + name() + " has no value " + std::to_string(index));
    return;
  }
  if (Image* old = Dot(selectedIndex)) old->color = passivecolor;
  // Selecting the same value again refreshes its dot and text but does not notify.
  bool changed = index != selectedIndex;
  selectedIndex = index;
  if (Image* dot = Dot(index)) dot->color = activeColor;
  if (_text) _text->text = valueText();
  if (changed && notify && onValueChanged) onValueChanged(this);
}

void SetControl::SelectItem(const UIItem& item, bool notify) {
  // The first equal value wins; without a match the selection stays as it is.
  for (size_t i = 0; i < _objects.size(); ++i)
    if (_objects[i] == item) {
      SetSelectedIndex(static_cast<int>(i), notify);
      return;
    }
}

void SetControl::ResetSelection() {
  if (Image* dot = Dot(selectedIndex)) dot->color = passivecolor;
  selectedIndex = -1;
}

void SetControl::ButtonsActive(bool value) {
  for (const char* child : {"btn_back", "btn_next"})
    if (Transform* t = UI::FindChild(this, child)) t->object().SetActive(value);
}

void SetControl::Step(int step) {
  // Without values there is nothing to step to (and no icon to read).
  if (_objects.empty()) return;
  int n = static_cast<int>(_objects.size());
  int from = selectedIndex;
  // With no selection, a step forward lands on the first value and a step back on the last: of
  // four values, -1 + 1 = 0 and 4 - 1 = 3.
  if (from < 0) from = step > 0 ? -1 : n;
  // The remainder of a negative number is negative in C++, hence the added n: from 0 back among
  // four values, -1 becomes 3.
  SetSelectedIndex(((from + step) % n + n) % n, true);
  UI::PlaySound(SoundType::SetClick);
  // Runs after onValueChanged, and also when the step came back to the same value, as in a list of
  // one.
  if (onClick) onClick();
}

void SetControl::Back_Click() { Step(-1); }
void SetControl::Next_Click() { Step(1); }
