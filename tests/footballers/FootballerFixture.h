#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ComponentTypes.h"
#include "data/Jersey.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "footballers/ModelPlayer.h"
#include "footballers/PlayerBehaviour.h"
#include "footballers/PlayerLoader.h"
#include "footballers/TestFigure.h"
#include "foundation/color/ColorX.h"
#include "platform/AnimationService.h"
#include "platform/Material.h"
#include "platform/Texture.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

// A match footballer as the assembly sees him: his kit, role and team materials are set by the
// test, and he counts the reach measurements.
class TestFootballer : public PlayerBehaviour {
 public:
  Ref<Jersey> kit;
  bool keeper = false;
  std::shared_ptr<platform::Material> jerseyMat;
  std::shared_ptr<platform::Material> logoMat;
  int reachSetups = 0;

  bool isReal() const override { return true; }
  Ref<Jersey> GetJersey() override { return kit; }
  bool isGoalkeeper() const override { return keeper; }
  std::shared_ptr<platform::Material> GetJerseyMat() override { return jerseyMat; }
  std::shared_ptr<platform::Material> GetLogoMat() override { return logoMat; }
  void SetupReachData() override { ++reachSetups; }
};

// An engine (without window) whose content folder holds the test figure's footballer, menu
// model, official and two heads with their templates, ten number textures, and a player-model
// loader dressed with small textures and materials of known colours.
class FootballerFixture : public ::testing::Test {
 public:
  static constexpr int kNumbers = 10;

  // A texture of one colour, named.
  static std::shared_ptr<platform::Texture> Plain(platform::Color c, const std::string& name, int size = 2);
  static std::shared_ptr<platform::Material> Mat(const std::string& name, platform::Color c,
                                                 std::shared_ptr<platform::Texture> texture = nullptr);
  // A record with those looks; name "Ben Ardley".
  static Ref<PlayerData> Record(int skin, int head, int hair, int height, int squadNum, bool captain = false,
                                MainPos pos = MainPos::MF);
  static Ref<PlayerAccessory> Item(AccessoryType type, int kitId, int kind, platform::Color color, bool active = true);

 protected:
  FootballerFixture();
  // A kit on mask maskName of colours c1, c2 (then c1 and c2 again).
  Ref<Jersey> Kit(int id, JerseyType type, const std::string& maskName, platform::Color c1, platform::Color c2,
                  bool showLogos = true, bool showFrontNum = false);

  TestFootballer* MakeFootballer(Ref<PlayerData> record, Ref<Jersey> kit, bool keeper = false);
  ModelPlayer* MakeModel();
  platform::SceneObject* HeadOn(PlayerBehaviour& p) const;
  // The kit item's object is active.
  static bool Shown(const PlayerRenderer& r) { return r && r.object()->activeSelf(); }

  TestStorage storage;
  std::string gameContent = platform::Content::root();  // read before the engine points elsewhere
  TestEngine engine{0.1};
  PlayerLoader* loader = nullptr;
  std::shared_ptr<platform::Material> teamKit, teamGkKit, teamLogo;
};

platform::Color Hex(const char* html);
void ExpectColor(platform::Color actual, platform::Color expected, const std::string& what = {});
