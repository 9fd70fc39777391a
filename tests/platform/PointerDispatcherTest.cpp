/*
 * Builds small canvas scenes and checks which graphics a pointer hits and which handlers its
 * presses, clicks and drags reach. Raycast tests compare object names in hit order, while pointer
 * tests compare the strings that handlers append to one shared journal. The dispatcher remembers
 * pointers between calls, so a gesture is a sequence of steps whose order matters: press, optional
 * moves, release. The tests feed it directly except one, which injects device input and lets
 * engine frames carry it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/CanvasSystem.h"
#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectClip.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/WindowService.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Shared by the handlers and listener below, so its order is the order in which they ran. It
// outlives each test, which is why the PointerTest constructor empties it.
std::vector<std::string> journal;

class Menu : public Component {
 public:
  void Play_Click() { journal.push_back("play"); }
  void Pick(int n) { journal.push_back("pick " + std::to_string(n)); }
  void Named(const std::string& s) { journal.push_back("named " + s); }
};

class DragProbe : public Component, public PointerHandler {
 public:
  unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag | Down | Up; }
  void OnPointerDown(const PointerEventData& d) override { journal.push_back("down " + std::to_string(d.pointerId)); }
  void OnPointerUp(const PointerEventData&) override { journal.push_back("up"); }
  void OnBeginDrag(const PointerEventData&) override { journal.push_back("begin"); }
  // The delta is the step since the previous pointer position, not since the press. The cast drops
  // any fraction, so expected journals hold whole numbers.
  void OnDrag(const PointerEventData& d) override { journal.push_back("drag " + std::to_string(int(d.delta.x))); }
  void OnEndDrag(const PointerEventData&) override { journal.push_back("end"); }
};

// A 1280 × 720 screen with one canvas; boxes are images placed by their centre and size.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() {
    Screen::Set(1280, 720, 96);
    journal.clear();
    canvas = &engine->CreateObject("Canvas").AddComponent<Canvas>();
  }
  // Both anchors sit at the parent's lower left corner, so centre is measured from there. A child
  // at (100, 100) in a 200 × 200 parent is therefore in its middle. Without a parent the box goes
  // on the fixture's canvas.
  Image& Box(const char* name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
    SceneObject& o = engine->CreateObject(name, parent ? parent : &canvas->transform());
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetAnchoredPosition(centre);
    rt.SetSizeDelta(size);
    return o.AddComponent<Image>();
  }
  std::vector<std::string> Hits(Vector2 p) {
    std::vector<std::string> names;
    for (Graphic* g : CanvasSystem::Raycast(*engine, p)) names.push_back(g->name());
    return names;
  }
  // pressed is the state of the pointer, not a change of state: the dispatcher finds presses and
  // releases by comparing with the previous call. The list holds this one pointer only.
  void Pointer(Vector2 p, bool pressed, int id = PointerDispatcher::kMouseId) {
    dispatcher.Process(*engine, {{id, p, pressed}});
  }
  // Declared before the dispatcher, so it is ready when the constructor body runs and is destroyed
  // after the dispatcher.
  TestEngine engine;
  Canvas* canvas = nullptr;
  PointerDispatcher dispatcher;
};

using Names = std::vector<std::string>;

TEST_F(PointerTest, RaycastFindsTopMostFirst) {
  Box("back", {100, 100}, {200, 200});
  Box("front", {150, 150}, {100, 100});
  Box("deaf", {150, 150}, {20, 20}).raycastTarget = false;
  EXPECT_EQ(Hits({150, 150}), (Names{"front", "back"}));
  // back spans 0 to 200 on both axes and front 100 to 200, so this point lies in back alone.
  EXPECT_EQ(Hits({20, 20}), (Names{"back"}));
  EXPECT_EQ(Hits({500, 500}), Names{});

  // A canvas of a higher sorting order is on top, wherever it is in the hierarchy.
  SceneObject& overlay = engine->CreateObject("Overlay");
  Canvas& top = overlay.AddComponent<Canvas>();
  top.sortingOrder = 5;
  Box("popup", {150, 150}, {40, 40}, &overlay.transform());
  // 10 against the overlay's 5 puts both boxes of this canvas ahead of popup; at 0 the order turns
  // round.
  canvas->sortingOrder = 10;
  EXPECT_EQ(Hits({150, 150}), (Names{"front", "back", "popup"}));
  canvas->sortingOrder = 0;
  EXPECT_EQ(Hits({150, 150}), (Names{"popup", "front", "back"}));
  // Disabling the canvas component is enough to take its graphics out, though their objects stay
  // active.
  top.SetEnabled(false);
  EXPECT_EQ(Hits({150, 150}), (Names{"front", "back"}));
}

TEST_F(PointerTest, CanvasGroupsAndClippingHidePointerTargets) {
  Image& back = Box("back", {100, 100}, {200, 200});
  Box("front", {100, 100}, {50, 50}, &back.transform());
  CanvasGroup& group = back.object().AddComponent<CanvasGroup>();
  // The group sits on back but covers its child front too, so neither is hit.
  group.blocksRaycasts = false;
  EXPECT_EQ(Hits({100, 100}), Names{});
  group.blocksRaycasts = true;
  group.alpha = 0;  // invisible but still blocking, as fades in progress need
  EXPECT_EQ(Hits({100, 100}), (Names{"front", "back"}));
  back.object().AddComponent<RectClip>();
  Box("spill", {190, 100}, {60, 60}, &back.transform());  // half of it outside the clip
  // spill spans 160 to 220 in x and the clip ends at 200. 215 is inside spill but clipped away,
  // while 185 is inside both spill and back.
  EXPECT_EQ(Hits({215, 100}), Names{});
  EXPECT_EQ(Hits({185, 100}), (Names{"spill", "back"}));
  back.object().SetActive(false);
  EXPECT_EQ(Hits({100, 100}), Names{});
}

TEST_F(PointerTest, RotatedElementsHitWhereTheyAreDrawn) {
  Image& bar = Box("bar", {300, 300}, {200, 20});
  // The quarter turn about the centre leaves the bar spanning 290 to 310 in x and 200 to 400 in y.
  // The second point below would hit only the unrotated bar.
  bar.transform().Rotate({0, 0, 1}, 90);
  EXPECT_EQ(Hits({300, 380}), (Names{"bar"}));
  EXPECT_EQ(Hits({380, 300}), Names{});
}

class ButtonTest : public PointerTest {
 protected:
  ButtonTest() {
    // Authored entries name their type and handler as strings, so each method must be registered
    // under those strings before an entry can reach it.
    engine->registry().AddHandler<Menu>("Menu", "Play_Click", &Menu::Play_Click);
    engine->registry().AddHandler<Menu>("Menu", "Pick", &Menu::Pick);
    engine->registry().AddHandler<Menu>("Menu", "Named", &Menu::Named);
    canvas->object().AddComponent<Menu>();
    // Spans 50 to 150 in x and 75 to 125 in y; the points used in the tests below are chosen
    // against these bounds.
    image = &Box("play", {100, 100}, {100, 50});
    button = &image->object().AddComponent<Button>();
    button->onClick.AddEntry({"/Canvas", "Menu", "Play_Click", {}});
    button->onClick.AddListener([] { journal.push_back("listener"); });
  }
  // Hovers first, then presses, then releases, each as a step of its own. The release may be at
  // another point, which decides whether it counts as a click.
  void Click(Vector2 at, Vector2 release) {
    Pointer(at, false);
    Pointer(at, true);
    Pointer(release, false);
  }
  Image* image = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, ClickRunsAuthoredEntriesThenListeners) {
  Click({100, 100}, {110, 105});
  EXPECT_EQ(journal, (Names{"play", "listener"}));
}

TEST_F(ButtonTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
  Click({100, 100}, {400, 400});
  EXPECT_EQ(journal, Names{});
  button->interactable = false;
  Click({100, 100}, {100, 100});
  EXPECT_EQ(journal, Names{});
  // Restored so that the group added next is the only thing that can stop the click.
  button->interactable = true;
  image->object().AddComponent<CanvasGroup>().interactable = false;
  Click({100, 100}, {100, 100});
  EXPECT_EQ(journal, Names{});
}

TEST_F(ButtonTest, TouchesClickAsPointersOfTheirOwn) {
  // The mouse stays up and away from the button, so the press can come only from touch 3.
  dispatcher.Process(*engine, {{PointerDispatcher::kMouseId, {600, 600}, false}, {3, {100, 100}, true}});
  EXPECT_TRUE(button->isPressed());
  // A pointer left out of the list counts as released; having last been over the button, it still
  // clicks.
  dispatcher.Process(*engine, {{PointerDispatcher::kMouseId, {600, 600}, false}});  // the finger lifted
  EXPECT_EQ(journal, (Names{"play", "listener"}));
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, PressTintsTheTargetGraphic) {
  // With no fade the tint takes its final value at once, so no frames need to run before the
  // checks.
  button->fadeDuration = 0;
  Pointer({100, 100}, true);
  EXPECT_EQ(image->transitionTint(), button->pressedColor);
  Pointer({400, 400}, false);
  EXPECT_EQ(image->transitionTint(), button->normalColor);
}

TEST_F(ButtonTest, AuthoredClickListWithArguments) {
  Json list = Json::parse(R"([
    {"target": "/Canvas", "type": "Menu", "handler": "Pick", "argument": 7},
    {"target": "/Canvas", "type": "Menu", "handler": "Named", "argument": "club"},
    {"target": "/Canvas", "type": "Menu", "handler": "Pick", "argument": "not a number"},
    {"target": "/Canvas", "type": "Menu", "handler": "Missing"},
    {"target": "/Nowhere", "type": "Menu", "handler": "Play_Click"},
    {"target": "/Canvas", "handler": "Play_Click"}
  ])");
  Json fields = {{"onClick", list}};
  std::vector<SceneObject*> tops;
  ContentReader reader(fields, image->object(), tops);
  ClickEvent e;
  e.Read(reader, "onClick");
  EXPECT_EQ(e.entries().size(), 5u);  // the one without a type is dropped
  // The other three kept entries journal nothing: one argument is not an int, one handler is not
  // registered and one target does not exist.
  e.Invoke(image->object());
  EXPECT_EQ(journal, (Names{"pick 7", "named club"}));
}

TEST_F(ButtonTest, DragEventsAfterTheThreshold) {
  Image& pad = Box("pad", {600, 300}, {200, 200});
  pad.object().AddComponent<DragProbe>();
  Pointer({600, 300}, true);
  Pointer({605, 300}, true);  // within the threshold
  Pointer({625, 300}, true);
  Pointer({640, 300}, true);
  Pointer({640, 300}, false);
  // The first 5 pixels are not reported: the first drag is 625 - 605 = 20 and the next 640 - 625 =
  // 15. Up comes before end.
  EXPECT_EQ(journal, (Names{"down -1", "begin", "drag 20", "drag 15", "up", "end"}));
}

// A quick flick: the last move (or the whole of it) arrives with the release, and still drags.
TEST_F(ButtonTest, AMoveThatComesWithTheReleaseIsDraggedFirst) {
  Image& pad = Box("pad", {600, 300}, {200, 200});
  pad.object().AddComponent<DragProbe>();
  Pointer({600, 300}, true);
  Pointer({625, 300}, true);
  Pointer({660, 300}, false);
  Pointer({600, 300}, true);
  // Press and release are 40 pixels apart with no move between, so this one call yields begin,
  // drag, up and end.
  Pointer({640, 300}, false);
  EXPECT_EQ(journal, (Names{"down -1", "begin", "drag 25", "drag 35", "up", "end", "down -1", "begin", "drag 40", "up",
                            "end"}));
}

// The whole road: injected device events, the window service's frame start, the dispatcher.
TEST_F(ButtonTest, InjectedInputClicksThroughTheServices) {
  // Input is static, so state left by another test would otherwise carry over.
  Input::Reset();
  engine->AddService(std::make_unique<WindowService>(*engine));
  // This dispatcher is driven by the engine's frames; the fixture's own one gets no calls in this
  // test.
  engine->AddService(std::make_unique<PointerDispatcher>());
  Screen::Set(1280, 720, 96);
  Input::MoveMouse({100, 100});
  engine.Frames(1);
  // Press and release each get a frame of their own, so that the dispatcher sees two separate
  // states.
  Input::PressMouse(0, true);
  engine.Frames(1);
  EXPECT_TRUE(button->isPressed());
  Input::PressMouse(0, false);
  engine.Frames(1);
  EXPECT_EQ(journal, (Names{"play", "listener"}));
  // Takes the mouse off the button, so the second click can come only from the touch.
  Input::MoveMouse({900, 600});
  Input::TouchEvent(4, {110, 95}, true, false);
  engine.Frames(1);
  Input::TouchEvent(4, {110, 95}, false, true);
  engine.Frames(2);
  EXPECT_EQ(journal, (Names{"play", "listener", "play", "listener"}));
}

TEST_F(ButtonTest, DestroyedHandlersAreForgotten) {
  Pointer({100, 100}, true);
  // The button goes while it is held down, so the release must not reach the destroyed object.
  engine->DestroyImmediate(image->object());
  Pointer({100, 100}, false);
  EXPECT_EQ(journal, Names{});
}

}  // namespace
