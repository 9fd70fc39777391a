/*
 * Runs the single dialog from request to answer. Show settles whatever is still waiting, opens the
 * menu, sets the buttons and stores the new callback. A button click or a key in OnFrame then goes
 * through Answer, which empties the callback slot, closes the window and only then calls out, so a
 * callback can open the next dialog itself.
 */
#include "ui/DialogBox.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/UI.h"

using namespace platform;

DialogBox* DialogBox::current = nullptr;

void DialogBox::OnCreate() {
  current = this;
  Initialize();
  UIMenu::Close();
  Engine::current->KeepAcrossLoads(object());
  _text = UI::FindText(this, "window/text");
  _btnOk = UI::FindButton(this, "window/btn_ok");
  _btnCancel = UI::FindButton(this, "window/btn_cancel");
  if (!_text || !_btnOk || !_btnCancel)
    Log::Warning("the dialog box lacks window/text, window/btn_ok or window/btn_cancel");
}

void DialogBox::OnDestroy() {
  if (current == this) current = nullptr;
}

bool DialogBox::isShowing() { return current && current->UIMenu::isShowing(); }

bool DialogBox::isTakingKeys() {
  // The frame check keeps this true after a key has closed the dialog, so the same press doesn't
  // also act on the screen beneath.
  return current && (current->UIMenu::isShowing() || current->_keyFrame == Time::frameCount());
}

void DialogBox::Show(const std::string& text, DialogButton buttons, Callback callback) {
  DialogBox* self = current;
  if (!self) {
    Log::Warning("no dialog box to ask: " + text);
    // With no dialog box the caller still gets an answer, a "no", and isn't left waiting.
    if (callback) callback(false);
    return;
  }
  // The dialog still waiting is answered "no" before this one takes its place; its callback
  // may itself ask again, so this repeats until nothing waits.
  while (self->_callback) std::exchange(self->_callback, {})(false);
  self->UIMenu::Show();
  self->SetButtons(buttons);
  if (self->_text) self->_text->text = text;
  self->_callback = std::move(callback);
}

void DialogBox::SetButtons(DialogButton buttons) {
  bool two = buttons != DialogButton::Ok;
  if (_btnOk) {
    _btnOk->object().SetActive(true);
    UI::SetValue(_btnOk, "text", buttons == DialogButton::YesNo ? "YES" : "OK");
    if (auto* rt = _btnOk->GetComponent<RectTransform>()) rt->SetAnchoredPosition(two ? kOkBesideCancel : kOkAlone);
  }
  if (_btnCancel) {
    _btnCancel->object().SetActive(two);
    if (two) UI::SetValue(_btnCancel, "text", buttons == DialogButton::YesNo ? "NO" : "CANCEL");
  }
}

void DialogBox::Answer(bool answer) {
  // Taken out first: a second tap, or a callback that asks again, finds nothing to answer.
  Callback callback = std::exchange(_callback, {});
  UIMenu::Close();
  if (callback) callback(answer);
}

void DialogBox::Ok_Click() { Answer(true); }
void DialogBox::Cancel_Click() { Answer(false); }

void DialogBox::OnFrame() {
  if (!UIMenu::isShowing()) return;
  bool cancelShown = _btnCancel && _btnCancel->object().activeSelf();
  bool ok = Input::GetKeyDown(KeyCode::Return), cancel = Input::GetKeyDown(KeyCode::Escape);
  if (!ok && !cancel) return;
  // Set before Answer, because the callback may run code that asks isTakingKeys.
  _keyFrame = Time::frameCount();
  // Return gives true even if both keys go down together; Escape gives false only while Cancel is
  // shown.
  Answer(ok || !cancelShown);
}
