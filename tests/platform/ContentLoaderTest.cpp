/*
 * Loads scene files with damage in them and checks how far the damage spreads. A bad entry or
 * field costs only itself: the rest of the scene is built and a message is logged. A file whose
 * outer shape is wrong fails as a whole, and the scene loaded before it stays. LoadAfterGood runs
 * both loads, keeps the handle of the second in the fixture and returns what it logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "platform/ContentLoader.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

class ContentLoaderTest : public ::testing::Test {
 protected:
  // Loads the scene file text as "damaged", with the scene "good" loaded before it.
  std::string LoadAfterGood(const std::string& text) {
    engine.content.Write("scenes/good.json", R"({"objects": [{"name": "kept"}]})");
    engine.content.Write("scenes/damaged.json", text);
    engine->scenes().LoadScene("good");
    // Lets the good scene finish, so that it is in place before the damaged one is asked for.
    engine.Frames(1);
    // Starts after the good scene, so the log holds messages from the damaged one alone.
    testing::internal::CaptureStderr();
    load = engine->scenes().LoadSceneAsync("damaged");
    engine.Frames(3);
    return testing::internal::GetCapturedStderr();
  }
  TestEngine engine;
  std::shared_ptr<SceneLoad> load;
};

TEST_F(ContentLoaderTest, ADamagedComponentEntryIsLeftOutAndTheRestIsBuilt) {
  // The first five cannot be read as a component at all. The last three name a valid type with bad
  // fields, so a Text may be built with its defaults.
  const char* entries[] = {
      R"(9)",
      R"("Text")",
      R"([{"type": "Text"}])",
      R"({"type": 9})",
      R"({"type": ["Text"]})",
      R"({"type": "Text", "enabled": "no"})",
      R"({"type": "Text", "fontSize": 1e300, "text": 4})",
      R"({"type": "Text", "fontSize": "large"})",
  };
  for (const char* entry : entries) {
    // The surrounding scene carries damage of its own: a layer too large for an int, a text among
    // the coordinates, a number among the children and two bad click entries. What is sound
    // between them must survive.
    std::string scene = std::string(R"({"objects": [{"name": "a", "layer": 1e300, "position": [1, "x", 3],
        "components": [)") + entry + R"(, {"type": "Button", "onClick": [{"type": 3, "handler": "Go"},
        {"target": ["/a"], "type": "Menu", "handler": "Go"}, {"type": "Menu", "handler": "Go"}]}],
        "children": [{"name": "child"}, 5]}, {"name": "b"}]})";
    std::string log = LoadAfterGood(scene);
    ASSERT_TRUE(load->isDone()) << entry;
    EXPECT_FALSE(load->failed()) << entry;
    SceneObject* a = engine->Find("a");
    ASSERT_NE(a, nullptr) << entry;
    EXPECT_NE(engine->Find("b"), nullptr) << entry;
    EXPECT_NE(engine->Find("a/child"), nullptr) << entry;
    EXPECT_EQ(a->layer(), 0) << entry;
    // Just the middle coordinate is damaged; it keeps its default of 0 while 1 and 3 are read.
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 0, 3)) << entry;
    // Conditional because not all entries give a Text. Where one exists, the bad font size or
    // enabled flag must have left the default.
    if (Text* text = a->GetComponent<Text>()) {
      EXPECT_EQ(text->fontSize, 14) << entry;
      EXPECT_TRUE(text->enabled()) << entry;
    }
    Button* button = a->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << entry;
    // Of three click entries, one has a number as its type and one a list as its target, so the
    // last alone is kept.
    EXPECT_EQ(button->onClick.entries().size(), 1u) << entry;
    EXPECT_NE(log.find("damaged field"), std::string::npos) << entry;
  }
}

TEST_F(ContentLoaderTest, ASceneThatIsNoObjectWithAListOfObjectsLoadsNothingAndKeepsTheScenes) {
  for (const char* text : {"[]", "[{\"name\": \"x\"}]", "5", R"({"objects": 5})", R"({"objects": {"name": "x"}})"}) {
    std::string log = LoadAfterGood(text);
    ASSERT_TRUE(load->isDone()) << text;
    EXPECT_TRUE(load->failed()) << text;
    EXPECT_NE(engine->Find("kept"), nullptr) << text;
    EXPECT_EQ(engine->scenes().activeScene()->name(), "good") << text;
    EXPECT_NE(log.find("scene damaged is damaged"), std::string::npos) << text << ": " << log;
  }
  // A missing list is allowed and means an empty scene; a list of the wrong type, as above, is
  // damage.
  LoadAfterGood("{}");
  EXPECT_FALSE(load->failed()) << "a scene without objects is empty";
}

}  // namespace
