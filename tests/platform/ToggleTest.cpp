/*
 * Drives toggles and toggle groups through simulated clicks and direct calls, then checks their
 * state, their checkmark and the exact order of what they reported. Authored handlers and each
 * switch's own listener write to one shared journal, so a comparison of the whole list also
 * catches a missing, extra or misplaced notification. The cases go from a lone toggle to groups,
 * hidden and destroyed members, and a scene loaded from JSON.
 */
#include "platform/Toggle.h"

#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/Scene.h"
#include "platform/ToggleGroup.h"
#include "WidgetFixture.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

class ToggleTest : public WidgetFixture {
 protected:
  // A 40 × 40 switch whose centre is at (x, 100), with a checkmark child.
  Toggle& Switch(const std::string& name, float x, bool on, ToggleGroup* group = nullptr) {
    RectTransform& rt = Box(name, {x, 100}, {40, 40});
    rt.object().AddComponent<Image>();
    Image& check = Box("check", {20, 20}, {30, 30}, &rt.transform()).object().AddComponent<Image>();
    // The mark covers the middle 30 of the switch's 40 units, so without this it would be the
    // topmost target of a click at the centre.
    check.raycastTarget = false;
    Toggle& t = rt.object().AddComponent<Toggle>();
    t.graphic = &check;
    // State and group are set before the listener is added, so building a switch leaves nothing in
    // the journal.
    t.SetIsOnWithoutNotify(on);
    t.SetGroup(group);
    t.onValueChanged.AddListener([this, name](bool on) { journal.push_back(name + (on ? " on" : " off")); });
    return t;
  }
  bool Checked(const Toggle& t) const { return t.graphic->enabled(); }
};

TEST_F(ToggleTest, ClickFlipsItAndRunsTheAuthoredListThenTheListeners) {
  Toggle& t = Switch("radar", 100, true);
  t.onValueChanged.AddEntry({"/Canvas", "Settings", "Flag", {}});
  // Flag has an empty argument and receives the new value, while Pick gets 3 on either flip.
  t.onValueChanged.AddEntry({"/Canvas", "Settings", "Pick", 3});  // an argument of its own
  EXPECT_TRUE(t.isOn());
  Click({100, 100});
  EXPECT_FALSE(t.isOn());
  EXPECT_FALSE(Checked(t));
  // Off centre by 10 each way, still inside the switch, which spans 80 to 120 on both axes.
  Click({110, 90});
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(Checked(t));
  EXPECT_EQ(journal, (Names{"flag off", "pick 3", "radar off", "flag on", "pick 3", "radar on"}));
}

TEST_F(ToggleTest, SilentAndBlockedChanges) {
  Toggle& t = Switch("fps", 100, true);
  t.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(Checked(t));
  // Already off, so this is no change and must not notify.
  t.SetIsOn(false);
  EXPECT_EQ(journal, Names{});
  t.interactable = false;
  Click({100, 100});
  t.interactable = true;
  // The toggle's own flag is back on here, so only the group on its object can block the next
  // click.
  t.object().AddComponent<CanvasGroup>().interactable = false;
  Click({100, 100});
  EXPECT_FALSE(t.isOn());
  t.SetIsOn(true);  // code still may
  EXPECT_EQ(journal, Names{"fps on"});
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
  ToggleGroup& group = engine->CreateObject("tabs", &canvas->transform()).AddComponent<ToggleGroup>();
  Toggle& a = Switch("a", 100, true, &group);
  Toggle& b = Switch("b", 200, false, &group);
  Toggle& c = Switch("c", 300, false, &group);
  Click({200, 100});
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(a.isOn());
  EXPECT_FALSE(Checked(a));
  EXPECT_EQ(journal, (Names{"a off", "b on"}));
  Click({200, 100});  // the one on stays on
  EXPECT_TRUE(b.isOn());
  // The silence extends to the toggle this displaces: b goes off too, yet the journal stays as it
  // was.
  c.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(b.isOn());
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&c});
  EXPECT_EQ(journal, (Names{"a off", "b on"}));

  group.allowSwitchOff = true;
  Click({300, 100});
  EXPECT_FALSE(group.AnyTogglesOn());
  a.SetIsOn(true);
  // Unlike the silent setter, this notifies, which gives the final "a off".
  group.SetAllTogglesOff();
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_EQ(journal, (Names{"a off", "b on", "c off", "a on", "a off"}));
}

TEST_F(ToggleTest, GroupHoldsOnlyShownLiveToggles) {
  ToggleGroup& group = engine->CreateObject("tabs", &canvas->transform()).AddComponent<ToggleGroup>();
  Toggle& a = Switch("a", 100, true, &group);
  Toggle& b = Switch("b", 200, false, &group);
  b.object().SetActive(false);
  b.SetIsOn(true);  // hidden: outside the group for now
  EXPECT_TRUE(a.isOn());
  b.object().SetActive(true);
  b.SetIsOn(false);
  // One that joins switched on takes over.
  Toggle& d = Switch("d", 300, true);
  // Joining displaces a, which reports "a off"; d logs nothing because its own value does not
  // change.
  d.SetGroup(&group);
  EXPECT_FALSE(a.isOn());
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&d});
  // Losing the active member leaves the group with none on, and no other toggle is promoted.
  engine->DestroyImmediate(d.object());
  EXPECT_FALSE(group.AnyTogglesOn());
  a.SetIsOn(true);
  EXPECT_EQ(journal, (Names{"b on", "b off", "a off", "a on"}));
}

TEST_F(ToggleTest, AuthoredTogglesAndGroupLoadFromAScene) {
  engine.content.Write("templates/switch.json", R"({"name":"switch",
    "components":[{"type":"RectTransform"}, {"type":"Image"},
      {"type":"Toggle", "graphic": "check", "group": "/Menu",
       "onValueChanged": [{"target": "/Canvas", "type": "Settings", "handler": "Flag"}]}],
    "children":[{"name":"check", "components":[{"type":"Image"}]}]})");
  engine.content.Write("scenes/settings.json", R"({"objects":[{"name":"Menu",
    "components":[{"type":"Canvas"}, {"type":"ToggleGroup"}],
    "children":[{"name":"radar", "template":"switch"}, {"name":"names", "template":"switch"},
                {"name":"fps", "template":"switch"}]}]})");
  // The authored lists target the Settings component on this canvas, so it has to survive the
  // scene change.
  engine->KeepAcrossLoads(canvas->object());
  engine->scenes().LoadScene("settings");
  engine.Frames(2);  // loaded at the end of the first, started in the second
  std::vector<Toggle*> t;
  for (const char* name : {"Menu/radar", "Menu/names", "Menu/fps"}) {
    SceneObject* o = engine->Find(name);
    ASSERT_NE(o, nullptr) << name;
    t.push_back(o->GetComponent<Toggle>());
    ASSERT_NE(t.back(), nullptr) << name;
  }
  // All three were authored on: the group keeps the first from its first frame.
  EXPECT_TRUE(t[0]->isOn());
  EXPECT_FALSE(t[1]->isOn() || t[2]->isOn());
  EXPECT_FALSE(t[1]->graphic->enabled());
  ASSERT_NE(t[1]->group(), nullptr);
  EXPECT_FALSE(t[1]->group()->allowSwitchOff);
  t[2]->SetIsOn(true);
  // Only the last switch is recorded, the displaced toggle first; settling the three at load
  // reported nothing.
  EXPECT_EQ(journal, (Names{"flag off", "flag on"}));
}

}  // namespace
