/*
 * Drives an InputField with simulated typing, keys and mouse, then checks its text, focus, caret
 * and events. Input is only queued until a frame runs, so Type and Key run the frames themselves.
 * The listeners write to journal, whose order of entries shows which events came, with what text
 * and in what sequence.
 */
#include "platform/InputField.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Content.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "WidgetFixture.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

// A 200 × 40 field centred at (640, 360) with a text and a placeholder covering it.
class InputFieldTest : public WidgetFixture {
 protected:
  InputFieldTest() {
    RectTransform& rt = Box("name", {640, 360}, {200, 40});
    rt.object().AddComponent<Image>();
    label = &Stretch("text", rt.transform()).object().AddComponent<Text>();
    Text& hint = Stretch("placeholder", rt.transform()).object().AddComponent<Text>();
    hint.text = "Name...";
    field = &rt.object().AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = &hint;
    field->onValueChanged.AddListener([this](const std::string& s) { journal.push_back("changed " + s); });
    field->onEndEdit.AddListener([this](const std::string& s) { journal.push_back("end " + s); });
  }
  // The whole string arrives in one frame, so the field reports at most one change for it, as the
  // journals below show.
  void Type(const std::string& s) {
    Input::TypeText(s);
    engine.Frames(1);
  }
  // Press and release get a frame each, so the key is idle again before the next call.
  void Key(KeyCode k) {
    Input::PressKey(k, true);
    engine.Frames(1);
    Input::PressKey(k, false);
    engine.Frames(1);
  }
  bool PlaceholderShown() const { return field->placeholder->enabled(); }
  InputField* field = nullptr;
  Text* label = nullptr;
};

// Each row goes three ways, through Filter, typing and SetText, and all must keep the same text.
TEST_F(InputFieldTest, CharactersOutsideTheContentTypeOrLimitAreDropped) {
  using Kind = InputField::ContentType;
  struct Case {
    Kind type;
    int limit;
    std::string typed, kept;
  };
  // The limit counts characters, not bytes: "Kvězd" is five characters in six bytes. Dropped
  // characters use up none of it, so "1-23" with a limit of 2 gives "12". A minus survives only in
  // front, and a decimal point only once. The literal is split after \x01 because the c would
  // otherwise be read as part of the hex escape.
  const Case cases[] = {
      {Kind::Standard, 0, "Hello, world!", "Hello, world!"},
      {Kind::Standard, 5, "Kvězdy", "Kvězd"},
      {Kind::Standard, 0, "a\tb\x01" "c\x7f", "abc"},
      {Kind::Standard, 0, "ok\xff\xc3", "ok"},
      {Kind::IntegerNumber, 0, "-12-3a4", "-1234"},
      {Kind::IntegerNumber, 2, "1-23", "12"},
      {Kind::DecimalNumber, 0, "-3.14.15", "-3.1415"},
      {Kind::DecimalNumber, 0, "1,5e3", "153"},
      {Kind::Alphanumeric, 0, "Ab c_9é!", "Abc9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    field->contentType = c.type;
    field->characterLimit = c.limit;
    EXPECT_EQ(field->Filter(c.typed), c.kept);
    // Clears what the previous row left, which would otherwise take up part of the limit.
    field->SetTextWithoutNotify("");
    field->ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(field->text(), c.kept);
    field->DeactivateInputField();
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.kept);
  }
  // The limit also holds across frames of typing.
  field->contentType = Kind::Standard;
  field->characterLimit = 4;
  field->SetText("");
  field->ActivateInputField();
  Type("abc");
  // One place is left after "abc", so only the d gets in.
  Type("def");
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, ClickFocusesThenTypingBackspaceAndReturnEdit) {
  // An entry that names its target and handler, next to the fixture's listener. The journal
  // expects it first, "name Rss" before "end Rss", although the listener was added earlier.
  field->onEndEdit.AddEntry({"/Canvas", "Settings", "Name", {}});
  EXPECT_TRUE(PlaceholderShown());
  Type("lost");  // not focused yet
  // The field spans (540, 340) to (740, 380), so this lands inside it but off its centre.
  Click({600, 350});
  EXPECT_TRUE(field->isFocused());
  Type("Ro");
  EXPECT_EQ(field->text(), "Ro");
  EXPECT_EQ(label->text, "Ro");
  EXPECT_FALSE(PlaceholderShown());
  Key(KeyCode::Backspace);
  // From "R" the frame goes through "Rs", "Rsa" and "Rs" to "Rss", and the journal shows the final
  // text only.
  Type("sa\bs");  // a backspace within the typed text acts as the key
  EXPECT_EQ(field->text(), "Rss");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  Type("x");
  EXPECT_EQ(field->text(), "Rss");
  EXPECT_EQ(journal, (Names{"changed Ro", "changed R", "changed Rss", "name Rss", "end Rss"}));
}

TEST_F(InputFieldTest, EscapeGivesBackTheTextFromBeforeTheEdit) {
  field->SetTextWithoutNotify("10");
  field->ActivateInputField();
  Type("7");
  // Going back to "10" is a change of its own and is reported before the end event.
  Key(KeyCode::Escape);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "10");
  EXPECT_EQ(label->text, "10");
  // A line break typed by a phone's keyboard ends the edit like Return.
  field->ActivateInputField();
  // The 1 is appended to "10", the line break ends the edit, and the 2 behind it is dropped.
  Type("1\n2");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(journal, (Names{"changed 107", "changed 10", "end 10", "changed 101", "end 101"}));
}

TEST_F(InputFieldTest, EditEndsWhenPressedElsewhereOrNoLongerInteractable) {
  Click({640, 360});
  Mouse({650, 365}, true);  // pressing the field itself keeps it
  Mouse({650, 365}, false);
  EXPECT_TRUE(field->isFocused());
  Click({100, 100});
  EXPECT_FALSE(field->isFocused());

  field->ActivateInputField();
  // Losing interactable is noticed in the next frame and does raise the end event, unlike hiding
  // the object below.
  field->interactable = false;
  engine.Frames(1);
  EXPECT_FALSE(field->isFocused());
  // Neither a click nor a direct call may focus the field while it is not interactable.
  Click({640, 360});
  field->ActivateInputField();
  EXPECT_FALSE(field->isFocused());

  field->interactable = true;
  field->ActivateInputField();
  Type("7");
  // No frame runs before the checks, so focus has to go at once; the typed 7 stays.
  field->object().SetActive(false);  // hidden with its screen: no end event
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "7");
  // The two empty ends come from the press elsewhere and from the lost interactable.
  EXPECT_EQ(journal, (Names{"end ", "end ", "changed 7"}));
}

TEST_F(InputFieldTest, CaretBlinksAfterTheText) {
  Content::SetRoot((std::filesystem::path(TOUCHLINE_TEST_DATA).parent_path().parent_path() / "content").string());
  label->fontSize = 20;
  // The caret does not exist until the field is first activated.
  EXPECT_EQ(field->caret(), nullptr);
  field->ActivateInputField();
  ASSERT_NE(field->caret(), nullptr);
  Image& caret = *field->caret();
  EXPECT_TRUE(caret.enabled());
  float start = caret.rectTransform().anchoredPosition().x;
  EXPECT_NEAR(start, -99, 1e-3f);  // the left edge, plus half the caret's width
  Type("Kvz");
  float after = caret.rectTransform().anchoredPosition().x;
  EXPECT_GT(after, start + 20);
  EXPECT_LT(after, 100);
  EXPECT_NEAR(caret.rectTransform().sizeDelta().y, 20, 6);
  engine.Frames(6);  // past half a blink
  EXPECT_FALSE(caret.enabled());
  engine.Frames(6);
  EXPECT_TRUE(caret.enabled());
  // With the frame inside Type this makes six again, the step that flipped the caret twice above,
  // yet it has to be visible.
  engine.Frames(5);
  Type("a");  // typing shows it at once
  EXPECT_TRUE(caret.enabled());
  field->DeactivateInputField();
  EXPECT_FALSE(caret.enabled());
}

TEST_F(InputFieldTest, AuthoredFieldLoadsFromAScene) {
  // The names in textComponent and placeholder refer to the field's children. The authored "1x23"
  // passes through the same filter as typing: the x goes, and the limit of 2 leaves "12".
  engine.content.Write("scenes/editor.json", R"({"objects":[{"name":"Menu", "components":[{"type":"Canvas"}],
    "children":[{"name":"numField", "components":[{"type":"RectTransform"}, {"type":"Image"},
      {"type":"InputField", "textComponent": "text", "placeholder": "hint", "contentType": "IntegerNumber",
       "characterLimit": 2, "text": "1x23",
       "onEndEdit": [{"target": "/Canvas", "type": "Settings", "handler": "Name"}]}],
      "children":[{"name":"text", "components":[{"type":"Text"}]},
                  {"name":"hint", "components":[{"type":"Text", "text": "No."}]}]}]}]})");
  // The canvas must outlive the load, because the authored onEndEdit entry targets "/Canvas".
  engine->KeepAcrossLoads(canvas->object());
  engine->scenes().LoadScene("editor");
  engine.Frames(1);
  SceneObject* o = engine->Find("Menu/numField");
  ASSERT_NE(o, nullptr);
  InputField* f = o->GetComponent<InputField>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->text(), "12");
  ASSERT_NE(f->textComponent, nullptr);
  EXPECT_EQ(f->textComponent->text, "12");
  ASSERT_NE(f->placeholder, nullptr);
  EXPECT_FALSE(f->placeholder->enabled());
  // Ending an edit raises the event even when nothing was typed.
  f->ActivateInputField();
  f->DeactivateInputField();
  EXPECT_EQ(journal, Names{"name 12"});
}

}  // namespace
