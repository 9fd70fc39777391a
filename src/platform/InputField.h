#pragma once
#include <string>
#include <string_view>

#include "platform/ValueEvent.h"
#include "platform/Weak.h"
#include "platform/Widget.h"

namespace platform {

class Image;
class RectTransform;
class Text;

// A one-line text entry. A click focuses it (opening the phone's keyboard); while focused, typed
// characters are added at the end, Backspace removes the last one, Return ends the edit and
// Escape ends it with the text it had when focused; a press anywhere else also ends it, while
// hiding the field stops the edit without an end event. Typed characters that the content type
// does not allow, or beyond the character limit, are dropped. Its text component shows the text
// with a blinking caret after it; the placeholder graphic is drawn only while the text is empty.
class InputField : public Widget {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  int characterLimit = 0;  // characters; 0 for none
  ContentType contentType = ContentType::Standard;
  float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it drawn
  float caretWidth = 2;          // layout units
  ValueEvent<std::string> onValueChanged;
  ValueEvent<std::string> onEndEdit;

  const std::string& text() const { return _text; }
  // Set in code, the text is filtered as if typed.
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  // What the text would become: the allowed characters of text, up to the limit.
  std::string Filter(std::string_view text) const;

  bool isFocused() const { return _focused; }
  void ActivateInputField();
  // Ends the edit as Return does.
  void DeactivateInputField();
  // The caret's graphic while one was made (after the first focus).
  Image* caret() const { return _caret.get(); }

  unsigned pointerEvents() const override { return Widget::pointerEvents() | Click; }
  void OnPointerDown(const PointerEventData& d) override;
  void OnPointerClick(const PointerEventData& d) override;

  void Read(const ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Accepts(std::string_view character, const std::string& before, size_t count) const;
  void Set(const std::string& text, bool notify);
  bool Type(std::string_view typed, bool& submit);
  bool RemoveLast();
  void EndEdit(bool cancel);
  void StopEditing();
  bool PressBeganElsewhere() const;
  void UpdateLabel();
  void UpdateCaret();
  void PlaceCaret(RectTransform& rt);
  Image& MakeCaret();

  std::string _text, _originalText;
  bool _focused = false;
  long _downFrame = -1;
  double _blinkStart = 0;
  Weak<Image> _caret;
};

}  // namespace platform
