/*
 * Checks by hand-worked values that a screen point is carried along a camera's ray to a plane, and
 * that the transform setters change one component in world or local space. Each test builds its
 * own engine and objects.
 */
#include <gtest/gtest.h>

#include "foundation/geometry/Geom.h"
#include "foundation/geometry/TransformExt.h"
#include "foundation/geometry/VectorNear.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "support/TestEngine.h"

using platform::Vector3;

TEST(ScreenToPlaneTest, CameraRayMeetsThePlaneAheadOnly) {
  TestEngine engine;
  platform::Screen::Set(1280, 720, 96);
  platform::Camera& cam = engine->CreateObject("camera").AddComponent<platform::Camera>();
  cam.transform().SetPosition({0, 10, 0});
  cam.transform().SetEulerAngles({90, 0, 0});
  platform::Plane ground = platform::Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0});
  // The camera looks straight down from a height of 10, so the screen's middle meets the origin;
  // the z of 123 has no influence.
  EXPECT_TRUE(VectorNear(Geom::ScreenToPlanePoint({640, 360, 123}, cam, ground), {0, 0, 0}, 1e-3f));
  // The top edge is 30 degrees off the view axis: 10 × tan 30° = 5.7735.
  EXPECT_TRUE(VectorNear(Geom::ScreenToPlanePoint({640, 720, 0}, cam, ground), {0, 0, 5.7735f}, 1e-3f));
  platform::Plane above = platform::Plane::FromNormalAndPoint({0, 1, 0}, {0, 20, 0});
  // A plane behind the camera, like the parallel wall below, gives the zero vector.
  EXPECT_EQ(Geom::ScreenToPlanePoint({640, 360, 0}, cam, above), Vector3(0));
  platform::Plane wall = platform::Plane::FromNormalAndPoint({1, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Geom::ScreenToPlanePoint({640, 360, 0}, cam, wall), Vector3(0));
}

TEST(TransformExtTest, SettersChangeOneComponent) {
  TestEngine engine;
  platform::SceneObject& parent = engine->CreateObject("parent");
  // With an uneven scale and an offset on the parent, a setter writing local positions would miss
  // the world values expected below.
  parent.transform().SetLocalScale({2, 4, 0.5f});
  parent.transform().SetPosition({1, 1, 1});
  platform::Transform& t = engine->CreateObject("child", &parent.transform()).transform();
  t.SetPosition({3, 4, 5});
  TransformExt::SetYPos(t, 0);
  EXPECT_TRUE(VectorNear(t.position(), {3, 0, 5}, 1e-5f));
  TransformExt::SetXPos(t, -1);
  TransformExt::SetZPos(t, 2);
  EXPECT_TRUE(VectorNear(t.position(), {-1, 0, 2}, 1e-5f));
  TransformExt::SetXScale(t, 3);
  EXPECT_EQ(t.localScale(), Vector3(3, 1, 1));
  TransformExt::SetWorldScale(t, {1, 1, 1});
  EXPECT_TRUE(VectorNear(t.lossyScale(), {1, 1, 1}, 1e-5f));
  // The parent's scale is divided out: 1/2, 1/4 and 1/0.5.
  EXPECT_TRUE(VectorNear(t.localScale(), {0.5f, 0.25f, 2}, 1e-5f));
  TransformExt::SetYAngle(t, 90);
  EXPECT_TRUE(VectorNear(t.eulerAngles(), {0, 90, 0}, 1e-3f));
}
