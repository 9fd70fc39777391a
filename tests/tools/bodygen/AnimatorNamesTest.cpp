/*
 * Checks the clip manifest, clips.json, against tables of what the game asks of its animators. The
 * names test looks up each state, trigger and transition by name, animator and layer, and then
 * checks that the clips listed for it exist. The parameter test checks that names are present, and
 * the kick test compares the time of contact events with release delays. Each test parses the
 * manifest anew through Manifest, so they share no changing state, and the tables here must be
 * kept in step with the game by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace {

const std::string kContent = std::string(TOUCHLINE_TEST_DATA) + "/../../content/";

// Exceptions are off, so a missing or malformed file gives a discarded value instead of throwing;
// the is_object check in the first test catches that.
nlohmann::json Manifest() {
  std::ifstream in(kContent + "models/clips.json");
  return nlohmann::json::parse(in, nullptr, false);
}

// The same name can occur on several layers and animators, as "Idle" and "Forward" do, so a name
// is identified by all three fields. The head's blink is listed under layer -1.
struct Name {
  std::string name, animator;
  int layer;
};

// Every state, trigger and transition the game's footballers, keepers, officials and menu model
// ask their animators for.
std::vector<Name> GameNames() {
  std::vector<Name> n{{"Idle", "footballer", 0},
                      {"Forward", "footballer", 0},
                      {"TurnLeft", "footballer", 0},
                      {"TurnRight", "footballer", 0},
                      {"Forward -> TurnLeft", "footballer", 0},
                      {"Forward -> TurnRight", "footballer", 0},
                      {"Forward", "footballer", 1},
                      {"TurnLeft", "footballer", 1},
                      {"TurnRight", "footballer", 1},
                      {"Forward -> TurnLeft", "footballer", 1},
                      {"Forward -> TurnRight", "footballer", 1},
                      {"StableTurn", "footballer", 1},
                      {"Stumble", "footballer", 7},
                      {"Fall", "footballer", 7},
                      {"Slide", "footballer", 7},
                      {"Skill", "footballer", 7},
                      {"StealBall", "goalkeeper", 8},
                      {"Ready", "goalkeeper", 8},
                      {"Idle", "goalkeeper", 8},
                      {"Idle", "model", 0},
                      {"ReadyHome", "model", 0},
                      {"ReadyAway", "model", 0},
                      {"blink", "head", -1}};
  auto add = [&](const std::string& s, const char* animator, int layer) { n.push_back({s, animator, layer}); };
  // This run starts at 2, giving Control_2 to Control_6; the series below start at 0 or 1. The
  // bounds are part of the names being checked, so they are not interchangeable.
  for (int i = 2; i <= 6; ++i) add("Control_" + std::to_string(i), "footballer", 5);
  for (const char* k : {"Kick_1", "Kick_2", "Head_1", "Head_2", "ThrowIn", "Hand_1", "Hand_2", "Hand_3", "Shot_1",
                        "Shot_2", "Shot_3", "Shot_4", "Pass_2", "Pass_3", "Pass_4", "Pass_5"})
    add(k, "footballer", 6);
  for (int i = 1; i <= 2; ++i) add("Steal_" + std::to_string(i), "footballer", 7);
  for (int i = 1; i <= 4; ++i) add("Sadness_" + std::to_string(i), "footballer", 7);
  for (int i = 0; i <= 2; ++i) add("WallPos_" + std::to_string(i), "footballer", 7);
  for (int i = 0; i <= 2; ++i) add("Posture_" + std::to_string(i), "footballer", 7);
  for (int i = 1; i <= 3; ++i) add("Warm_" + std::to_string(i), "footballer", 7);
  for (int i = 1; i <= 2; ++i) add("Jump_" + std::to_string(i), "footballer", 7);
  // Each stem is joined with both sides, so "JumpA1" yields "JumpA1Left" and "JumpA1Right"; the 23
  // stems give 46 names.
  for (const char* s :
       {"JumpT1",     "JumpT2",     "JumpB1_1",   "JumpB1_2",  "JumpB2_1",  "JumpB2_2",  "JumpB3",    "BlockOn1_1",
        "BlockOn1_2", "BlockOn2",   "BlockOn3",   "TakeBall1", "TakeBall2", "TakeBall3", "TakeBall4", "TakeBall5",
        "BlockSide1", "BlockSide2", "BlockSide3", "JumpA1",    "JumpA2_1",  "JumpA2_2",  "JumpA3"})
    for (const char* side : {"Left", "Right"}) add(std::string(s) + side, "goalkeeper", 8);
  // A transition is named by its two states with " -> " between them, and must match the manifest
  // to the character. The Left states lead to TurnUpL and the Right ones to TurnUpR.
  for (const char* t :
       {"JumpA3Left -> TurnUpL", "JumpB2_1Left -> TurnUpL", "JumpB2_2Left -> TurnUpL", "JumpB3Left -> TurnUpL",
        "JumpA3Right -> TurnUpR", "JumpB2_1Right -> TurnUpR", "JumpB2_2Right -> TurnUpR", "JumpB3Right -> TurnUpR"})
    add(t, "goalkeeper", 8);
  // The signals are numbered after a space, not an underscore as in the series above.
  for (int i = 1; i <= 3; ++i) add("HandSignal " + std::to_string(i), "official", 2);
  for (int i = 1; i <= 6; ++i) add("FlagSignal " + std::to_string(i), "official", 2);
  add("HasFlag", "official", 1);
  add("Idle", "official", 0);
  add("Forward", "official", 0);
  return n;
}

TEST(AnimatorNames, EveryNameTheGameUsesIsServedByClipsOfTheManifest) {
  nlohmann::json m = Manifest();
  // Indexing a value that is not an object would throw, so the test stops here with a clear
  // failure.
  ASSERT_TRUE(m.is_object());
  std::set<std::string> clips;
  for (const auto& c : m["clips"]) clips.insert(c["name"].get<std::string>());
  for (const Name& n : GameNames()) {
    const nlohmann::json* entry = nullptr;
    for (const auto& e : m["names"])
      if (e["name"] == n.name && e["animator"] == n.animator && e["layer"] == n.layer) entry = &e;
    // Stops at the first name without an entry, because the pointer is used right after. A clip
    // missing from the manifest is merely noted below, so one run lists all of those for the names
    // it reaches.
    ASSERT_NE(entry, nullptr) << n.animator << " layer " << n.layer << ": " << n.name;
    ASSERT_FALSE((*entry)["clips"].empty()) << n.name;
    for (const auto& c : (*entry)["clips"]) EXPECT_TRUE(clips.count(c.get<std::string>())) << n.name << " names " << c;
  }
}

// Looks at the names alone; the types of the parameters are not compared.
TEST(AnimatorNames, TheParametersTheGameSetsAreListed) {
  nlohmann::json m = Manifest();
  std::set<std::string> params;
  for (const auto& p : m["parameters"]) params.insert(p["name"].get<std::string>());
  for (const char* p :
       {"Idle", "Holding", "Dribbling", "Guard", "Moving", "Motion", "Input", "TurnUp", "Speed", "AngularSpeed",
        "Direction", "DirectionA", "Foot", "TurnDir", "Skill_Id", "HasFlag", "HandSignal", "FlagSignal", "FlagHand"})
    EXPECT_TRUE(params.count(p)) << p;
}

// Each kick trigger's clips meet the ball at the delay after which the kick releases it.
TEST(AnimatorNames, KickClipsMeetTheBallAtTheReleaseDelays) {
  struct Kick {
    const char* trigger;
    float delay;
    const char* use;  // which of a clip's contacts, when it serves kicks of two delays
  };
  // Shot_1 and Shot_2 appear twice, since the same clips serve a pass at 0.08 s and a shot at 0.13
  // s. Their rows name the contact they mean; the other rows accept a contact of whatever use.
  const Kick kicks[] = {{"Kick_1", 0.77f, ""},     {"Kick_2", 0.77f, ""},     {"Head_1", 0.06f, ""},
                        {"Head_2", 0.06f, ""},     {"ThrowIn", 0.5f, ""},     {"Hand_3", 0.8f, ""},
                        {"Hand_1", 0.6f, ""},      {"Hand_2", 0.8f, ""},      {"Shot_3", 0.15f, ""},
                        {"Shot_4", 0.16f, ""},     {"Shot_1", 0.08f, "pass"}, {"Shot_1", 0.13f, "shot"},
                        {"Shot_2", 0.08f, "pass"}, {"Shot_2", 0.13f, "shot"}, {"Pass_3", 0.06f, ""},
                        {"Pass_4", 0.06f, ""},     {"Pass_2", 0.13f, ""},     {"Pass_5", 0.13f, ""}};
  nlohmann::json m = Manifest();
  // Holds pointers into m, so m must stay alive and its clip list unchanged while the map is in
  // use.
  std::map<std::string, const nlohmann::json*> clips;
  for (const auto& c : m["clips"]) clips[c["name"].get<std::string>()] = &c;
  for (const Kick& k : kicks) {
    const nlohmann::json* entry = nullptr;
    // Asks for the kind "trigger" too, so an entry of another kind with the same name is not taken
    // by mistake.
    for (const auto& e : m["names"])
      if (e["name"] == k.trigger && e["kind"] == "trigger") entry = &e;
    ASSERT_NE(entry, nullptr) << k.trigger;
    for (const auto& name : (*entry)["clips"]) {
      // Must come before the lookup below: indexing the map with an unknown name would insert a
      // null pointer, which is then dereferenced.
      ASSERT_TRUE(clips.count(name.get<std::string>())) << name;
      const auto& clip = *clips[name.get<std::string>()];
      bool found = false;
      for (const auto& e : clip["events"]) {
        bool contact = e["name"] == "contact" || e["name"] == "release";
        // An event without a use reads as an empty text, so it cannot satisfy a row that asks for
        // "pass" or "shot".
        bool use = std::string(k.use).empty() || e.value("use", "") == k.use;
        // The tolerance absorbs rounding between the stored time and the float in the table. It is
        // far smaller than the 0.05 s between a pass and a shot, so the two cannot be confused.
        if (contact && use && std::fabs(e["time"].get<float>() - k.delay) < 1e-4f) found = true;
      }
      EXPECT_TRUE(found) << name << " meets the ball at " << k.delay;
      // The clip must run on after the contact; one that ended exactly at the delay would fail.
      EXPECT_GT(clip["length"].get<float>(), k.delay) << name;
    }
  }
}

}  // namespace
