/*
 * Checks how a slider limits and rounds its value, where it puts its fill and handle, and how it
 * answers the mouse. The fixture builds the slider by hand and appends each value reported by
 * onValueChanged to a list, so tests can tell changes that notify from silent ones, and in which
 * order they came. Mouse positions turn into values by their share of the 200 pixel track. The
 * last test takes its slider from scene data instead and follows its event to a handler named
 * there.
 */
#include "platform/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Scene.h"
#include "WidgetFixture.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

// A 200 × 20 slider from x 540 to 740 at y 360, with a fill area and a handle area covering it.
class SliderTest : public WidgetFixture {
 protected:
  SliderTest() {
    RectTransform& rt = Box("volume", {640, 360}, {200, 20});
    rt.object().AddComponent<Image>();
    fill = &Stretch("fill", Stretch("fill area", rt.transform()).transform());
    // Left out of pointer hits, so the fill does not take the presses made over it.
    fill->object().AddComponent<Image>().raycastTarget = false;
    handle = &Stretch("handle", Stretch("handle area", rt.transform()).transform());
    // Once the slider brings the handle's anchors together along the track, this is its width of
    // 20; the 0 keeps it as high as its area.
    handle->SetSizeDelta({20, 0});
    handle->object().AddComponent<Image>();
    slider = &rt.object().AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedWhenWhole) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float min, max;
    bool whole;
    float input, value, normalized;
  };
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4. Whole values must also lie
  // within the range, so 0.5 to 3.5 allows 1 to 3, and 0.2 to 0.8, which holds none, falls back to
  // the minimum. So do NaN and an empty or reversed range. The share is still measured on the
  // range as set: (1 - 0.5) / 3 = 1/6.
  const Case cases[] = {
      {0, 1, false, 0.3f, 0.3f, 0.3f},   {0, 1, false, -3, 0, 0},          {0, 1, false, 7, 1, 1},
      {0, 10, true, 2.5f, 2, 0.2f},      {0, 10, true, 3.5f, 4, 0.4f},     {0, 10, true, -0.4f, 0, 0},
      {18, 34, true, 33.6f, 34, 1},      {-5, 5, true, -2.5f, -2, 0.3f},   {0.5f, 3.5f, true, 0.5f, 1, 1 / 6.0f},
      {0.5f, 3.5f, true, 3.5f, 3, 5 / 6.0f}, {0.2f, 0.8f, true, 0.5f, 0.2f, 0}, {0, 1, false, nan, 0, 0},
      {0, 10, true, inf, 10, 1},         {5, 5, false, 9, 5, 0},           {1, 0, false, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.input);
    // The cases share one slider, so its range and rounding are set first and the input last, to
    // be judged by the new settings.
    slider->SetValueWithoutNotify(c.min);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.input);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-6f);
  }
}

TEST_F(SliderTest, RangeChangesClampTheValueWithNotification) {
  slider->SetMaxValue(40);
  slider->SetValue(30);
  slider->SetMinValue(18);
  slider->SetMaxValue(25);
  EXPECT_FLOAT_EQ(slider->value(), 25);
  slider->SetValue(25);
  slider->SetValueWithoutNotify(20);
  slider->SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 21.5f);
  // One entry for 30, one when the new maximum cuts it to 25, and one for 18 + 0.5 × 7 = 21.5.
  // Raising the minimum below the value, setting 25 again and the silent 20 add nothing.
  EXPECT_EQ(values, (std::vector<float>{30, 25, 21.5f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEachDirection) {
  struct Case {
    Slider::Direction direction;
    Vector2 fillMin, fillMax, handleAnchor;
  };
  // At a quarter, the two reversed directions measure from the far end, so the edge of the fill
  // and the handle sit at 1 - 0.25 = 0.75.
  const Case cases[] = {
      {Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
      {Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
      {Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
      {Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
  };
  slider->SetValue(0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    slider->SetDirection(c.direction);
    EXPECT_EQ(fill->anchorMin(), c.fillMin);
    EXPECT_EQ(fill->anchorMax(), c.fillMax);
    EXPECT_EQ(handle->anchorMin(), c.handleAnchor);
    // The handle's anchors meet along the slide and span the full width across it. Vertical cases
    // have an anchor x of 0, which tells the two apart.
    Vector2 across = c.handleAnchor.x > 0 ? Vector2(c.handleAnchor.x, 1) : Vector2(1, c.handleAnchor.y);
    EXPECT_EQ(handle->anchorMax(), across);
  }
  // A filled image shows the share as its fill amount and keeps covering its area.
  Image* image = fill->GetComponent<Image>();
  image->type = Image::Type::Filled;
  slider->SetValue(0.6f);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.6f);
  EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
}

TEST_F(SliderTest, PressJumpsDragFollowsAndTheHandleKeepsItsGrip) {
  slider->SetMaxValue(10);
  // 50 of the track's 200 pixels, so 2.5 out of 10. The later moves to 620 and 690 are 80 and 150
  // pixels along and give 4 and 7.5.
  Mouse({590, 360}, true);  // a quarter along
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  Mouse({620, 362}, true);
  Mouse({690, 362}, true);
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  Mouse({800, 362}, true);  // beyond the end
  EXPECT_FLOAT_EQ(slider->value(), 10);
  Mouse({800, 362}, false);
  Mouse({700, 340}, false);  // released: moving no longer drags
  EXPECT_EQ(values, (std::vector<float>{2.5f, 4, 7.5f, 10}));

  // The handle now sits at x 740; pressed 6 pixels left of its centre, it does not jump.
  Mouse({734, 360}, true);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  // The grip of 6 pixels is kept: 684 + 6 = 690, which is 7.5 again.
  Mouse({684, 360}, true);
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  Mouse({684, 360}, false);
}

TEST_F(SliderTest, ReversedAndBlockedSliders) {
  slider->SetDirection(Slider::Direction::RightToLeft);
  // A quarter from the left is three quarters from the right, where this direction starts.
  Mouse({590, 360}, true);
  Mouse({590, 360}, false);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  slider->interactable = false;
  // If it still listened, this press would give 0.2 and the drag to 600 would give 0.7.
  Mouse({700, 360}, true);
  Mouse({600, 360}, true);
  Mouse({600, 360}, false);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(SliderTest, AuthoredSliderLoadsFromAScene) {
  engine.content.Write("scenes/tactics.json", R"({"objects":[{"name":"Menu", "components":[{"type":"Canvas"}],
    "children":[{"name":"def", "components":[{"type":"RectTransform"},
      {"type":"Slider", "direction": "BottomToTop", "minValue": -3, "maxValue": 3, "wholeNumbers": true,
       "value": 1.6, "handleRect": "area/handle",
       "onValueChanged": [{"target": "/Canvas", "type": "Settings", "handler": "Volume"}]}],
      "children":[{"name":"area", "components":[{"type":"RectTransform"}],
                   "children":[{"name":"handle", "components":[{"type":"RectTransform"}]}]}]}]}]})");
  // The scene's event names /Canvas as its target, so the fixture's canvas has to outlive the
  // load.
  engine->KeepAcrossLoads(canvas->object());
  engine->scenes().LoadScene("tactics");
  engine.Frames(1);
  SceneObject* o = engine->Find("Menu/def");
  ASSERT_NE(o, nullptr);
  Slider* s = o->GetComponent<Slider>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->value(), 2);
  EXPECT_EQ(s->direction(), Slider::Direction::BottomToTop);
  ASSERT_NE(s->handleRect, nullptr);
  // 1.6 was rounded to 2, and (2 + 3) / 6 is 5/6 of the way up.
  EXPECT_FLOAT_EQ(s->handleRect->anchorMin().y, 5 / 6.0f);
  s->SetValue(-2.2f);
  // A single entry, for -2.2 rounded to -2: loading the authored value told the handler nothing.
  EXPECT_EQ(journal, Names{"volume -2.000000"});
}

}  // namespace
