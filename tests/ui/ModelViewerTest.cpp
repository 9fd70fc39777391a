/*
 * Exercises the viewer that shows a footballer's model on the screen through a camera and a
 * texture of its own. CreateModel puts the model in the scene and switches the camera and the
 * picture on; DestroyModel takes both away again. Dragging on the viewer or on its ring turns the
 * model, and the camera follows when the model moves. The tests work with the mouse and with
 * frames, and read the result from the transforms.
 */
#include "ui/ModelViewer.h"

#include <gtest/gtest.h>

#include <vector>

#include "footballers/ModelPlayer.h"
#include "footballers/PlayerLoader.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RenderTexture.h"
#include "platform/Scene.h"
#include "support/InterfaceFixture.h"
#include "ui/ModelRotatorHandler.h"

using namespace platform;

namespace {

// The game's model loader, a camera 3 m in front of the model's place and 1.2 m up, and a
// viewer 300 × 400 in the middle of the screen with its ring.
class ModelViewerTest : public InterfaceFixture {
 protected:
  ModelViewerTest() {
    // The loader comes first, as the tests ask the viewer for models by name and need it in the
    // scene by then.
    Make<PlayerLoader>("PlayerLoader");
    camera = Build(R"({"name": "ModelCam", "position": [0, 1.2, 3], "components": [
      {"type": "Camera", "cullingLayers": [12]}]})")->GetComponent<Camera>();
    // The viewer names its camera by the path "/ModelCam", so the camera is built before this
    // canvas.
    SceneObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "viewer", "components": [{"type": "RectTransform", "sizeDelta": [300, 400]},
        {"type": "RawImage"}, {"type": "CanvasGroup"}, {"type": "ModelViewer", "modelCam": "/ModelCam",
        "rotatorHandler": "ring", "backgroundColor": "0E1F3D", "rotateSpeed": 20, "initialRotation": 180,
        "initialPosition": [0, 0, 0], "keepCamPosition": true}],
       "children": [{"name": "ring", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0],
         "anchorMax": [0.5, 0], "sizeDelta": [200, 60]}, {"type": "Image"}, {"type": "ModelRotatorHandler"}]}]}]})");
    viewer = canvas->transform().Find("viewer")->object().GetComponent<ModelViewer>();
    ring = viewer->rotatorHandler;
    engine.Frames(1);
  }
  // Counts only objects at the root of the scene, and leaves out those marked as destroyed that
  // may still be in its list.
  int ModelsInScene() {
    int n = 0;
    for (auto& root : engine->scenes().activeScene()->roots())
      if (!root->isDestroyed() && root->GetComponent<ModelPlayer>()) ++n;
    return n;
  }
  // The turn about the up axis, in degrees.
  float Heading(ModelPlayer* m) { return Rotations::EulerAngles(m->transform().rotation()).y; }

  // All three belong to the scene; the fixture only points at them.
  Camera* camera = nullptr;
  ModelViewer* viewer = nullptr;
  ModelRotatorHandler* ring = nullptr;
};

TEST_F(ModelViewerTest, StartsHiddenWithItsCameraOffAndItsPictureReady) {
  ASSERT_NE(viewer, nullptr);
  EXPECT_FALSE(viewer->visibility());
  EXPECT_FALSE(camera->object().activeSelf());
  ASSERT_NE(viewer->texture(), nullptr);
  // The picture takes its size from the viewer's rectangle, 300 by 400.
  EXPECT_EQ(viewer->texture()->width(), 300);
  EXPECT_EQ(viewer->texture()->height(), 400);
  EXPECT_EQ(viewer->GetComponent<RawImage>()->texture, viewer->texture());
  EXPECT_EQ(ring->modelViewer, viewer);
}

TEST_F(ModelViewerTest, AModelIsShownByTheViewersCameraUntilDestroyed) {
  viewer->CreateModel("Idle", true, false);
  ModelPlayer* model = viewer->model();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(viewer->visibility());
  EXPECT_TRUE(camera->object().activeSelf());
  EXPECT_EQ(camera->targetTexture, viewer->texture());
  EXPECT_EQ(camera->backgroundColor, viewer->backgroundColor);
  EXPECT_EQ(model->object().layer(), PlayerLoader::modelLayer);
  // The heading is the initialRotation given in the scene description.
  EXPECT_NEAR(Heading(model), 180, 1e-3f);

  viewer->DestroyModel();
  engine.Frames(1);
  EXPECT_EQ(viewer->model(), nullptr);
  EXPECT_FALSE(viewer->visibility());
  EXPECT_FALSE(camera->object().activeSelf());
  EXPECT_EQ(ModelsInScene(), 0);
}

// A second model without the first destroyed takes its place: no model is left behind.
TEST_F(ModelViewerTest, ASecondModelReplacesTheFirst) {
  viewer->CreateModel("Idle", false, false);
  ModelPlayer* first = viewer->model();
  viewer->CreateModel("Idle", true, true);
  engine.Frames(1);
  // From here on, first serves only as an address to compare with; its model is gone and must not
  // be used.
  EXPECT_NE(viewer->model(), first);
  EXPECT_EQ(ModelsInScene(), 1);
  EXPECT_TRUE(viewer->visibility());
  EXPECT_TRUE(camera->object().activeSelf());
}

// A drag to the left turns him about his up axis by pixels × frame time × speed (10 × 0.1 × 20);
// dragged by the ring, the ring turns the other way.
TEST_F(ModelViewerTest, DraggingTurnsTheModelAndTheRingTurnsAlong) {
  viewer->CreateModel("Idle", false, false);
  engine.Frames(1);
  ModelPlayer* model = viewer->model();
  Vector2 middle = Centre(*viewer);
  // The press only sets the point the drag is measured from, and the move after it does the
  // turning.
  Mouse(middle, true);
  Mouse(middle - Vector2(10, 0), true);
  // 180 to begin with, plus 10 × 0.1 × 20 = 20.
  EXPECT_NEAR(Heading(model), 200, 1e-2f);
  Mouse(middle - Vector2(10, 0), false);
  // With the button up, another 30 pixels to the left must turn nothing.
  Mouse(middle - Vector2(40, 0), false);
  EXPECT_NEAR(Heading(model), 200, 1e-2f);

  Vector2 onRing = Centre(*ring);
  Mouse(onRing, true);
  EXPECT_TRUE(ring->isDown);
  // The ring is more opaque while held, 0.6 against 0.4 after the release.
  EXPECT_FLOAT_EQ(ring->image->color.a, 0.6f);
  Mouse(onRing + Vector2(5, 0), true);
  // Five pixels to the right take off 5 × 0.1 × 20 = 10 degrees, from 200 to 190, while the ring's
  // own angle goes from 0 to +10.
  EXPECT_NEAR(Heading(model), 190, 1e-2f);
  EXPECT_NEAR(Rotations::EulerAngles(ring->transform().localRotation()).z, 10, 1e-2f);
  Mouse(onRing + Vector2(5, 0), false);
  EXPECT_FALSE(ring->isDown);
  EXPECT_FLOAT_EQ(ring->image->color.a, 0.4f);
  EXPECT_FALSE(viewer->isDragging());
}

TEST_F(ModelViewerTest, TheCameraFollowsTheModelOnTheGround) {
  viewer->CreateModel("Idle", false, false);
  // The camera starts at {0, 1.2, 3}. It takes over the model's ground offset of 2 and -1, which
  // gives x = 2 and z = 3 - 1 = 2, and keeps its height.
  viewer->model()->transform().SetPosition({2, 0, -1});
  engine.Frames(1);
  Vector3 cam = camera->transform().position();
  EXPECT_NEAR(cam.x, 2, 1e-4f);
  EXPECT_NEAR(cam.y, 1.2f, 1e-4f);
  EXPECT_NEAR(cam.z, 2, 1e-4f);
}

}  // namespace
