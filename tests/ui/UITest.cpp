/*
 * Checks the static helpers that menus build on: finding components by path, putting values into
 * them, moving and resizing rectangles, rotating points, fading, sliding and playing click sounds.
 * The fixture makes an engine, a UI object and a panel, and the tests hang children under the
 * panel and address them by name. Fades and motions take their first step within the call and go
 * on as the test runs frames. They return a handle for stopping them, which is 0 when nothing is
 * left running. The last test loads the interface object from shipped content instead.
 */
#include "ui/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ComponentTypes.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/RenderTexture.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// An enum with a ToString beside it, which is how a value of such a type comes to be shown as
// text.
enum class Line { Defence, Midfield };
const char* ToString(Line l) { return l == Line::Defence ? "DEF" : "MID"; }

// The frame length is a parameter because the size of a step depends on it: fades are checked at
// 0.1 s, motions at a finer step. The engine owns the objects, and the pointers here just refer to
// them.
class UITest : public ::testing::Test {
 protected:
  explicit UITest(double frameTime = 0.1) : engine(frameTime) {
    engine.Frames(1);
    ui = &engine->CreateObject("UI").AddComponent<UI>();
    panel = &engine->CreateObject("panel").AddComponent<RectTransform>();
  }
  // Makes a named object with one component. Without a parent it goes directly under the panel,
  // where a plain name serves as its path.
  template <class T>
  T& Child(const std::string& name, Transform* parent = nullptr) {
    return engine->CreateObject(name, parent ? parent : &panel->transform()).AddComponent<T>();
  }
  TestEngine engine;
  UI* ui = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(UITest, FindsTheComponentOfEachKindByPath) {
  RectTransform& row = Child<RectTransform>("row");
  Child<Text>("name", &row.transform());
  Child<Button>("edit", &row.transform());
  Child<InputField>("number", &row.transform());
  Child<Toggle>("captain", &row.transform());
  Child<Slider>("height", &row.transform());
  EXPECT_EQ(UI::FindRect(panel, "row"), &row);
  EXPECT_NE(UI::FindText(panel, "row/name"), nullptr);
  EXPECT_NE(UI::FindButton(panel, "row/edit"), nullptr);
  EXPECT_NE(UI::FindInput(panel, "row/number"), nullptr);
  EXPECT_NE(UI::FindToggle(panel, "row/captain"), nullptr);
  EXPECT_NE(UI::FindSlider(panel, "row/height"), nullptr);
  // A child of the right name but the wrong kind gives null, as do a missing child and a null
  // root, so callers have one case to check.
  EXPECT_EQ(UI::FindToggle(panel, "row/number"), nullptr);
  EXPECT_EQ(UI::FindInput(panel, "row/missing"), nullptr);
  EXPECT_EQ(UI::FindSlider(nullptr, "row/height"), nullptr);
}

TEST_F(UITest, SetValueWithNothingToSetChangesNothing) {
  Text& text = Child<Text>("text");
  text.text = "old";
  UI::SetValue(panel, "missing", "new");
  // An empty value, a null sprite and a null string all mean "leave it alone": they neither clear
  // the text nor hide its object.
  UI::SetValue(panel, "text", UIValue());
  UI::SetValue(panel, "text", std::shared_ptr<Sprite>());
  UI::SetValue(panel, "text", static_cast<const char*>(nullptr));
  UI::SetValue(static_cast<Component*>(nullptr), "text", "new");
  EXPECT_EQ(text.text, "old");
  EXPECT_TRUE(text.object().activeSelf());
}

TEST_F(UITest, SetValueFlagShowsOrHidesTheChildAndItsGraphic) {
  Image& image = Child<Image>("icon");
  // The object and its graphic are switched off separately, because the flag has to set both. An
  // active object with a disabled image would still show nothing.
  image.object().SetActive(false);
  image.SetEnabled(false);
  UI::SetValue(panel, "icon", true);
  EXPECT_TRUE(image.object().activeSelf());
  EXPECT_TRUE(image.enabled());
  UI::SetValue(panel, "icon", false);
  EXPECT_FALSE(image.object().activeSelf());
  EXPECT_FALSE(image.enabled());
}

TEST_F(UITest, SetValuePutsImagesTexturesAndColoursInPlace) {
  Image& image = Child<Image>("icon");
  RawImage& raw = Child<RawImage>("preview");
  auto sprite = Sprite::Create(Texture::White(), Rect{0, 0, 1, 1});
  auto target = std::make_shared<RenderTexture>(64, 32);
  UI::SetValue(panel, "icon", sprite);
  UI::SetValue(panel, "preview", target);
  // The colour is set after the sprite and leaves it in place, so the two can be given in either
  // order.
  UI::SetValue(panel, "icon", Color(1, 0, 0, 0.5f));
  EXPECT_EQ(image.sprite, sprite);
  EXPECT_EQ(raw.texture, target);
  EXPECT_EQ(image.color, Color(1, 0, 0, 0.5f));
  // A texture never lands in an image, nor a sprite in a raw image.
  UI::SetValue(panel, "icon", Texture::White());
  UI::SetValue(panel, "preview", sprite);
  EXPECT_EQ(image.sprite, sprite);
  EXPECT_EQ(raw.texture, target);
}

// The type of the value picks its form: numbers are written without padding (2.5 and not
// 2.500000), enums go through their ToString, and line breaks in text are kept. The path leads
// through two levels of children.
TEST_F(UITest, SetValueShowsEverythingElseAsText) {
  RectTransform& details = Child<RectTransform>("details");
  RectTransform& info = Child<RectTransform>("info", &details.transform());
  Text& text = Child<Text>("value", &info.transform());
  struct Case {
    UIValue value;
    std::string shown;
  };
  const Case cases[] = {{42, "42"}, {-7, "-7"}, {"club", "club"}, {std::string("two\nlines"), "two\nlines"},
                        {2.5f, "2.5"}, {Line::Midfield, "MID"}};
  for (const Case& c : cases) {
    UI::SetValue(panel, "details/info/value", c.value);
    EXPECT_EQ(text.text, c.shown);
  }
}

TEST_F(UITest, LayoutSettersChangeOneCoordinate) {
  RectTransform& rt = Child<RectTransform>("box");
  rt.SetAnchoredPosition({10, 20});
  rt.SetSizeDelta({100, 50});
  // Position (10, 20) and size (100, 50) about the centre put the edges at -40 and 60 across, -5
  // and 45 up. Right and top are insets, so their sign turns: 20 from the right is an offsetMax.x
  // of -20. Left and bottom are used as they are.
  UI::SetRight(&rt, 20);
  EXPECT_EQ(rt.offsetMax(), Vector2(-20, 45));
  UI::SetTop(&rt, 5);
  EXPECT_EQ(rt.offsetMax(), Vector2(-20, -5));
  UI::SetLeft(&rt, -60);
  EXPECT_EQ(rt.offsetMin(), Vector2(-60, -5));
  UI::SetBottom(&rt, -25);
  EXPECT_EQ(rt.offsetMin(), Vector2(-60, -25));
  EXPECT_EQ(rt.offsetMax(), Vector2(-20, -5));
  // The four edges now enclose 40 by 20 around (-40, -15). Setting x to 3 keeps the -15, and
  // setting the height to 8 keeps both the width and the position.
  UI::SetPosX(&rt, 3);
  UI::SetHeight(&rt, 8);
  EXPECT_EQ(rt.anchoredPosition(), Vector2(3, -15));
  EXPECT_EQ(rt.sizeDelta(), Vector2(40, 8));
  UI::SetPosY(&rt, 4);
  UI::SetWidth(&rt, 9);
  EXPECT_EQ(rt.anchoredPosition(), Vector2(3, 4));
  EXPECT_EQ(rt.sizeDelta(), Vector2(9, 8));
}

TEST_F(UITest, RotationsTurnAboutTheForwardAxis) {
  // Sine and cosine are rounded, so turned points are compared within a tolerance. The pivot
  // itself has no offset to turn and comes out exact.
  auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-5f; };
  EXPECT_TRUE(near(UI::RotateDirection({1, 0, 0}, 90), {0, 1, 0}));
  // Positive angles turn counter-clockwise: the offset from the pivot, (2, 0), becomes (0, 2), and
  // adding the pivot back gives (1, 3).
  EXPECT_TRUE(near(UI::RotatePoint({3, 1, 0}, {1, 1, 0}, 90), {1, 3, 0}));
  EXPECT_TRUE(near(UI::RotatePoint({3, 1, 0}, {1, 1, 0}, -180), {-1, 1, 0}));
  EXPECT_EQ(UI::RotatePoint({1, 1, 0}, {1, 1, 0}, 45), Vector3(1, 1, 0));
}

TEST_F(UITest, FadeStartsFromZeroAndStepsAtOnce) {
  CanvasGroup& group = Child<CanvasGroup>("bar");
  RoutineHandle h = UI::Fade(&group, 2);
  EXPECT_NE(h, 0u);
  // A speed of 2 over a frame of 0.1 s is a step of 0.2, so the call and four frames bring the
  // alpha to 1.
  EXPECT_FLOAT_EQ(group.alpha, 0.2f);
  engine.Frames(4);
  EXPECT_FLOAT_EQ(group.alpha, 1);
  EXPECT_EQ(UI::Fade(panel, 2), 0u);  // nothing to fade
}

// Frames of 0.01 s: at 220 units per second a full step is 2.2 units.
class MotionTest : public UITest {
 protected:
  MotionTest() : UITest(0.01) {}
};

TEST_F(MotionTest, SlowsOverTheLastThirtyPercentAndEndsOnTheTarget) {
  RectTransform& rt = Child<RectTransform>("slide");
  int called = 0;
  UI::Motion(&rt, {0, 0}, {100, 0}, 220, [&] { ++called; });
  EXPECT_NEAR(rt.anchoredPosition().x, 2.2f, 1e-4f);  // the first step is taken at once
  float last = rt.anchoredPosition().x;
  float slowest = 2.2f;
  // The motion takes fewer than 80 frames, so the limit of 500 is there to end the test if the
  // callback never comes.
  for (int frame = 0; frame < 500 && called == 0; ++frame) {
    engine.Frames(1);
    float x = rt.anchoredPosition().x;
    // The last step jumps to the target and does not follow the speed rule, so it is left out of
    // the measuring.
    if (called) break;
    float remaining = 100 - last, step = x - last;
    // The speed falls with what is left of the final 30 units, down to a tenth: with 15 left a
    // step is 1.1, and with less than 3 left it is 0.22. Without that floor the slide would creep
    // towards its target and not arrive.
    float expected = remaining >= 30 ? 2.2f : 2.2f * std::max(0.1f, remaining / 30);
    ASSERT_NEAR(step, expected, 1e-3f) << "at " << last;
    slowest = std::min(slowest, step);
    last = x;
  }
  EXPECT_EQ(called, 1);
  EXPECT_EQ(rt.anchoredPosition(), Vector2(100, 0));
  EXPECT_NEAR(slowest, 0.22f, 1e-3f);  // a tenth of the speed, reached just before the end
  engine.Frames(3);
  EXPECT_EQ(called, 1);
}

TEST_F(MotionTest, AMotionAlreadyThereSnapsAndCallsBackAtOnce) {
  RectTransform& rt = Child<RectTransform>("slide");
  rt.SetAnchoredPosition({5, 5});
  int called = 0;
  // Without a start point the motion begins where the rectangle is. It ends inside this call, so
  // no routine is left to stop and the handle is 0.
  RoutineHandle h = UI::Motion(&rt, {5, 5}, 220, [&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(h, 0u);
  UI::Motion(&rt, {5.5f, 5}, 220);  // within one step, without a callback
  EXPECT_EQ(rt.anchoredPosition(), Vector2(5.5f, 5));
}

TEST_F(MotionTest, StoppedOrDestroyedMotionsNeverCallBack) {
  RectTransform& stopped = Child<RectTransform>("stopped");
  RectTransform& doomed = Child<RectTransform>("doomed");
  int called = 0;
  RoutineHandle h = UI::Motion(&stopped, {0, 0}, {100, 0}, 220, [&] { ++called; });
  UI::Motion(&doomed, {0, 0}, {100, 0}, 220, [&] { ++called; });
  engine.Frames(2);
  UI::StopAction(h);
  // Stopping 0, or a handle that was stopped before, does nothing, so callers can keep an old
  // handle without tracking it.
  UI::StopAction(0);
  UI::StopAction(h);
  engine->DestroyImmediate(doomed.object());
  float x = stopped.anchoredPosition().x;
  // A motion still running would arrive and call back well within these 100 frames, so a count of
  // 0 means that both have really ended.
  engine.Frames(100);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(stopped.anchoredPosition().x, x);
}

// The interface object as the start-up scene brings it in, from the game's own content: each
// kind of click finds a shipped sound of its own, short and audible, and plays it once.
TEST(ShippedUITest, EachClickPlaysItsOwnShippedSound) {
  TestEngine engine(0.1, true);
  // The component types must be known before the interface object is instantiated, since its
  // content refers to them by name.
  RegisterComponentTypes(engine->registry());
  engine.Frames(1);
  ASSERT_NE(engine->Instantiate("UI"), nullptr);
  ASSERT_NE(UI::current, nullptr);
  AudioSource* audio = UI::current->audio;
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->isPlaying());
  // Clips are told apart by address, so three entries at the end mean that no two kinds of click
  // share one.
  std::set<const AudioClip*> heard;
  for (SoundType type : {SoundType::MenuClick, SoundType::SetClick, SoundType::SelClick}) {
    SCOPED_TRACE(static_cast<int>(type));
    UI::PlaySound(type);
    const std::shared_ptr<AudioClip>& clip = audio->clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_FALSE(audio->loop());
    // No frame has run since PlaySound, so the clip must stand at its very start.
    EXPECT_EQ(audio->time(), 0);
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LT(clip->length(), 0.2f);  // a click, not a jingle
    int peak = 0;
    // Samples are signed 16-bit. Widened to int, the lowest one, -32768, still has a positive
    // counterpart.
    for (std::int16_t v : clip->data()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // A quarter of full scale, 8191, is the least peak that counts as audible here.
    EXPECT_GT(peak, 32767 / 4);
    heard.insert(clip.get());
    engine.Frames(1);
  }
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
