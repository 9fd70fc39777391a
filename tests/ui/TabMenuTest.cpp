/*
 * Checks a screen of tabs: a button is made for each page, one page shows at a time, and a
 * navigation bar leads back out. ProbeTab stands in for the pages and for the screen that opens
 * them, and its hooks write to one shared journal, so the tests read the order of calls across all
 * of them. A test calls Tabs, which picks the edition, builds the screen from JSON and empties the
 * journal, and then shows, clicks or presses keys. The navigation bar and the app's edition are
 * static state, so the fixture resets both.
 */
#include "ui/TabMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "foundation/color/ColorX.h"
#include "platform/Button.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "ui/Navbar.h"
#include "ui/UI.h"

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

// A tab (or the screen that opens the tabs) that notes every hook it is called with.
class ProbeTab : public UIMenu {
 public:
  // Not owned, and null until someone sets it. Hooks that run before then are dropped silently by
  // Note.
  Journal* journal = nullptr;
  // Tabs start hidden, so a later "show" in the journal comes from the tab screen. Hide runs no
  // hook and leaves no entry.
  void OnCreate() override {
    Initialize();
    Hide();
  }
  void Note(const std::string& what) {
    if (journal) journal->push_back(what + " " + name());
  }
  void OnShow() override { Note("show"); }
  void OnClose() override { Note("close"); }
  void OnLoad() override { Note("load"); }
  void OnExit() override { Note("exit"); }
  // The sender is named first and the receiver last: "changed by hub team" means that team was
  // told by hub.
  void OnDataChanged(UIMenu* sender) override { Note("changed by " + sender->name()); }
};

// Four tabs, "team" left out of the shootout edition, behind the navigation bar's Back button.
const char* const kTabs = R"({"name": "UI_Tabs", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
  {"type": "CanvasGroup"}, {"type": "TabMenu", "navButton": "Back", "upperText": true,
   "menus": ["pages/status", "pages/match", "pages/stats", "pages/team"], "qdnDestroyMenus": ["pages/team"]}],
 "children": [
  {"name": "buttons", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
    "pivot": [0, 1], "sizeDelta": [600, 56]}], "children": [{"template": "TabButton"}]},
  {"name": "pages", "components": [{"type": "RectTransform"}], "children": [
   {"name": "status", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "ProbeTab", "menuName": "Status"}]},
   {"name": "match", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "ProbeTab", "menuName": "Match"}]},
   {"name": "stats", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "ProbeTab", "menuName": "Stats"}]},
   {"name": "team", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "ProbeTab", "menuName": "Team"}]}]}]})";

class TabMenuTest : public InterfaceFixture {
 protected:
  TabMenuTest() {
    Navbar::Reset();
    // The type has to be registered before kTabs is built, because the JSON asks for ProbeTab by
    // name. The factory hands over the journal as it makes the tab, so it is already set when the
    // tab's hooks run.
    engine->registry().Add("ProbeTab", [this] {
      auto tab = std::make_unique<ProbeTab>();
      tab->journal = &journal;
      return tab;
    });
    Make<Navbar>("Navbar");
    // The opener is made directly and not through the factory, so it gets its journal by hand.
    opener = &engine->CreateObject("hub").AddComponent<ProbeTab>();
    opener->journal = &journal;
  }
  // The edition set by a test would otherwise carry over, and with it the number of tabs.
  ~TabMenuTest() override {
    Navbar::Reset();
    App::Initialize(AppType::KVZ, false, false);
  }
  // The edition is set before the build, since it decides which tabs are kept. The journal is
  // cleared last, so that a test sees just the calls it causes itself.
  TabMenu* Tabs(AppType edition) {
    App::Initialize(edition, false, false);
    TabMenu* tabs = Build(kTabs)->GetComponent<TabMenu>();
    engine.Frames(1);
    journal.clear();
    return tabs;
  }
  static std::string Label(Button* b) { return UI::FindText(b, "text")->text; }
  static bool LineShown(Button* b) { return UI::FindChild(b, "line")->object().activeSelf(); }
  static Color LineColor(Button* b) { return UI::FindGraphic(b, "line")->color; }

  Journal journal;
  ProbeTab* opener = nullptr;
};

TEST_F(TabMenuTest, ShowLoadsEveryTabThenShowsTheOneAskedWithItsButtonLit) {
  TabMenu* tabs = Tabs(AppType::KVZ);
  ASSERT_EQ(tabs->buttons.size(), 4u);
  tabs->Show(opener, 2);
  // Every tab is loaded before one is shown, in the order of the list, and the tabs that were not
  // asked for get no show.
  EXPECT_EQ(journal, (Journal{"load status", "load match", "load stats", "load team", "show stats"}));
  EXPECT_EQ(tabs->activeMenuId(), 2);
  EXPECT_EQ(Navbar::currentMenu.get(), tabs);
  EXPECT_EQ(Navbar::currentButtons, NavButton::Back);

  const char* labels[] = {"STATUS", "MATCH", "STATS", "TEAM"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(labels[i]);
    Button* b = tabs->buttons[i];
    EXPECT_EQ(tabs->menus[i]->button, b);
    EXPECT_EQ(tabs->menus[i]->id, i);
    EXPECT_EQ(tabs->menus[i]->parentMenu, tabs);
    EXPECT_EQ(Label(b), labels[i]);
    // Buttons share the strip evenly: 600 / 4 = 150, so the third one starts at 300.
    EXPECT_FLOAT_EQ(RectTransform::Of(b->object()).anchoredPosition().x, 150.0f * i);
    // The split is a divider towards the next button, so the last button has none.
    EXPECT_EQ(UI::FindChild(b, "split") == nullptr, i == 3);
    bool lit = i == 2;
    EXPECT_EQ(b->GetComponent<Graphic>()->color, lit ? tabs->activeBtnColor : tabs->btnColor);
    EXPECT_EQ(UI::FindText(b, "text")->color, lit ? tabs->activeBtnFontColor : tabs->btnFontColor);
    // The line stays visible on unlit buttons too; its colour is what tells them apart.
    EXPECT_TRUE(LineShown(b));
    EXPECT_EQ(LineColor(b), ColorX::ToColor(lit ? "00DDFF" : "747474"));
  }
  // The global tab colours of the interface's toolbox.
  EXPECT_EQ(tabs->activeBtnFontColor, UI::current->tabActiveBtnFontColor);
}

TEST_F(TabMenuTest, TabsSwitchByClickAndByTheTabKey) {
  TabMenu* tabs = Tabs(AppType::KVZ);
  tabs->Show(opener, 0);
  engine.Frames(1);
  journal.clear();
  Click(*tabs->buttons[1]);
  // The old tab closes before the new one shows, so two tabs are never open at once here.
  EXPECT_EQ(journal, (Journal{"close status", "show match"}));
  EXPECT_EQ(tabs->activeBtn.get(), tabs->buttons[1]);
  EXPECT_NE(LineColor(tabs->buttons[0]), LineColor(tabs->buttons[1]));
  journal.clear();
  // A click on the tab that is already active is ignored: it neither closes nor shows again.
  Click(*tabs->buttons[1]);
  EXPECT_TRUE(journal.empty());

  Key(KeyCode::Tab);
  EXPECT_EQ(tabs->activeMenuId(), 2);
  // Shift stays down over the three presses and turns the direction round: from 2 to 1, to 0, and
  // past the start to 3. It is released afterwards, so that the key does not count as held any
  // longer.
  Input::PressKey(KeyCode::LeftShift, true);
  Key(KeyCode::Tab);
  Key(KeyCode::Tab);
  Key(KeyCode::Tab);
  Input::PressKey(KeyCode::LeftShift, false);
  EXPECT_EQ(tabs->activeMenuId(), 3);

  // Made again, the buttons lose their light and the first tab is the active one, unshown.
  std::vector<Button*> before = tabs->buttons;
  tabs->CreateTabButtons();
  EXPECT_EQ(tabs->activeBtn.get(), nullptr);
  EXPECT_EQ(tabs->activeMenuId(), 0);
  EXPECT_FALSE(tabs->menus[0]->isShowing());
  for (Button* b : tabs->buttons) EXPECT_EQ(std::count(before.begin(), before.end(), b), 0);
}

// In the shootout edition "team" has no button and its object goes before the first frame;
// asked for a tab past the ones left, the screen shows its first.
TEST_F(TabMenuTest, EditionListsDropTabsAndAnIndexPastThemShowsTheFirst) {
  TabMenu* tabs = Tabs(AppType::QDN);
  ASSERT_EQ(tabs->menus.size(), 3u);
  EXPECT_EQ(tabs->buttons.size(), 3u);
  EXPECT_EQ(engine->Find("UI_Tabs/pages/team"), nullptr);
  // With team gone, stats is the last button and so loses its divider.
  EXPECT_EQ(UI::FindChild(tabs->buttons[2], "split"), nullptr);
  // 3 would be team in the full edition and is one past the end here. -1 and 7 cover the cases
  // below the range and far above it.
  for (int index : {3, -1, 7}) {
    SCOPED_TRACE(index);
    tabs->Show(opener, index);
    EXPECT_EQ(tabs->activeMenuId(), 0);
    EXPECT_TRUE(tabs->menus[0]->isShowing());
  }
  // No tab at all: nothing to show, nothing broken.
  tabs->menus.clear();
  tabs->CreateTabButtons();
  tabs->ShowMenu(0);
  EXPECT_EQ(tabs->activeMenu, nullptr);
}

TEST_F(TabMenuTest, BackingOutExitsEveryTabAndTellsTheOpener) {
  TabMenu* tabs = Tabs(AppType::KVZ);
  tabs->Show(opener, 1);
  engine.Frames(3);
  journal.clear();
  Click(*Navbar::current->backButton());
  // Backing out gives every tab an exit, shown or not, and the tab that was open gets no close of
  // its own. The opener hears of it after the last exit, with the tab screen as sender.
  EXPECT_EQ(journal, (Journal{"exit status", "exit match", "exit stats", "exit team", "changed by UI_Tabs hub"}));
  EXPECT_FALSE(tabs->isShowing());
  EXPECT_FALSE(tabs->menus[1]->isShowing());
  EXPECT_FALSE(Navbar::isShowing());

  // The notice passes on to every tab with the same sender.
  journal.clear();
  tabs->OnDataChanged(opener);
  EXPECT_EQ(journal, (Journal{"changed by hub status", "changed by hub match", "changed by hub stats",
                              "changed by hub team"}));
}

}  // namespace
