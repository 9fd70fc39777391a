/*
 * Exercises a selector that steps through a list of values with two arrows, shows the chosen one
 * as text and marks it with a dot. Every selector a test builds writes its change and click
 * callbacks to the fixture's one journal, so the tests can check the order of the notices as well
 * as their number. The tests fill a selector with DefineItems or through its JSON, move it by
 * arrow, index or item, and then compare index, text, dots and journal. An index of -1 stands for
 * no selection.
 */
#include "ui/SetControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/players/FieldPos.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "ui/UI.h"

using namespace platform;

namespace {

class SetControlTest : public InterfaceFixture {
 protected:
  SetControlTest() {
    canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    set = Selector(R"({"name": "length", "template": "SetControl"})");
  }
  // The callbacks are set after Build, so a notice given while the object is being built would not
  // reach the journal. The frame that follows is run with both of them in place.
  SetControl* Selector(const std::string& json) {
    SetControl* s = Build(json, &canvas->transform())->GetComponent<SetControl>();
    s->onValueChanged = [this](SetControl* c) { journal.push_back("changed to " + std::to_string(c->selectedIndex)); };
    s->onClick = [this] { journal.push_back("click"); };
    engine.Frames(1);
    return s;
  }
  std::string Shown(SetControl* s) { return UI::FindText(s, "value")->text; }
  Button* Arrow(SetControl* s, const char* which) { return UI::FindButton(s, which); }

  SceneObject* canvas = nullptr;
  SetControl* set = nullptr;
  std::vector<std::string> journal;
};

TEST_F(SetControlTest, DefinedItemsGetOneCentredDotEach) {
  set->DefineItems(3);
  ASSERT_EQ(set->dots.size(), 3u);
  // Given a number, DefineItems makes the values 0 to n - 1 as integers, so the third of three is
  // 2.
  EXPECT_EQ(set->values()[2], UIItem(2));
  EXPECT_EQ(set->selectedIndex, -1);
  // Dots one and a half of their own widths (7) apart, the middle one in the middle.
  const float xs[] = {-10.5f, 0, 10.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(RectTransform::Of(set->dots[i]->object()).anchoredPosition().x, xs[i]);
    EXPECT_EQ(set->dots[i]->color, set->passivecolor);
    EXPECT_TRUE(set->dots[i]->object().activeSelf());
  }
  // Defined again, the old dots go and nothing is selected.
  set->SetSelectedIndex(1, false);
  set->DefineItems(std::vector<std::string>{"Short", "Long"});
  EXPECT_EQ(set->dots.size(), 2u);
  EXPECT_EQ(set->selectedIndex, -1);
}

// Pressed with the mouse, the arrows step through the values and wrap at both ends; from no
// selection Next takes the first and Back the last.
TEST_F(SetControlTest, TheArrowsStepAndWrap) {
  set->DefineItems(std::vector<std::string>{"5 min", "10 min", "15 min"});
  engine.Frames(1);
  struct Case {
    const char* arrow;
    int selected;
    const char* text;
  };
  // The cases share one selector and each goes on from where the last one ended: -1, 0, 1, 2,
  // round to 0, back round to 2, then 1. Their order therefore matters.
  const Case cases[] = {{"btn_next", 0, "5 min"},  {"btn_next", 1, "10 min"}, {"btn_next", 2, "15 min"},
                        {"btn_next", 0, "5 min"},  {"btn_back", 2, "15 min"}, {"btn_back", 1, "10 min"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " to " + c.text);
    journal.clear();
    Click(*Arrow(set, c.arrow));
    EXPECT_EQ(set->selectedIndex, c.selected);
    EXPECT_EQ(Shown(set), c.text);
    EXPECT_EQ(set->valueText(), c.text);
    // The change is reported before the click, so a click handler already finds the new index in
    // place.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed to " + std::to_string(c.selected), "click"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(set->dots[i]->color, i == c.selected ? set->activeColor : set->passivecolor);
  }
  set->ResetSelection();
  set->Back_Click();
  EXPECT_EQ(set->selectedIndex, 2);
}

// A selector without values steps nowhere: it neither selects a value before the first nor
// reads an icon for one.
TEST_F(SetControlTest, WithoutValuesTheArrowsDoNothing) {
  // Icons are given although there are no values, so that a lookup by a wrong index would have
  // something to return and the null check below means something.
  set->icons = {Sprite::LoadContent("textures/ui/ok.png"), Sprite::LoadContent("textures/ui/cancel.png")};
  for (const char* arrow : {"btn_back", "btn_next"}) {
    SCOPED_TRACE(arrow);
    Click(*Arrow(set, arrow));
    EXPECT_EQ(set->selectedIndex, -1);
    EXPECT_EQ(set->valueIcon(), nullptr);
    EXPECT_TRUE(set->value().empty());
    // Without values even the click notice is left out, not just the change.
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(SetControlTest, SelectingByIndexOrItemNotifiesOnlyOnAChange) {
  set->DefineItems(std::vector<FieldPos>{FieldPos::GK, FieldPos::CB, FieldPos::CF});
  // Icons go by the index of the value. Only the middle one is set, so a non-null icon shows that
  // index 1 was read.
  set->icons = {nullptr, Sprite::LoadContent("textures/ui/ok.png"), nullptr};
  set->SelectItem(FieldPos::CB, true);
  EXPECT_EQ(Shown(set), "CB");
  // The number belongs to the item and not to its place in the list: CB counts as 2 though its
  // index is 1.
  EXPECT_EQ(set->valueInt(), static_cast<int>(FieldPos::CB));
  EXPECT_NE(set->valueIcon(), nullptr);
  // The dot is painted over to tell a repaint from no work at all: selecting the same index again
  // restores its colour but sends no second notice.
  set->dots[1]->color = Color::Black();
  set->SetSelectedIndex(1, true);
  EXPECT_EQ(set->dots[1]->color, set->activeColor);
  // An item that is not in the list and an index past its end are both ignored, so the selection
  // stays at 1 and the journal keeps its single entry.
  set->SelectItem(FieldPos::LW, true);
  set->SetValueIndex(7);
  EXPECT_EQ(set->valueIndex(), 1);
  EXPECT_EQ(journal, std::vector<std::string>{"changed to 1"});
  // A reset keeps the text but leaves nothing selected.
  set->ResetSelection();
  EXPECT_EQ(set->dots[1]->color, set->passivecolor);
  EXPECT_EQ(Shown(set), "CB");
  set->ButtonsActive(false);
  EXPECT_FALSE(Arrow(set, "btn_next")->object().activeSelf());
  EXPECT_FALSE(UI::FindChild(set, "btn_back")->object().activeSelf());
}

TEST_F(SetControlTest, AuthoredItemsAndStartIndexAreThereBeforeTheFirstFrame) {
  // The items and the start index come from the JSON here, with no call to DefineItems. The index
  // counts from zero, so 2 picks the third item.
  SetControl* s = Selector(R"({"name": "level", "template": "SetControl", "components": [{"type": "SetControl",
    "override": true, "items": ["Amateur", "Semi-pro", "Professional"], "startIndex": 2}]})");
  EXPECT_EQ(s->selectedIndex, 2);
  EXPECT_EQ(Shown(s), "Professional");
  EXPECT_EQ(s->value(), UIItem("Professional"));
  EXPECT_EQ(s->dots.size(), 3u);
}

}  // namespace
