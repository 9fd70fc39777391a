#include "platform/ScrollRect.h"

#include "platform/RectClip.h"
#include "platform/Scrollbar.h"
#include "platform/WidgetFixture.h"

using namespace platform;

namespace {

// A view 400 × 200 in the middle of the screen onto a list 500 high, pinned by its top-left
// corner, with a vertical scrollbar 20 wide on its right.
class ScrollRectTest : public WidgetFixture {
 protected:
  ScrollRectTest() {
    RectTransform& view = Box("view", {640, 360}, {400, 200});
    view.object().AddComponent<Image>();
    view.object().AddComponent<RectClip>();
    content = &Stretch("content", view.transform());
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({400, 500});
    RectTransform& track = Box("bar", {850, 360}, {20, 200});
    track.object().AddComponent<Image>();
    handle = &Stretch("handle", track.transform());
    handle->object().AddComponent<Image>();
    bar = &track.object().AddComponent<Scrollbar>();
    bar->handleRect = handle;
    bar->SetDirection(Scrollbar::Direction::TopToBottom);
    scroll = &view.object().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->verticalScrollbar = bar;
    engine.Frames(1);
  }
  float offset() const { return scroll->GetOffset(ScrollRect::Vertical); }
  void Wheel(float notches) {
    Input::MoveMouse({640, 360});
    Input::ScrollMouse({0, notches});
    engine.Frames(1);
  }

  RectTransform* content = nullptr;
  RectTransform* handle = nullptr;
  Scrollbar* bar = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerWithinItsEnds) {
  struct Case {
    float pointerMove, offset;
  };
  // From the top: up by 100 scrolls on by 100; far up stops at the end (500 - 200); down stops
  // at the start.
  for (Case c : {Case{100, 100}, Case{1000, 300}, Case{-1000, 0}}) {
    SCOPED_TRACE(c.pointerMove);
    scroll->SetOffset(ScrollRect::Vertical, 0);
    Mouse({640, 300}, true);
    Mouse({640, 300 + c.pointerMove / 2}, true);
    Mouse({640, 300 + c.pointerMove}, true);
    EXPECT_TRUE(scroll->isDragging());
    Mouse({640, 300 + c.pointerMove}, false);
    EXPECT_FLOAT_EQ(offset(), c.offset);
    EXPECT_FALSE(scroll->isDragging());
  }
}

TEST_F(ScrollRectTest, TheWheelScrollsBySteps) {
  Wheel(-1);
  EXPECT_FLOAT_EQ(offset(), 60);
  Wheel(-10);
  EXPECT_FLOAT_EQ(offset(), 300);
  Wheel(2);
  EXPECT_FLOAT_EQ(offset(), 180);
  // Away from the view the wheel does nothing.
  Input::MoveMouse({100, 100});
  Input::ScrollMouse({0, 5});
  engine.Frames(1);
  EXPECT_FLOAT_EQ(offset(), 180);
}

TEST_F(ScrollRectTest, TheScrollbarShowsThePartInSightAndMovesTheContent) {
  scroll->SetOffset(ScrollRect::Vertical, 150);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(bar->size(), 0.4f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  // The handle sits from 30 % to 70 % of the track, the list's top at the track's top.
  EXPECT_NEAR(handle->anchorMin().y, 0.3f, 1e-5f);
  EXPECT_NEAR(handle->anchorMax().y, 0.7f, 1e-5f);

  // Grabbed by its middle and dragged 60 down: 60 of the 120 the handle can travel.
  Mouse({850, 360}, true);
  Mouse({850, 330}, true);
  Mouse({850, 300}, true);
  Mouse({850, 300}, false);
  EXPECT_NEAR(bar->value(), 1, 1e-5f);
  EXPECT_NEAR(offset(), 300, 1e-3f);

  // A list that fits its view has no scrollbar.
  content->SetSizeDelta({400, 150});
  engine.Frames(1);
  EXPECT_FALSE(bar->object().activeSelf());
  EXPECT_FLOAT_EQ(scroll->GetScrollableLength(ScrollRect::Vertical), 0);
}

}  // namespace
