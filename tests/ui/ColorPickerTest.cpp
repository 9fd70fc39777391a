#include "ui/ColorPicker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "support/InterfaceFixture.h"

using namespace platform;

namespace {

// The shipped palette, 256 × 160 pixels shown at one pixel per layout unit, its lower-left
// corner at (400, 200) on the screen.
class ColorPickerTest : public InterfaceFixture {
 protected:
  ColorPickerTest() {
    SceneObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    picker = Build(R"({"name": "kit_colour", "template": "ColorPicker", "components": [{"type": "RectTransform",
      "override": true, "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [400, 200]}]})",
                   &canvas->transform())
                 ->GetComponent<ColorPicker>();
    picker->onColorChanged = [this](Color c) { picked.push_back(c); };
    engine.Frames(1);
  }
  Color PaletteAt(int x, int y) { return picker->palette()->sprite->texture()->GetPixel(x, y); }

  ColorPicker* picker = nullptr;
  std::vector<Color> picked;
};

TEST_F(ColorPickerTest, WhileActiveThePressedPointerPicksTheOpaquePixelUnderIt) {
  ASSERT_NE(picker->palette(), nullptr);
  EXPECT_FALSE(picker->isAvtive);
  Mouse({464, 280}, true);
  Mouse({464, 280}, false);
  EXPECT_TRUE(picked.empty());

  picker->isAvtive = true;
  Mouse({464, 280}, true);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], PaletteAt(64, 80));
  EXPECT_EQ(picker->color, PaletteAt(64, 80));
  // Held still, nothing new; moved along, the next colour; in a see-through corner, nothing.
  Mouse({464, 280}, true);
  Mouse({600, 300}, true);
  Mouse({400, 200}, true);
  Mouse({400, 200}, false);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[1], PaletteAt(200, 100));
  EXPECT_EQ(picker->color.a, 1);
  // Released, moving picks nothing.
  Mouse({500, 250}, false);
  EXPECT_EQ(picked.size(), 2u);
}

}  // namespace
