/*
 * Tests how a polygon authored as scene objects becomes an area. Corner objects hold links to
 * their neighbours, the polygon component walks those links into a clockwise ring, and
 * PolygonArea::Build turns that ring about an axis into its own points. A ring that does not close
 * gives no points at all. Running frames is part of several tests, because tidying transforms,
 * removing authoring objects and forgetting destroyed corners show up only after a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/geometry/PointControl.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/geometry/PolygonControl.h"
#include "foundation/geometry/VectorNear.h"
#include "platform/Weak.h"
#include "support/TestEngine.h"

using platform::Vector3;

namespace {
// A polygon object with one corner per position, each linked to its neighbours in the order
// given (a ring walked in that order).
class PolygonControlTest : public ::testing::Test {
 protected:
  // Each call starts the points list afresh, so after a second call the fixture can reach only the
  // newer polygon's corners.
  PolygonControl& Polygon(const std::vector<Vector3>& corners, bool destroy = false) {
    platform::SceneObject& o = engine->CreateObject("area");
    PolygonControl& polygon = o.AddComponent<PolygonControl>();
    polygon.destroy = destroy;
    points.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
      platform::SceneObject& c = engine->CreateObject("p" + std::to_string(i), &o.transform());
      c.transform().SetPosition(corners[i]);
      points.push_back(&c.AddComponent<PointControl>());
    }
    // The remainder closes the ring: with four corners, the last one links to index 0. The size
    // check keeps a single corner from being linked to itself.
    for (size_t i = 0; i < points.size() && points.size() > 1; ++i) Link(*points[i], *points[(i + 1) % points.size()]);
    return polygon;
  }
  static void Link(PointControl& a, PointControl& b) {
    a.AddContact(b);
    b.AddContact(a);
  }

  TestEngine engine;
  // Plain pointers to components that live in the engine's scene; an entry is stale once its
  // object has been destroyed.
  std::vector<PointControl*> points;
};
}  // namespace

TEST_F(PolygonControlTest, RingComesBackClockwise) {
  std::vector<Vector3> clockwise{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
  EXPECT_EQ(Polygon(clockwise).GetPoints(), clockwise);
  std::vector<Vector3> counter{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  // The counter-clockwise ring is reversed as a whole, so the walk's last corner comes first.
  EXPECT_EQ(Polygon(counter).GetPoints(), (std::vector<Vector3>{{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}}));
}

TEST_F(PolygonControlTest, WalkFollowsTheLinksNotTheHierarchy) {
  // In hierarchy order these corners would cross over; the links 0, 2, 1, 3 describe the proper
  // square.
  PolygonControl& polygon = Polygon({{0, 0, 0}, {10, 0, 10}, {0, 0, 10}, {10, 0, 0}});
  // The helper has already linked the corners in list order, and those links would offer the walk
  // wrong neighbours.
  for (PointControl* p : points) p->ClearContacts();
  Link(*points[0], *points[2]);
  Link(*points[2], *points[1]);
  Link(*points[1], *points[3]);
  Link(*points[3], *points[0]);
  EXPECT_EQ(polygon.GetPoints(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}));
  // Of the unvisited contacts, the first in hierarchy order comes next.
  EXPECT_EQ(polygon.GetNextPoint({points[0]}, *points[0]), points[2]);
  // Both contacts of the first corner have been visited, which ends the walk with null.
  EXPECT_EQ(polygon.GetNextPoint({points[0], points[2], points[3]}, *points[0]), nullptr);
}

TEST_F(PolygonControlTest, BrokenRingBuildsNothing) {
  PolygonControl& polygon = Polygon({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}});
  // Corners 0, 1 and 2 remain a chain, but nothing leads back from its end to the start.
  points[3]->ClearContacts();
  EXPECT_TRUE(polygon.GetPoints().empty());
  PolygonArea area;
  area.control = &polygon;
  area.Build({0, 0, 0}, 0);
  EXPECT_TRUE(area.points().empty());
  EXPECT_EQ(area.maxPoint(), Vector3(0));
  PolygonArea orphan;
  // Without a control there are no corners to build from, and the area then contains nothing.
  orphan.Build({0, 0, 0}, 0);
  EXPECT_FALSE(orphan.InArea({0, 0, 0}));
}

TEST_F(PolygonControlTest, BuildTurnsTheCornersAboutTheAxis) {
  PolygonArea area;
  area.control = &Polygon({{1, 0, 1}, {1, 0, 3}, {3, 0, 3}, {3, 0, 1}});
  // Half a turn about the origin negates x and z, so the box from 1 to 3 becomes -3 to -1 and the
  // old centre is outside.
  area.Build({0, 0, 0}, 180);
  ASSERT_EQ(area.points().size(), 4u);
  EXPECT_TRUE(VectorNear(area.points()[0], {-1, 0, -1}, 1e-5f));
  EXPECT_TRUE(VectorNear(area.minPoint(), {-3, 0, -3}, 1e-5f));
  EXPECT_TRUE(area.InArea({-2, 0, -2}));
  EXPECT_FALSE(area.InArea({2, 0, 2}));
}

TEST_F(PolygonControlTest, AuthoringObjectLeavesAfterItsFirstFrame) {
  PolygonControl& kept = Polygon({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  // A weak reference turns false when its component is destroyed, so it can be tested afterwards
  // where a plain reference would dangle.
  platform::Weak<PolygonControl> gone = &Polygon({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, true);
  engine.Frames(1);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(kept.isDestroyed());
  EXPECT_EQ(kept.GetPoints().size(), 3u);
}

TEST_F(PolygonControlTest, FramesKeepAuthoringTransformsTidy) {
  PolygonControl& polygon = Polygon({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  polygon.transform().SetLocalScale({2, 2, 2});
  polygon.transform().SetLocalEulerAngles({20, 30, 40});
  points[0]->transform().SetLocalEulerAngles({0, 45, 0});
  engine.Frames(1);
  EXPECT_EQ(polygon.transform().localScale(), Vector3(1));
  // Only the heading of 30 survives the frame; the tilts about x and z are removed.
  EXPECT_TRUE(VectorNear(polygon.transform().localEulerAngles(), {0, 30, 0}, 1e-3f));
  // Corners are scaled to the gizmo size and lose their rotation entirely, unlike the polygon,
  // which keeps its heading.
  EXPECT_EQ(points[0]->transform().localScale(), Vector3(polygon.gizmoSize));
  EXPECT_EQ(points[0]->transform().localRotation(), platform::Rotations::Identity());
}

TEST_F(PolygonControlTest, ClearingContactsUnlinksBothWays) {
  Polygon({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  points[0]->ClearContacts();
  EXPECT_TRUE(points[0]->contactPoints.empty());
  // In a triangle both other corners were linked to this one, so each must forget it, while their
  // own link stays.
  EXPECT_FALSE(points[1]->IsContact(*points[0]));
  EXPECT_FALSE(points[2]->IsContact(*points[0]));
  EXPECT_TRUE(points[1]->IsContact(*points[2]));
  points[1]->AddContact(*points[2]);
  // Adding an existing contact again leaves a single entry.
  EXPECT_EQ(points[1]->contactPoints.size(), 1u);
  engine->Destroy(points[2]->object());
  engine.Frames(1);
  // Corner 2 was the last contact, and it is dropped without any call to ClearContacts.
  EXPECT_TRUE(points[1]->contactPoints.empty());
  EXPECT_NE(points[1]->manager(), nullptr);
}
