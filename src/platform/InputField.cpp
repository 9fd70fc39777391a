/*
 * Runs a focused text entry frame by frame. A click focuses the field and saves its text; OnFrame
 * then checks in turn for a lost focus, Escape, Backspace and typed text, and moves the caret
 * last. Typed, assigned and loaded text all pass through Accepts one UTF-8 character at a time, so
 * the stored text keeps the content type and limit in force at that moment. Edits that end with an
 * event go through EndEdit, while disabling the field uses StopEditing alone.
 */
#include "platform/InputField.h"

#include <cmath>
#include <vector>

#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/ScreenKeyboard.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace platform {

namespace {
// The UTF-8 characters of s; stray and cut-off bytes are dropped.
std::vector<std::string_view> Characters(std::string_view s) {
  // The views point into s, so they are valid only while its buffer is.
  std::vector<std::string_view> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and 0 marks a byte that cannot start a character. For "é" (C3
    // A9), 0xC3 >> 5 is 0x6, so n is 2, and 0xA9 >> 6 is 0x2, a valid continuation.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool whole = n > 0 && i + n <= s.size();
    for (size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(s[i + k]) >> 6) == 0x2;
    if (!whole) {
      ++i;
      continue;
    }
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

bool InputField::Accepts(std::string_view ch, const std::string& before, size_t count) const {
  // The limit counts characters, not bytes: "é" uses one place.
  if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) return false;
  char c = ch[0];
  // Control characters are refused for every content type, so a line break in assigned text is
  // dropped.
  if (ch.size() == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)) return false;
  bool single = ch.size() == 1;
  switch (contentType) {
    case ContentType::Standard: return true;
    // A minus sign fits only at the start, and may stand alone, so the text is not always a
    // complete number.
    case ContentType::IntegerNumber: return single && (IsDigit(c) || (c == '-' && before.empty()));
    case ContentType::DecimalNumber:
      return single && (IsDigit(c) || (c == '-' && before.empty()) ||
                        (c == '.' && before.find('.') == std::string::npos));
    case ContentType::Alphanumeric: return single && (IsDigit(c) || IsLetter(c));
  }
  return false;
}

std::string InputField::Filter(std::string_view text) const {
  std::string out;
  size_t count = 0;
  // Each character is judged against what was kept so far: as a DecimalNumber, "1.2.3" becomes
  // "1.23".
  for (std::string_view ch : Characters(text))
    if (Accepts(ch, out, count)) {
      out += ch;
      ++count;
    }
  return out;
}

void InputField::Set(const std::string& text, bool notify) {
  std::string filtered = Filter(text);
  // Text that filters to the current value raises no event.
  if (filtered == _text) return;
  _text = std::move(filtered);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(object(), _text);
}

// Adds what was typed; a backspace or line break in the typed text acts as its key.
bool InputField::Type(std::string_view typed, bool& submit) {
  bool changed = false;
  size_t count = Characters(_text).size();
  for (std::string_view ch : Characters(typed)) {
    if (ch == "\b") {
      if (!RemoveLast()) continue;
      // Keeps the count in step, so with a limit of 2 typing "ab", a backspace and "c" gives "ac".
      --count;
      changed = true;
    } else if (ch == "\n" || ch == "\r") {
      submit = true;
      // Whatever was typed after the line break is discarded.
      break;
    } else if (Accepts(ch, _text, count)) {
      _text += ch;
      ++count;
      changed = true;
    }
  }
  return changed;
}

bool InputField::RemoveLast() {
  if (_text.empty()) return false;
  // Steps back over continuation bytes to the lead byte: for "aé" (61 C3 A9) end goes from 2 to 1,
  // and the erase leaves "a".
  size_t end = _text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(_text[end]) >> 6) == 0x2) --end;
  _text.erase(end);
  return true;
}

void InputField::ActivateInputField() {
  // A click while already focused must not replace the text that Escape restores.
  if (_focused || !isActiveAndEnabled() || !IsInteractable()) return;
  _focused = true;
  _originalText = _text;
  _blinkStart = Time::unscaledTime();
  ScreenKeyboard::SetOpen(true);
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (_focused) EndEdit(false);
}

void InputField::EndEdit(bool cancel) {
  // Focus is cleared before any handler runs, so a handler that calls DeactivateInputField does
  // not end the edit a second time.
  StopEditing();
  if (cancel) Set(_originalText, true);
  onEndEdit.Invoke(object(), _text);
}

void InputField::StopEditing() {
  _focused = false;
  ScreenKeyboard::SetOpen(false);
  UpdateCaret();
}

bool InputField::PressBeganElsewhere() const {
  // OnPointerDown stamped this frame, so the press was on the field itself. This needs pointer
  // events to be delivered before OnFrame; otherwise a press on the focused field would end its
  // edit.
  if (_downFrame == Time::frameCount()) return false;
  if (Input::GetMouseButtonDown(0)) return true;
  for (const Touch& t : Input::touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

void InputField::OnPointerDown(const PointerEventData& d) {
  Widget::OnPointerDown(d);
  _downFrame = Time::frameCount();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnFrame() {
  Widget::OnFrame();
  if (!_focused) return;
  if (!IsInteractable() || PressBeganElsewhere()) {
    EndEdit(false);
    return;
  }
  // Checked before typed text is read, so input from the same frame is not added to a cancelled
  // edit.
  if (Input::GetKeyDown(KeyCode::Escape)) {
    EndEdit(true);
    return;
  }
  bool submit = Input::GetKeyDown(KeyCode::Return);
  bool changed = Input::GetKeyDown(KeyCode::Backspace) && RemoveLast();
  // Type stands left of the || so that it runs even when Backspace already changed the text.
  changed = Type(Input::inputString(), submit) || changed;
  if (changed) {
    // Restarts the blink so the caret shows right after a change.
    _blinkStart = Time::unscaledTime();
    UpdateLabel();
    onValueChanged.Invoke(object(), _text);
  }
  // An onValueChanged handler may have ended the edit already; without the second check onEndEdit
  // would be raised twice.
  if (submit && _focused) {
    EndEdit(false);
    return;
  }
  UpdateCaret();
}

void InputField::UpdateLabel() {
  if (textComponent) textComponent->text = _text;
  if (placeholder) placeholder->SetEnabled(_text.empty());
}

Image& InputField::MakeCaret() {
  // As a child of the text component, the caret is placed in that component's rectangle.
  SceneObject& o = Engine::current->CreateObject("caret", &textComponent->transform());
  RectTransform& rt = o.AddComponent<RectTransform>();
  // Both anchors sit at the parent's middle, which is why PlaceCaret subtracts the rectangle's
  // centre.
  rt.SetAnchorMin(Vector2(0.5f));
  rt.SetAnchorMax(Vector2(0.5f));
  Image& image = o.AddComponent<Image>();
  image.raycastTarget = false;
  _caret = &image;
  return image;
}

void InputField::UpdateCaret() {
  Image* caret = _caret.get();
  if (!_focused || !textComponent) {
    if (caret) caret->SetEnabled(false);
    return;
  }
  if (!caret) {
    if (!Engine::current) return;
    caret = &MakeCaret();
  }
  double period = caretBlinkRate > 0 ? 1.0 / caretBlinkRate : 0;
  // Drawn for the first half of each period: a rate of 0.85 gives about 1.18 s, of which 0.59 s
  // visible. The period test comes first because fmod by 0 yields NaN and would hide the caret.
  caret->SetEnabled(period <= 0 || std::fmod(Time::unscaledTime() - _blinkStart, period) < period / 2);
  caret->color = textComponent->color;
  PlaceCaret(caret->rectTransform());
}

// After the last character, on the first line, where the text's alignment puts it.
void InputField::PlaceCaret(RectTransform& rt) {
  Canvas* canvas = textComponent->canvas();
  Vector2 size = textComponent->PreferredSize(canvas ? canvas->rootCanvas()->scaleFactor() : 1);
  float fontSize = static_cast<float>(textComponent->fontSize);
  // Caps the height near one line when the text measures taller: at font size 20, at most 26. Text
  // measuring 0 high uses the font size.
  float height = size.y > 0 ? std::min(size.y, fontSize * 1.3f) : fontSize;
  Rect r = textComponent->rectTransform().rect();
  // Alignment is read as a 3 by 3 grid, row by row from the top left: 5 is column 2, row 1, so
  // right and middle.
  int column = static_cast<int>(textComponent->alignment) % 3, row = static_cast<int>(textComponent->alignment) / 3;
  float x = column == 0 ? r.x + size.x : column == 1 ? r.center().x + size.x / 2 : r.xMax();
  float y = row == 0 ? r.yMax() - height / 2 : row == 1 ? r.center().y : r.y + height / 2;
  // Keeps the caret inside the rectangle; the inner max keeps the bounds in order when the
  // rectangle is narrower than the caret.
  x = Mathf::Clamp(x, r.x, std::max(r.x, r.xMax() - caretWidth));
  rt.SetSizeDelta({caretWidth, height});
  // x is the caret's left edge, hence the half width: with x 130, width 2 and centre 100 the
  // offset is 31.
  rt.SetAnchoredPosition(Vector2(x + caretWidth / 2, y) - r.center());
}

void InputField::Read(const ContentReader& r) {
  Widget::Read(r);
  r.Ref("textComponent", textComponent);
  r.Ref("placeholder", placeholder);
  r.Get("characterLimit", characterLimit);
  r.GetEnum("contentType", contentType, {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric"});
  r.Get("caretBlinkRate", caretBlinkRate);
  r.Get("caretWidth", caretWidth);
  std::string text = _text;
  r.Get("text", text);
  // Filtered only after the limit and content type are read, as it depends on both. No event is
  // raised, and OnCreate brings the label up to date.
  _text = Filter(text);
  onValueChanged.Read(r, "onValueChanged");
  onEndEdit.Read(r, "onEndEdit");
}

void InputField::OnCreate() {
  Widget::OnCreate();
  UpdateLabel();
}

// Hidden or torn down with its screen: the edit stops quietly and the text stays as typed, as
// handlers must not run on objects that are being destroyed.
void InputField::OnDisable() {
  Widget::OnDisable();
  if (_focused) StopEditing();
}

void InputField::OnDestroy() {
  // Leaves the caret and text component alone, and does nothing if OnDisable already stopped the
  // edit.
  if (_focused) ScreenKeyboard::SetOpen(false);
}

}  // namespace platform
