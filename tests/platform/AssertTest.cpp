/*
 * Checks that DEBUG_ASSERT vanishes under NDEBUG and otherwise ends the process with a message.
 * NDEBUG picks which tests are compiled, so one build runs either the release test or the two
 * death tests. A death test runs its statement in a child process and matches a pattern against
 * what that child wrote to stderr, so the broken objects never exist in the test process itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/Assert.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

#ifdef NDEBUG

// The condition has a side effect, so evaluating it would show in the counter. It would also be
// false (1 < 0), so a build that checked it would stop here.
TEST(DebugAssert, AReleaseBuildNeitherChecksNorEvaluatesTheCondition) {
  int evaluated = 0;
  DEBUG_ASSERT(++evaluated < 0, "never checked");
  EXPECT_EQ(evaluated, 0);
}

#else

TEST(DebugAssertDeathTest, ABrokenConditionStopsAtOnceNamingTheInvariantTheConditionAndThePlace) {
  int evaluated = 0;
  DEBUG_ASSERT(++evaluated == 1, "holds");
  EXPECT_EQ(evaluated, 1) << "a debug build evaluates the condition once";
  // The expected text is a regular expression, hence the escaped dot, brackets and plus sign.
  EXPECT_DEATH(DEBUG_ASSERT(1 + 1 == 3, "sums hold"), "AssertTest\\.cpp:[0-9]+: assertion failed: sums hold \\(1 \\+ 1 == 3\\)");
}

// Each broken invariant of components and scene objects stops the debug build, instead of
// going on with an object owned twice, a cycle in the scene graph or hooks out of order.
TEST(DebugAssertDeathTest, BrokenSceneInvariantsStopTheDebugBuild) {
  // The invariant serves both as the pattern looked for in the message and as the label of a
  // failure, so it must match the assertion's wording.
  struct Case {
    const char* invariant;
    std::function<void()> breakIt;
  };
  const Case cases[] = {
      {"a component is used only once it is added to an object",
       [] {
         Component loose;
         (void)loose.transform();
       }},
      {"a component is added to one object, once",
       [] {
         SceneObject first("first"), second("second");
         auto c = std::make_unique<Component>();
         c->Bind(first);
         second.AddComponent(std::move(c));
       }},
      {"an object is detached before it is attached again",
       [] {
         SceneObject first("first"), second("second");
         auto child = std::make_unique<SceneObject>("child");
         SceneObject* kept = child.get();
         first.AttachChild(std::move(child));
         // The first object already owns the child, so this second owner would delete it again if
         // the assertion let the call go on.
         second.AttachChild(std::unique_ptr<SceneObject>(kept));
       }},
      {"an object is never attached under itself or its children",
       [] {
         auto top = std::make_unique<SceneObject>("top");
         auto child = std::make_unique<SceneObject>("child");
         SceneObject& below = *child;
         top->AttachChild(std::move(child));
         // The reference stays good after both moves because only ownership changes hands;
         // attaching the top here would close a loop.
         below.AttachChild(std::move(top));
       }},
      {"an object is detached before it becomes a root",
       [] {
         Scene scene("scene");
         SceneObject parent("parent");
         auto child = std::make_unique<SceneObject>("child");
         SceneObject* kept = child.get();
         parent.AttachChild(std::move(child));
         scene.AttachRoot(std::unique_ptr<SceneObject>(kept));
       }},
      {"a component is created before it is enabled or started",
       [] {
         TestEngine engine;
         SceneObject& o = engine->CreateObject("o");
         // Inactive while the component is added, so the flag can be falsified before activation
         // looks at it.
         o.SetActive(false);
         Component& c = o.AddComponent<Component>();
         c.lifeState().started = true;  // a bookkeeping slip: started, never created
         o.SetActive(true);
       }},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.breakIt(), c.invariant) << c.invariant;
}

#endif

}  // namespace
