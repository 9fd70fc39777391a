/*
 * Checks how the pitch picks its stadium, textures, materials and width from the career, the
 * weather, the mode and the grass quality, and how teams are tied to sides. The choices are static
 * settings, so a test writes them first and then starts the game, reloads the scene or applies the
 * settings before it reads the result. The side test works on the current SideManager and follows
 * one team from side 2 to side 1.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/OrgData.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneManager.h"
#include "platform/Texture.h"

namespace {
class PitchTest : public MatchFixture {
 protected:
  // Looked up afresh on each call, so after a scene reload the tests read the new scene's pitch.
  Pitch& pitch() { return *Game::pitch.get(); }
  std::string GrassName() { return pitch().grassRenderer->material->mainTexture()->name; }
  // Reads the first mesh renderer on the net's object and gives an empty name when its material
  // has no texture.
  std::string NetName() {
    auto r = goal(1).netRenderer->object().GetComponents<platform::MeshRenderer>();
    return r[0]->material->mainTexture() ? r[0]->material->mainTexture()->name : "";
  }
};

TEST_F(PitchTest, HoldsTheFieldAndLoadsTheStadium) {
  EXPECT_EQ(pitch().stadiumLevel, 1);
  EXPECT_NE((*engine)->scenes().GetScene("_stadium1"), nullptr);
  EXPECT_EQ(pitch().exitPoint, platform::Vector3(0, 0, -50));
  // The half length is 52.5 m and the area has a small margin: 5 cm past the line is still inside,
  // 20 cm past it is not.
  EXPECT_TRUE(pitch().gameArea.InArea({52.55f, 0, 0}));
  EXPECT_FALSE(pitch().gameArea.InArea({52.7f, 0, 0}));
  EXPECT_TRUE(pitch().throw1Area.InArea({0, 0, 35}));
}

TEST_F(PitchTest, StadiumLevelFollowsTheCareersLeague) {
  EXPECT_EQ(Pitch::GetStadiumLevel(), 1);  // a quick game
  // The career's level counts once this is off: a league gives its own level, here 3, while a
  // tournament gives 1.
  User::isQuickGame = false;
  auto game = std::make_shared<GameData>();
  game->id = 1;
  game->org = std::make_shared<OrgData>();
  game->org->type = OrgType::League;
  game->org->level = 3;
  User::games = {game};
  EXPECT_EQ(Pitch::GetStadiumLevel(), 3);
  game->org->type = OrgType::Tournament;
  EXPECT_EQ(Pitch::GetStadiumLevel(), 1);
}

TEST_F(PitchTest, ALevelWithoutAStadiumOfItsOwnGetsTheFirstOne) {
  User::isQuickGame = false;
  auto game = std::make_shared<GameData>();
  game->id = 1;
  game->org = std::make_shared<OrgData>();
  game->org->type = OrgType::League;
  game->org->level = 7;
  User::games = {game};
  (*engine)->scenes().LoadScene("_game");
  Frames(2);
  // The level itself stays 7; the fallback changes the scene name alone, so the grass can still
  // follow the higher level.
  EXPECT_EQ(pitch().stadiumLevel, 7);
  EXPECT_EQ(pitch().stadiumScene(), "_stadium1");
  EXPECT_NE((*engine)->scenes().GetScene("_stadium1"), nullptr);
  GameSettings::data->weather = Weather::Clear;
  Game::Start(GameMode::Match);
  EXPECT_EQ(GrassName().rfind("textures/stadium/grass_b", 0), 0u);  // the grass of the higher levels
}

TEST_F(PitchTest, SnowDarkensTheLinesAndDressesTheNets) {
  GameSettings::data->weather = Weather::Snowy;
  Game::Start(GameMode::Match);
  EXPECT_EQ(pitch().linesMat->mainTexture(), pitch().blackLineTexture);
  EXPECT_EQ(GrassName(), "textures/stadium/grass_snow1.png");
  EXPECT_EQ(NetName(), "textures/stadium/net_m_snow.png");
  EXPECT_EQ(pitch().lines2, nullptr);
  EXPECT_EQ(pitch().width, 68);
}

TEST_F(PitchTest, ClearWeatherSharesOneNetDesignAndAttackAndDefendKeepsItsLines) {
  GameSettings::data->weather = Weather::Clear;
  Game::Start(GameMode::AttackAndDefend);
  EXPECT_EQ(pitch().linesMat->mainTexture(), pitch().whiteLineTexture);
  EXPECT_EQ(NetName().rfind("textures/stadium/net_m", 0), 0u);
  auto r1 = goal(1).netRenderer->material, r2 = goal(2).netRenderer->material;
  EXPECT_EQ(r1->mainTexture(), r2->mainTexture());
  EXPECT_NE(pitch().lines2, nullptr);
  EXPECT_EQ(pitch().width, 50);
  EXPECT_EQ(pitch().halfWidth, 25);
}

TEST_F(PitchTest, GrassQualityPicksTheMaterial) {
  GameSettings::data->grassQuality = 0;
  pitch().ApplyGameSettings(*GameSettings::data);
  EXPECT_EQ(pitch().grassRenderer->material, pitch().grassMat);
  GameSettings::data->grassQuality = 1;
  pitch().ApplyGameSettings(*GameSettings::data);
  EXPECT_EQ(pitch().grassRenderer->material, pitch().grassBumpMat);
}

// Side n uses index n - 1 of the goals and areas. Turning the team must move its side and goal
// together and also point the new goal back at the team.
TEST_F(PitchTest, SidesAreAssignedAndTurned) {
  SideManager& sides = *SideManager::current;
  Team& t = *system().team2;
  sides.DefineSide(t, 2);
  EXPECT_EQ(t.goal, sides.goals[1]);
  EXPECT_EQ(t.area, &sides.areas[1]);
  sides.TurnSide(t);
  EXPECT_EQ(t.side, 1);
  EXPECT_EQ(t.goal, sides.goals[0]);
  EXPECT_EQ(sides.goals[0]->team, &t);
  // The side-2 zones are those of side 1 turned about the centre.
  EXPECT_TRUE(sides.areas[0].gkBox1.InArea({-45, 0, 0}));
  // A half turn negates both x and z, so the cross zone holding {45, 0, 30} for side 1 holds {-45,
  // 0, -30} for side 2.
  EXPECT_TRUE(sides.areas[1].gkBox1.InArea({45, 0, 0}));
  EXPECT_TRUE(sides.areas[0].cross1L.InArea({45, 0, 30}));
  EXPECT_TRUE(sides.areas[1].cross1L.InArea({-45, 0, -30}));
}
}  // namespace
