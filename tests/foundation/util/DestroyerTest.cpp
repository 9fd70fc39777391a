/*
 * Checks that a Destroyer, once its object is activated, removes what its two flags name and then
 * itself, and that the static DestroyMesh removes meshes alone. The fixture authors objects while
 * they are inactive, the tests activate them and look at the result after one frame.
 */
#include <gtest/gtest.h>

#include "foundation/util/Destroyer.h"
#include "platform/MeshRenderer.h"
#include "platform/Weak.h"
#include "support/TestEngine.h"

namespace {
class DestroyerTest : public ::testing::Test {
 protected:
  // An inactive object with a mesh, a second component and a Destroyer; activating it creates them.
  platform::SceneObject& Authored(bool destroyObject, bool destroyMesh) {
    platform::SceneObject& o = engine->CreateObject("authored");
    // Deactivated before the components are added, so that the flags are set before the Destroyer
    // comes to life.
    o.SetActive(false);
    o.AddComponent<platform::MeshRenderer>();
    o.AddComponent<Destroyer>();
    Destroyer& d = *o.GetComponent<Destroyer>();
    d.destroyObject = destroyObject;
    d.destroyMesh = destroyMesh;
    return o;
  }
  TestEngine engine;
};
}  // namespace

TEST_F(DestroyerTest, StripsTheObjectOrItsMeshAndThenItself) {
  // Held weakly because the object itself goes: the handle turns false instead of dangling.
  platform::Weak<platform::SceneObject> whole = &Authored(true, false);
  platform::SceneObject& meshless = Authored(false, true);
  platform::SceneObject& untouched = Authored(false, false);
  whole->SetActive(true);
  meshless.SetActive(true);
  untouched.SetActive(true);
  engine.Frames(1);
  EXPECT_FALSE(whole);
  EXPECT_EQ(meshless.GetComponent<platform::MeshRenderer>(), nullptr);
  EXPECT_EQ(meshless.GetComponent<Destroyer>(), nullptr);
  // With neither flag set the mesh stays, yet the Destroyer still removes itself.
  EXPECT_NE(untouched.GetComponent<platform::MeshRenderer>(), nullptr);
  EXPECT_EQ(untouched.GetComponent<Destroyer>(), nullptr);
}

TEST_F(DestroyerTest, DestroyMeshKeepsTheObjectsAndTheirOtherParts) {
  platform::SceneObject& a = engine->CreateObject("a");
  platform::SceneObject& b = engine->CreateObject("b");
  a.AddComponent<platform::MeshRenderer>();
  b.AddComponent<platform::MeshRenderer>();
  platform::MeshRenderer& other = a.AddComponent<platform::MeshRenderer>();
  // The list names the second of a's two meshes, so one remains; the null entry has to be passed
  // over.
  Destroyer::DestroyMesh(std::vector<platform::Component*>{&other, nullptr});
  Destroyer::DestroyMesh(std::vector<platform::SceneObject*>{&b});
  engine.Frames(1);
  EXPECT_EQ(a.GetComponents<platform::MeshRenderer>().size(), 1u);
  EXPECT_EQ(b.GetComponent<platform::MeshRenderer>(), nullptr);
  EXPECT_FALSE(a.isDestroyed() || b.isDestroyed());
}
