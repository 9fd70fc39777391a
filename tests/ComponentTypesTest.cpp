// Every component the game registers, read from damaged content.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ComponentTypes.h"
#include "platform/Component.h"
#include "platform/ContentLoader.h"
#include "platform/SceneObject.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Fields that the shipped content leaves out but a content file may hold.
const char* const kUnshippedFields = R"([
  {"type": "Button", "onClick": [{"target": ".", "type": "UI", "handler": "Show"}]},
  {"type": "BallController", "reachDatas": [{"limb": 1, "minPoint": "a", "maxPoint": "b"}]},
  {"type": "Text", "fontSize": 14, "text": "x"},
  {"type": "Pitch", "grassBumpMat": {"shader": "Lit", "color": "FFFFFF", "scale": [1, 1], "floats": {"_A": 1}}}
])";

// Fields that take a second form beside the shipped one: a material written out in place of
// the path of an object whose material it is.
const std::map<std::string, Json::value_t> kSecondForms = {
    {"Pitch.grassMat", Json::value_t::object},
    {"Pitch.linesMat", Json::value_t::object},
};

using Sample = std::pair<std::string, Json>;  // a component type and one authored field

void Collect(const Json& object, std::map<std::string, Sample>& out) {
  if (!object.is_object()) return;
  if (object.contains("components") && object["components"].is_array())
    for (const Json& c : object["components"]) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      std::string type = c["type"].get<std::string>();
      for (auto& [key, value] : c.items())
        if (key != "type") out.try_emplace(type + "." + key, type, Json{{key, value}});
    }
  if (object.contains("children") && object["children"].is_array())
    for (const Json& child : object["children"]) Collect(child, out);
  if (object.contains("objects") && object["objects"].is_array())
    for (const Json& top : object["objects"]) Collect(top, out);
}

// One field of every component type in the shipped scenes and templates, and the others.
std::map<std::string, Sample> ShippedFields() {
  std::map<std::string, Sample> out;
  for (const char* folder : {"scenes", "templates"})
    for (const auto& file : std::filesystem::directory_iterator(Content::root() + "/" + folder))
      if (auto doc = Content::ReadJson(std::string(folder) + "/" + file.path().filename().string())) Collect(*doc, out);
  Json extra = {{"components", Json::parse(kUnshippedFields)}};
  Collect(extra, out);
  return out;
}

// Values of other kinds than the authored one, and a number too large for any integer or float.
std::vector<Json> WrongFor(const Json& authored) {
  std::vector<Json> wrong = {1e300};
  if (!authored.is_string()) wrong.push_back("x");
  if (!authored.is_boolean()) wrong.push_back(true);
  if (!authored.is_array()) wrong.push_back(Json::array({9}));
  if (!authored.is_object()) wrong.push_back(Json{{"x", 9}});
  if (authored.is_array() && !authored.empty() && !authored[0].is_object()) wrong.push_back(Json::array({"x", 1e300}));
  return wrong;
}

// The field with one value damaged: the whole value, and each member of its first entry (or of
// itself when it is an object) in turn.
std::vector<Json> Damaged(const Json& field) {
  const std::string key = field.begin().key();
  const Json& value = field.begin().value();
  std::vector<Json> out;
  for (const Json& w : WrongFor(value)) out.push_back(Json{{key, w}});
  const Json* entry = value.is_object() ? &value : (value.is_array() && !value.empty() ? &value[0] : nullptr);
  if (!entry || !entry->is_object()) return out;
  for (auto& [member, authored] : entry->items())
    for (const Json& w : WrongFor(authored)) {
      Json damaged = *entry;
      damaged[member] = w;
      out.push_back(Json{{key, value.is_object() ? damaged : Json::array({damaged})}});
    }
  return out;
}

TEST(ComponentTypesTest, EveryAuthoredFieldTakesADamagedValueAsDamagedAndTheComponentIsBuilt) {
  TestEngine engine(0.1, true);
  RegisterComponentTypes(engine->registry());
  std::map<std::string, Sample> fields = ShippedFields();
  ASSERT_GT(fields.size(), 100u);
  for (const auto& [name, sample] : fields) {
    const auto& [type, field] = sample;
    auto second = kSecondForms.find(name);
    for (Json component : Damaged(field)) {
      if (second != kSecondForms.end() && component.begin().value().type() == second->second) continue;
      std::string what = name + " = " + component.dump();
      component["type"] = type;
      Json list = Json::array({{{"name", "probe"}, {"components", Json::array({component})}}});
      testing::internal::CaptureStderr();
      std::vector<std::unique_ptr<SceneObject>> built;
      EXPECT_NO_THROW(built = ContentLoader(engine->registry()).BuildObjects(list)) << what;
      std::string log = testing::internal::GetCapturedStderr();
      ASSERT_EQ(built.size(), 1u) << what;
      EXPECT_EQ(built[0]->components().size(), 1u) << what;
      EXPECT_FALSE(log.empty()) << what << " is taken without a word";
    }
  }
}

}  // namespace
