/*
 * Puts the navigation bar over two scripted screens and checks what it shows, which screen it asks
 * and how it obeys the answer. A press on a button, or its key, goes to the screen holding the
 * bar, and the NavStatus it returns makes the bar stay, close or go back to the holder before. The
 * holders and their button sets are statics of Navbar, so they outlast a single bar and have to be
 * reset between tests. The screens write what they were asked into a journal, which shows both who
 * was asked and how often.
 */
#include "ui/Navbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "ui/DialogBox.h"
#include "ui/UI.h"
#include "ui/UIMenu.h"

using namespace platform;

namespace {

// A screen that answers the bar as told and notes what it was asked.
class AnsweringMenu : public UIMenu {
 public:
  // What the screen will answer; a test sets these before the press. Left alone, both close the
  // bar.
  NavStatus backAnswer = NavStatus::Close, nextAnswer = NavStatus::Close;
  // Belongs to the fixture. It has to be set before the first press, as both handlers write
  // through it.
  std::vector<std::string>* journal = nullptr;
  void OnCreate() override { Initialize(); }
  NavStatus OnNavigatedBack() override {
    journal->push_back(name() + " back");
    return backAnswer;
  }
  NavStatus OnNavigatedNext() override {
    journal->push_back(name() + " next");
    return nextAnswer;
  }
};

class NavbarTest : public InterfaceFixture {
 protected:
  NavbarTest() {
    // Clears the holders an earlier test may have left, before the new bar is made.
    Navbar::Reset();
    bar = Make<Navbar>("Navbar");
    dialog = Make<DialogBox>("DialogBox");
    menuA = &Menu("menuA");
    menuB = &Menu("menuB");
  }
  ~NavbarTest() override { Navbar::Reset(); }
  AnsweringMenu& Menu(const std::string& name) {
    SceneObject& o = engine->CreateObject(name);
    // The Canvas goes on before the menu, because the menu runs Initialize as soon as it is
    // created.
    o.AddComponent<Canvas>();
    auto& m = o.AddComponent<AnsweringMenu>();
    m.journal = &journal;
    return m;
  }
  std::string Label(Button* b) { return UI::FindText(b, "text")->text; }
  bool Active(Button* b) { return b->object().activeSelf(); }

  std::vector<std::string> journal;
  Navbar* bar = nullptr;
  DialogBox* dialog = nullptr;
  AnsweringMenu* menuA = nullptr;
  AnsweringMenu* menuB = nullptr;
};

TEST_F(NavbarTest, StartsClosedWithItsPartsFound) {
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Navbar::current, bar);
  EXPECT_FALSE(Navbar::isShowing());
  ASSERT_NE(bar->nextButton(), nullptr);
  ASSERT_NE(bar->backButton(), nullptr);
  ASSERT_NE(bar->headerGraphic(), nullptr);
  EXPECT_FALSE(bar->headerGraphic()->object().activeSelf());
}

TEST_F(NavbarTest, EachButtonSetShowsItsButtonsLabelsAndPlaces) {
  struct Case {
    NavButton set;
    bool next, back;
    const char *nextLabel, *backLabel;
    float backX;
  };
  const Case cases[] = {
      {NavButton::Next, true, false, "NEXT", nullptr, 0},      {NavButton::Back, false, true, nullptr, "BACK", 0},
      {NavButton::Play, true, false, "PLAY", nullptr, 0},      {NavButton::NextBack, true, true, "NEXT", "BACK", -210},
      {NavButton::OkCancel, true, true, "OK", "CANCEL", -210}, {NavButton::PlayBack, true, true, "PLAY", "BACK", -210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.set)));
    Navbar::Show(menuA, c.set);
    EXPECT_TRUE(Navbar::isShowing());
    EXPECT_EQ(Active(bar->nextButton()), c.next);
    EXPECT_EQ(Active(bar->backButton()), c.back);
    // A null label marks a button that is hidden in this set, whose text does not matter.
    if (c.nextLabel) EXPECT_EQ(Label(bar->nextButton()), c.nextLabel);
    if (c.backLabel) EXPECT_EQ(Label(bar->backButton()), c.backLabel);
    EXPECT_EQ(RectTransform::Of(bar->nextButton()->object()).anchoredPosition(), Vector2(0, 0));
    // With both buttons shown, Back moves 210 to the left while Next keeps its place; a button
    // alone stands at 0.
    EXPECT_EQ(RectTransform::Of(bar->backButton()->object()).anchoredPosition(), Vector2(c.backX, 0));
  }
  // The bar fades in at 2 a second, its first step taken at once.
  engine.Frames(10);
  Navbar::Show(menuB, NavButton::Next);
  // A new holder starts the fade afresh: the first step gives 2 × 0.1 = 0.2, and the two frames
  // after it bring 0.6.
  EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 0.2f);
  engine.Frames(2);
  EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 0.6f);
}

// The buttons, pressed with the mouse, ask the screen holding the bar; its answer tells the
// bar to stay, close, or go back to the screen that held it before.
TEST_F(NavbarTest, BackAndNextAskTheScreenAndObeyItsAnswer) {
  struct Case {
    const char* name;
    bool pressNext;
    NavStatus answer;
    bool hadPrevious;
    bool showing;
    UIMenu* holder;
    NavButton buttons;
  };
  const Case cases[] = {
      {"next closes", true, NavStatus::Close, true, false, menuB, NavButton::NextBack},
      {"back stays", false, NavStatus::None, true, true, menuB, NavButton::NextBack},
      {"back to the previous", false, NavStatus::Previous, true, true, menuA, NavButton::Back},
      {"next to the previous", true, NavStatus::Previous, true, true, menuA, NavButton::Back},
      {"previous without one", false, NavStatus::Previous, false, false, menuB, NavButton::NextBack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the holders of the case before would stay, and "previous without one" would
    // find a previous screen.
    Navbar::Reset();
    journal.clear();
    if (c.hadPrevious) Navbar::Show(menuA, NavButton::Back);
    Navbar::Show(menuB, NavButton::NextBack);
    engine.Frames(3);
    (c.pressNext ? menuB->nextAnswer : menuB->backAnswer) = c.answer;
    Click(c.pressNext ? *bar->nextButton() : *bar->backButton());
    // Comparing the whole journal also proves that the screen was asked just once and that menuA
    // was not asked at all.
    EXPECT_EQ(journal, std::vector<std::string>{c.pressNext ? "menuB next" : "menuB back"});
    EXPECT_EQ(Navbar::isShowing(), c.showing);
    // A closed bar keeps its last holder and buttons: after "next closes" they are still menuB and
    // NextBack.
    EXPECT_EQ(Navbar::currentMenu.get(), c.holder);
    EXPECT_EQ(Navbar::currentButtons, c.buttons);
  }
  // Given back, the bar remembers the screen that answered as the one before.
  EXPECT_EQ(Navbar::previousMenu.get(), nullptr);
  Navbar::Show(menuA, NavButton::Back);
  Navbar::Show(menuB, NavButton::NextBack);
  // Hands the bar an answer directly, without a press. The two holders change places: menuA holds
  // it again with Back alone, and menuB with its NextBack becomes the previous one.
  bar->ApplyStatus(NavStatus::Previous);
  EXPECT_EQ(Navbar::previousMenu.get(), menuB);
  EXPECT_EQ(Navbar::previousButtons, NavButton::NextBack);
  EXPECT_FALSE(Active(bar->nextButton()));
}

TEST_F(NavbarTest, AScreenDestroyedWithItsSceneIsNoPreviousHolder) {
  Navbar::Show(menuA, NavButton::Back);
  Navbar::Show(menuB, NavButton::NextBack);
  engine->Destroy(menuA->object());
  engine.Frames(1);
  // The previous holder was destroyed in the frame before, so Previous finds none and closes the
  // bar, instead of giving it to a screen that is gone.
  bar->ApplyStatus(NavStatus::Previous);
  EXPECT_FALSE(Navbar::isShowing());
}

TEST_F(NavbarTest, TheHeaderComesBackOnlyThroughShowHeader) {
  Navbar::Show(menuA, NavButton::Next);
  Navbar::ShowHeader("SQUAD");
  Graphic* header = bar->headerGraphic();
  EXPECT_TRUE(header->object().activeSelf());
  EXPECT_EQ(UI::FindText(header, "text")->text, "SQUAD");
  EXPECT_EQ(header->color, bar->defBgColor);
  EXPECT_EQ(UI::FindText(header, "text")->color, bar->defFontColor);

  Navbar::Close();
  EXPECT_FALSE(header->object().activeSelf());
  // Close has put the header away, and showing the bar with buttons does not bring it back by
  // itself.
  Navbar::Show(menuA, NavButton::Next);
  EXPECT_FALSE(header->object().activeSelf());
  Navbar::ShowHeader(nullptr, "KITS", Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  EXPECT_TRUE(header->object().activeSelf());
  // Colours passed in take the place of the bar's defaults, which the first header used.
  EXPECT_EQ(header->color, Color(1, 0, 0, 1));
  EXPECT_EQ(UI::FindText(header, "text")->color, Color(0, 0, 1, 1));

  // Hidden and shown again: no fade, the same holder, the header as it was.
  engine.Frames(5);
  Navbar::Hide();
  EXPECT_FALSE(Navbar::isShowing());
  Navbar::Show();
  EXPECT_TRUE(Navbar::isShowing());
  // The five frames before had completed the fade at 0.2 a frame; had Show started it again, the
  // alpha would read 0.2 here.
  EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 1);
  EXPECT_EQ(Navbar::currentMenu.get(), menuA);
  EXPECT_TRUE(header->object().activeSelf());
}

// On a desktop Return and Escape stand for the two buttons, but while a dialog asks, its
// answer takes the key and the screen behind is not navigated.
TEST_F(NavbarTest, ReturnAndEscapeNavigateUnlessADialogTakesThem) {
  Navbar::Show(menuB, NavButton::NextBack);
  // None keeps the bar open after the first key, so that the second still finds menuB holding it.
  menuB->nextAnswer = menuB->backAnswer = NavStatus::None;
  Key(KeyCode::Return);
  Key(KeyCode::Escape);
  EXPECT_EQ(journal, (std::vector<std::string>{"menuB next", "menuB back"}));

  journal.clear();
  std::vector<bool> answers;
  DialogBox::Show("Leave?", DialogButton::YesNo, [&](bool yes) { answers.push_back(yes); });
  Key(KeyCode::Return);
  // The first dialog ended with its answer, so Escape needs a dialog of its own. Return answers
  // yes and Escape no.
  DialogBox::Show("Leave?", DialogButton::YesNo, [&](bool yes) { answers.push_back(yes); });
  Key(KeyCode::Escape);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // Neither key went on to menuB, although it held the bar the whole time.
  EXPECT_TRUE(journal.empty());

  // A Back button that is not shown is not pressed by its key.
  Navbar::Show(menuB, NavButton::Next);
  Key(KeyCode::Escape);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
