/*
 * Checks how a TextLabel turns its text into the mesh of a MeshRenderer on the same object. Both
 * tests set up the label, run a frame and only then read quadCount or the mesh. The first test
 * takes one label through three states, so its later steps rely on settings left by the earlier
 * ones.
 */
#include <gtest/gtest.h>

#include "footballers/TextLabel.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

TEST(TextLabelTest, GlyphsAndTheirUnderlayBecomeQuadsFacingTheCamera) {
  TestEngine engine(0.1, true);
  Camera& cam = engine->CreateObject("camera").AddComponent<Camera>();
  cam.transform().SetPosition({0, 2, -6});
  cam.transform().SetForward({0.3f, -0.2f, 1});
  TextLabel& label = engine->CreateObject("label").AddComponent<TextLabel>();
  label.SetText("J. MARLOWE");
  engine.Frames(1);
  EXPECT_EQ(label.quadCount(), 9) << "the blank draws nothing";
  auto* renderer = label.object().GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer && renderer->mesh);
  Bounds box = renderer->mesh->bounds();
  EXPECT_NEAR(box.center.x, 0, 0.05f) << "centred on its object";
  EXPECT_LT(box.size().y, label.height * 1.1f);
  EXPECT_GT(box.size().x, box.size().y);
  EXPECT_EQ(renderer->material->mainTexture(), label.fontMaterial().mainTexture());
  EXPECT_LT(Rotations::Angle(label.transform().rotation(), cam.transform().rotation()), 0.01f);

  // The underlay adds a second quad for each visible glyph, so 9 become 18, and at 4 vertices a
  // quad the mesh holds 72 colours. The two ends of that list show the order: underlay quads
  // first, face quads last.
  label.SetUnderlay(true);
  label.SetUnderlayColor(Color(1, 1, 1, 0.5f));
  label.SetColor(Color::Black());
  engine.Frames(1);
  EXPECT_EQ(label.quadCount(), 18);
  ASSERT_EQ(renderer->mesh->colors.size(), 72u);
  EXPECT_EQ(renderer->mesh->colors.front(), Color(1, 1, 1, 0.5f)) << "the underlay lies below the face";
  EXPECT_EQ(renderer->mesh->colors.back(), Color::Black());
  EXPECT_EQ(label.fontMaterial().properties().GetFloat("_Underlay"), 1);

  // The underlay is still on here, so an empty text must yield neither kind of quad.
  label.SetText("");
  engine.Frames(1);
  EXPECT_EQ(label.quadCount(), 0);
}

TEST(TextLabelTest, AMissingFontDrawsNothing) {
  TestEngine engine(0.1, true);
  TextLabel& label = engine->CreateObject("label").AddComponent<TextLabel>();
  label.font = "NoSuchFamily";
  label.SetText("7");
  // Stderr is captured for this frame and the result dropped, so the test passes with or without a
  // message.
  testing::internal::CaptureStderr();
  engine.Frames(1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(label.quadCount(), 0);
}

}  // namespace
