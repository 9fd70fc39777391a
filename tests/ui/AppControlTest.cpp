/*
 * Builds interface objects from JSON in each of the two editions and checks which values their
 * edition controls apply. The edition is set first through App::Initialize, then the object is
 * built, and two frames later the controls have done their work and removed themselves. Most lists
 * are read by place, the first entry for KVZ and the second for QDN, while colours carry the
 * edition's name. Hidden, destroyed and incompletely listed objects are covered too.
 */
#include "ui/AppControl.h"
#include "ui/AppVisibilityControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/App.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Weak.h"
#include "support/InterfaceFixture.h"

using namespace platform;

namespace {

// One label carrying every edition control, built in each edition.
const char* const kLabel = R"({"name": "label", "components": [
  {"type": "RectTransform", "anchoredPosition": [1, 1], "sizeDelta": [10, 10]},
  {"type": "Image", "color": "FFFFFF80"},
  {"type": "AppColorControl", "colors": [{"appType": "QDN", "color": "FF0000"}, {"appType": "KVZ", "color": "00FF00"},
                                         {"appType": "QDN", "color": "0000FF"}]},
  {"type": "AppPositionControl", "positions": [[10, 20], [30, 40]]},
  {"type": "AppSizeControl", "sizes": [[100, 50], [200, 60]]},
  {"type": "AppImageControl", "images": ["textures/ui/ok.png", "textures/ui/cancel.png"]},
  {"type": "AppVisibilityControl", "visibilities": [true, false]},
  {"type": "AppDestroyControl", "destructions": [false, false]}],
 "children": [{"name": "caption", "components": [{"type": "RectTransform"}, {"type": "Text"},
   {"type": "AppTextControl", "texts": ["FULL GAME", "SHOOTOUT"]}]}]})";

class AppControlTest : public InterfaceFixture {
 protected:
  // The edition is global state, so it is put back to KVZ for whatever test runs next.
  ~AppControlTest() override { App::Initialize(AppType::KVZ, false, false); }
  // The edition must be set before the object is built and its frames run, because the controls
  // act on the edition running at that time.
  SceneObject* Label(AppType edition) {
    App::Initialize(edition, false, false);
    SceneObject* o = Build(kLabel);
    engine.Frames(2);
    return o;
  }
};

TEST_F(AppControlTest, EachControlAppliesTheRunningEditionsValueAndRemovesItself) {
  struct Case {
    AppType edition;
    Color color;
    Vector2 position, size;
    const char *image, *caption;
    bool visible;
  };
  // The expected alpha of 128/255 comes from the image's own colour, FFFFFF80: the control's
  // six-digit colours replace the red, green and blue and leave the alpha alone. For QDN the first
  // of its two entries, red, is expected.
  const Case cases[] = {
      {AppType::KVZ, Color(0, 1, 0, 128 / 255.0f), {10, 20}, {100, 50}, "textures/ui/ok.png", "FULL GAME", true},
      {AppType::QDN, Color(1, 0, 0, 128 / 255.0f), {30, 40}, {200, 60}, "textures/ui/cancel.png", "SHOOTOUT", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    SceneObject* label = Label(c.edition);
    ASSERT_FALSE(label->isDestroyed());
    // Kept as a transform because the caption is checked even when its parent is hidden.
    Transform* caption = label->transform().Find("caption");
    // A hidden object's other controls wait until it is shown; the rest have gone.
    EXPECT_EQ(label->GetComponent<AppVisibilityControl>(), nullptr);
    // Looks for the common base class, so one call covers whatever kind of control might be left.
    // It is skipped for the hidden label, whose remaining controls haven't all run.
    if (c.visible) EXPECT_EQ(label->GetComponent<AppControl>(), nullptr);
    if (c.visible) EXPECT_EQ(caption->object().GetComponent<AppControl>(), nullptr);
    EXPECT_EQ(label->GetComponent<Graphic>()->color, c.color);
    EXPECT_EQ(RectTransform::Of(*label).anchoredPosition(), c.position);
    EXPECT_EQ(RectTransform::Of(*label).sizeDelta(), c.size);
    EXPECT_EQ(label->GetComponent<Image>()->sprite->texture(), Texture::LoadContent(c.image));
    EXPECT_EQ(label->activeSelf(), c.visible);
    // In the hidden case the caption's control hasn't run yet, so its text is still empty and not
    // "SHOOTOUT".
    EXPECT_EQ(caption->object().GetComponent<Text>()->text, c.visible ? c.caption : "");
  }
}

// Destroyed in one edition only; a list without the edition's entry changes nothing.
TEST_F(AppControlTest, TheDestroyFlagRemovesTheObjectOnlyInItsEdition) {
  // The destroy flag is true in the first place, for KVZ, and the text list has no second entry,
  // for QDN. The object has no Text component either.
  const char* badge = R"({"name": "badge", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "AppTextControl", "texts": ["only one"]},
    {"type": "AppDestroyControl", "destructions": [true, false]}]})";
  App::Initialize(AppType::KVZ, false, false);
  // The weak handle turns false once the object is destroyed; a plain pointer would dangle and
  // couldn't be tested.
  Weak<SceneObject> kvz = Build(badge);
  engine.Frames(2);
  EXPECT_FALSE(kvz);
}

TEST_F(AppControlTest, WithoutTheDestroyFlagTheShootoutEditionGetsItsOwnValues) {
  App::Initialize(AppType::QDN, false, false);
  SceneObject* o = Build(R"({"name": "badge", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "AppColorControl", "colors": [{"appType": "KVZ", "color": "00FF00"}, {"appType": "QDN", "color": "FF0000"},
                                           {"appType": "QDN", "color": "0000FF"}]},
    {"type": "AppTextControl", "texts": ["only one"]},
    {"type": "AppDestroyControl", "destructions": [true, false]}]})");
  engine.Frames(2);
  EXPECT_FALSE(o->isDestroyed());
  // The text control has neither an entry for this edition nor a text to change, yet it must
  // remove itself like the others.
  EXPECT_EQ(o->GetComponent<AppControl>(), nullptr);
  // The first entry for the edition wins.
  EXPECT_EQ(o->GetComponent<Graphic>()->color, Color(1, 0, 0, 1));
}

}  // namespace
