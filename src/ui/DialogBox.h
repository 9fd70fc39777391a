#pragma once
#include <functional>
#include <string>

#include "ui/DialogButton.h"
#include "ui/UIMenu.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

// The game's one modal message window: a text, one or two buttons and a callback that gets the
// answer. Every shown dialog is answered exactly once: pressing a button answers it, and a
// dialog shown over one still waiting answers the waiting one "no" first.
class DialogBox : public UIMenu {
 public:
  using Callback = std::function<void(bool)>;
  static DialogBox* current;
  static void Reset() { current = nullptr; }

  // Where the OK button's image sits with one button and beside Cancel.
  static constexpr platform::Vector2 kOkAlone{0, 5};
  static constexpr platform::Vector2 kOkBesideCancel{75, 5};

  static void Show(const std::string& text, DialogButton buttons, Callback callback);
  static bool isShowing();
  // Whether the dialog is up or was answered by a key this frame: other key handlers keep off.
  static bool isTakingKeys();

  void Ok_Click();
  void Cancel_Click();

  bool isWaiting() const { return static_cast<bool>(_callback); }
  platform::Button* okButton() const { return _btnOk; }
  platform::Button* cancelButton() const { return _btnCancel; }
  platform::Text* textField() const { return _text; }

  void OnCreate() override;
  void OnDestroy() override;
  // Desktop: Return presses OK, Escape presses Cancel (OK when it stands alone).
  void OnFrame() override;

 private:
  // Closes the dialog, then hands the answer to the callback taken out of it.
  void Answer(bool answer);
  void SetButtons(DialogButton buttons);

  platform::Text* _text = nullptr;
  platform::Button* _btnOk = nullptr;
  platform::Button* _btnCancel = nullptr;
  Callback _callback;
  long _keyFrame = -1;  // the frame a key last answered in
};
