/*
 * Opens a single dialog through the static Show and answers it with simulated presses, then checks
 * its text, its buttons and the order of its answers. Callbacks append to the fixture's answers,
 * and the tests compare that whole list, so a doubled or missing answer shows up as well as a
 * wrong one. Show can be called while a question is still open, even from inside a callback, and
 * several tests rest on the order this gives.
 */
#include "ui/DialogBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "ui/UI.h"

using namespace platform;

namespace {

class DialogBoxTest : public InterfaceFixture {
 protected:
  DialogBoxTest() { dialog = Make<DialogBox>("DialogBox"); }
  DialogBox::Callback Note(const std::string& who) {
    // The name is captured by value because the callback runs long after the argument, often a
    // temporary made from a literal, is gone.
    return [this, who](bool yes) { answers.push_back(who + (yes ? " yes" : " no")); };
  }
  std::string Label(Button* b) { return UI::FindText(b, "text")->text; }
  // Two fingers tapping the same button together: both let go in one frame.
  void TwoFingerTap(const Component& c) {
    Vector2 p = Centre(c);
    Input::TouchEvent(1, p, true, false);
    Input::TouchEvent(2, p, true, false);
    engine.Frames(1);
    // Both releases are sent before the next frame runs, so the button meets them together. A
    // frame between them would test two separate taps instead.
    Input::TouchEvent(1, p, false, true);
    Input::TouchEvent(2, p, false, true);
    engine.Frames(2);
  }

  DialogBox* dialog = nullptr;
  std::vector<std::string> answers;
};

TEST_F(DialogBoxTest, StartsClosedAndShowsItsTextAndButtonSet) {
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(DialogBox::isShowing());
  struct Case {
    DialogButton set;
    // A null cancel stands for a set with a single button: the cancel button must then be
    // inactive, and its label is not compared.
    const char *ok, *cancel;
    Vector2 okPlace;
  };
  const Case cases[] = {{DialogButton::Ok, "OK", nullptr, {0, 5}},
                        {DialogButton::OkCancel, "OK", "CANCEL", {75, 5}},
                        {DialogButton::YesNo, "YES", "NO", {75, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ok + std::string(c.cancel ? c.cancel : ""));
    DialogBox::Show("Do you want to exit the Match?", c.set, {});
    EXPECT_TRUE(DialogBox::isShowing());
    EXPECT_EQ(dialog->textField()->text, "Do you want to exit the Match?");
    EXPECT_EQ(Label(dialog->okButton()), c.ok);
    EXPECT_EQ(dialog->cancelButton()->object().activeSelf(), c.cancel != nullptr);
    if (c.cancel) EXPECT_EQ(Label(dialog->cancelButton()), c.cancel);
    EXPECT_EQ(RectTransform::Of(dialog->okButton()->object()).anchoredPosition(), c.okPlace);
  }
  // It fades in at the screens' speed, 2.5 a second.
  EXPECT_FLOAT_EQ(dialog->canvasGroup->alpha, 0.25f);
}

TEST_F(DialogBoxTest, TheCallbackGetsThePressedAnswerOnceAfterTheDialogCloses) {
  struct Case {
    DialogButton set;
    bool pressOk;
    const char* answer;
  };
  const Case cases[] = {{DialogButton::YesNo, true, "q yes"},
                        {DialogButton::YesNo, false, "q no"},
                        {DialogButton::OkCancel, false, "q no"},
                        {DialogButton::Ok, true, "q yes"}};
  for (const Case& c : cases) {
    answers.clear();
    bool closedFirst = false;
    DialogBox::Show("Quit?", c.set, [&](bool yes) {
      // Read inside the callback, this proves that the dialog counts as closed before the answer
      // is delivered, not merely some frames later.
      closedFirst = !DialogBox::isShowing();
      answers.push_back(std::string("q") + (yes ? " yes" : " no"));
    });
    engine.Frames(5);
    Click(c.pressOk ? *dialog->okButton() : *dialog->cancelButton());
    engine.Frames(5);
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    EXPECT_TRUE(closedFirst);
    EXPECT_FALSE(DialogBox::isShowing());
  }
}

// A second tap that reaches the button in the same frame (two fingers, or a tap while the
// dialog still fades in) finds the answer already given.
TEST_F(DialogBoxTest, ASecondTapDuringTheFadeDoesNotAnswerAgain) {
  DialogBox::Show("Delete the career?", DialogButton::YesNo, Note("delete"));
  engine.Frames(1);
  EXPECT_LT(dialog->canvasGroup->alpha, 1);
  TwoFingerTap(*dialog->okButton());
  EXPECT_EQ(answers, std::vector<std::string>{"delete yes"});
  // Calling the handler directly skips the pointer, so the handler itself has to ignore a press
  // that comes after the answer.
  dialog->Cancel_Click();
  EXPECT_EQ(answers, std::vector<std::string>{"delete yes"});
}

// Every dialog is answered: one shown over another still waiting answers the first "no", also
// when that answer itself asks again.
TEST_F(DialogBoxTest, ADialogShownOverAnotherAnswersTheFirstNo) {
  DialogBox::Show("first", DialogButton::YesNo, Note("first"));
  // No frame runs between the two calls, so the first callback gets its "no" within this Show.
  DialogBox::Show("second", DialogButton::OkCancel, Note("second"));
  EXPECT_EQ(answers, std::vector<std::string>{"first no"});
  EXPECT_EQ(dialog->textField()->text, "second");
  engine.Frames(1);
  Click(*dialog->okButton());
  EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));

  answers.clear();
  DialogBox::Show("outer", DialogButton::YesNo, [&](bool yes) {
    answers.push_back(std::string("outer") + (yes ? " yes" : " no"));
    DialogBox::Show("asked from the answer", DialogButton::YesNo, Note("inner"));
  });
  // This call answers "outer" with no, and that callback opens "asked from the answer" while this
  // Show is still at work. The inner question is then answered no as well before "last" takes the
  // dialog, which gives "outer no", "inner no" and leaves "last" waiting.
  DialogBox::Show("last", DialogButton::YesNo, Note("last"));
  EXPECT_EQ(answers, (std::vector<std::string>{"outer no", "inner no"}));
  EXPECT_EQ(dialog->textField()->text, "last");
  engine.Frames(1);
  Click(*dialog->cancelButton());
  EXPECT_EQ(answers, (std::vector<std::string>{"outer no", "inner no", "last no"}));
}

TEST_F(DialogBoxTest, AnAnswerMayAskTheNextQuestion) {
  DialogBox::Show("Save?", DialogButton::YesNo, [&](bool) {
    DialogBox::Show("Saved!", DialogButton::Ok, Note("notice"));
  });
  engine.Frames(1);
  Click(*dialog->okButton());
  EXPECT_TRUE(DialogBox::isShowing());
  EXPECT_EQ(dialog->textField()->text, "Saved!");
  EXPECT_FALSE(dialog->cancelButton()->object().activeSelf());
  // The same button now answers the second question. The first callback records nothing, so the
  // list holds just "notice yes".
  Click(*dialog->okButton());
  EXPECT_EQ(answers, std::vector<std::string>{"notice yes"});
  EXPECT_FALSE(DialogBox::isShowing());

  // A plain notice has no callback: its button only closes it.
  DialogBox::Show("Loading error!\nnot found", DialogButton::Ok, {});
  engine.Frames(1);
  Click(*dialog->okButton());
  EXPECT_FALSE(DialogBox::isShowing());
}

}  // namespace
