#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "ComponentTypes.h"
#include "competitions/Competition.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "foundation/color/ColorX.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/MatchStarter.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManagement.h"
#include "match/ball/Ball.h"
#include "platform/AnimationService.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/Physics.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"
#include "ui/UI.h"
#include "ui/UIEvent.h"

using platform::Color;
using platform::Vectors::Distance;

namespace {

Ref<Jersey> Kit(JerseyType type, Color c) {
  auto j = std::make_shared<Jersey>();
  j->type = type;
  j->maskColors = {ColorX(c), ColorX(c)};
  j->colors = j->maskColors;
  return j;
}

float Apart(const Ref<Jersey>& a, const Ref<Jersey>& b) { return ColorX::Distance(a->firstColor(), b->firstColor()); }

// The kit choice on its own: the away side avoids the home kit, keepers avoid both.
TEST(TeamKits, ChosenByColourDistance) {
  const Color red{0.8f, 0.1f, 0.1f, 1}, darkRed{0.6f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.8f, 1},
      white{0.95f, 0.95f, 0.95f, 1}, orange{1, 0.6f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1}, pink{0.9f, 0.4f, 0.5f, 1};
  TeamInfo home, away;
  home.jerseys = {Kit(JerseyType::Player, red), Kit(JerseyType::Player, white)};
  away.jerseys = {Kit(JerseyType::Player, darkRed), Kit(JerseyType::Player, blue)};
  home.gkJerseys = {Kit(JerseyType::Goalkeeper, pink), Kit(JerseyType::Goalkeeper, green)};
  away.gkJerseys = {Kit(JerseyType::Goalkeeper, darkRed), Kit(JerseyType::Goalkeeper, orange),
                    Kit(JerseyType::Goalkeeper, blue)};
  TeamInfo::ChooseJerseys(home, away);
  EXPECT_EQ(home.jersey, home.jerseys[0]) << "the home side wears its first kit";
  EXPECT_EQ(away.jersey, away.jerseys[1]) << "dark red is too near the home red";
  EXPECT_EQ(home.gkJersey, home.gkJerseys[1]) << "pink is near the home red";
  EXPECT_EQ(away.gkJersey, away.gkJerseys[1]) << "dark red and blue each match one outfield kit";
  EXPECT_EQ(home.GetJersey(true), home.gkJersey);
  EXPECT_EQ(home.GetJersey(false), home.jersey);

  TeamInfo bare, other;
  TeamInfo::ChooseJerseys(bare, other);
  EXPECT_EQ(bare.jersey, nullptr) << "no kits to choose from gives none, not a crash";
  EXPECT_EQ(other.gkJersey, nullptr);
}

// Kick-off slots: the keeper on his line, every slot in the own half, the lines in order.
TEST(TeamKits, SlotPointsStandInTheOwnHalfInLineOrder) {
  platform::Vector3 goal{52.5f, 0, 0}, forward{-1, 0, 0}, left{0, 0, -1};
  auto depth = [&](FieldPos pos) { return Distance(TeamInfo::GetSlotPoint(pos, 0, 1, goal, forward, left), goal); };
  EXPECT_LT(depth(FieldPos::GK), 3);
  EXPECT_LT(depth(FieldPos::CB), depth(FieldPos::DM));
  EXPECT_LT(depth(FieldPos::DM), depth(FieldPos::CM));
  EXPECT_LT(depth(FieldPos::CM), depth(FieldPos::AM));
  EXPECT_LT(depth(FieldPos::AM), depth(FieldPos::CF));
  EXPECT_LT(depth(FieldPos::CF), 52.5f - 9.15f) << "outside the centre circle";
  platform::Vector3 lb = TeamInfo::GetSlotPoint(FieldPos::LB, 0, 1, goal, forward, left);
  EXPECT_LT(lb.z, -10) << "the left back stands on the goal's left";
  platform::Vector3 cb1 = TeamInfo::GetSlotPoint(FieldPos::CB, 0, 2, goal, forward, left);
  platform::Vector3 cb2 = TeamInfo::GetSlotPoint(FieldPos::CB, 1, 2, goal, forward, left);
  EXPECT_GT(Distance(cb1, cb2), 8) << "two centre backs stand apart";
  EXPECT_NEAR(cb1.z, -cb2.z, 1e-4f) << "about the middle";
}

// The shipped database and the game's match scene with its footballer template.
class TeamSides : public ::testing::Test {
 protected:
  // The shipped players are read once for every test here: the list is large.
  static void SetUpTestSuite() {
    PlayerData::Initialize();
    _shipped = PlayerData::_players;
  }
  static void TearDownTestSuite() { _shipped = {}; }

  void SetUp() override {
    PlayerData::_players = _shipped;
    platform::Random::SeedForTests(11);
    GameSettings::Create();
    engine = std::make_unique<TestEngine>(0.02, true);
    RegisterComponentTypes((*engine)->registry());
    (*engine)->AddService(std::make_unique<platform::AnimationService>());
    (*engine)->AddService(std::make_unique<platform::AudioSystem>(platform::AudioSystem::Output::Silent));
    (*engine)->AddService(std::make_unique<platform::PhysicsService>());
    platform::Time::SetFixedDeltaTime(0.02f);
  }
  void TearDown() override { engine.reset(); }

  void Load() {
    if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
    (*engine)->scenes().LoadScene("_game");
    engine->Frames(2);
  }

  static void ExpectSide(Team& team) {
    SCOPED_TRACE(team.name());
    ASSERT_TRUE(team.data && team.info);
    ASSERT_EQ(team.players.size(), 11u);
    EXPECT_EQ(team.allPlayers, team.players);
    std::set<const PlayerData*> records;
    for (Player* p : team.players) {
      ASSERT_TRUE(p->data());
      records.insert(p->data().get());
      EXPECT_EQ(p->team, &team);
      EXPECT_NE(std::find(team.data->players.begin(), team.data->players.end(), p->data()), team.data->players.end())
          << "every footballer is one of the record's players";
      if (p == Game::system->lastEvent->usePlayer)
        EXPECT_LT(Distance(p->position(), {0, 0, 0}), 2) << "the kick-off taker stands at the ball";
      else
        EXPECT_LT(Distance(p->position(), p->tactics.point), 0.5f) << "placed at his slot";
      EXPECT_LT(team.goal->DistanceX(p->position()), 52.5f) << "in the own half";
    }
    EXPECT_EQ(records.size(), 11u) << "nobody plays twice";
    ASSERT_TRUE(team.goalkeeper);
    EXPECT_EQ(team.goalkeeper->tactics.fieldPos, FieldPos::GK);
    EXPECT_LT(team.goal->Distance(team.goalkeeper->position()), 5) << "the keeper stands in goal";
    for (Player* p : team.players)
      if (p != team.goalkeeper) {
        EXPECT_GT(team.goal->Distance(p->position()), 10) << p->name;
      }
    EXPECT_EQ(team.color1(), team.info->jersey->firstColor());
    EXPECT_EQ(team.jerseyMat->properties().GetColor("_Color1"), team.info->jersey->maskColors[0].color())
        << "the worn kit is drawn into the team's kit material";
  }

  static void ExpectKitsApart(Team& home, Team& away) {
    for (const Ref<Jersey>& kit : away.info->jerseys)
      EXPECT_GE(Apart(home.info->jersey, away.info->jersey), Apart(home.info->jersey, kit));
    EXPECT_GT(Apart(home.info->jersey, away.info->jersey), 0);
    for (Team* t : {&home, &away}) {
      auto nearer = [&](const Ref<Jersey>& gk) {
        return std::min(Apart(gk, home.info->jersey), Apart(gk, away.info->jersey));
      };
      for (const Ref<Jersey>& kit : t->info->gkJerseys) EXPECT_GE(nearer(t->info->gkJersey), nearer(kit));
    }
  }

  TestStorage storage;
  std::unique_ptr<TestEngine> engine;

 private:
  static inline List<Ref<PlayerData>> _shipped;
};

TEST_F(TeamSides, BuiltFromTheCurrentMatchRecord) {
  List<Ref<TeamData>> all = TeamData::GetTeams();
  ASSERT_GE(all.size(), 12u);
  Ref<TeamData> user = TeamData::GetTeam(all[10]->id), rival = TeamData::GetTeam(all[11]->id);
  User::LoadQuickGame(user);
  Ref<GameData> game = Competition::CreateFriendlyGame(rival, user, true);
  Game::Initialize(game->matches[0]);
  Load();
  Game::Start(GameMode::Match);
  engine->Frames(1);
  ASSERT_TRUE(Team::homeTeam && Team::awayTeam);
  EXPECT_EQ(Team::homeTeam->data->id, rival->id);
  EXPECT_EQ(Team::awayTeam->data->id, user->id);
  EXPECT_EQ(Team::userTeam, Team::awayTeam);
  ExpectSide(*Team::homeTeam);
  ExpectSide(*Team::awayTeam);
  ExpectKitsApart(*Team::homeTeam, *Team::awayTeam);
}

// As a quick match makes it, the home side is the user's: his footballers read the keys. The
// match kicks off on its own. The quick game ends with the scene.
TEST_F(TeamSides, SceneOpenedAloneMakesAFriendlyAndPlays) {
  Load();
  ASSERT_TRUE(Game::match);
  ASSERT_TRUE(Game::system.get());
  EXPECT_TRUE(Game::system->isActive);
  ASSERT_TRUE(Game::system->IsState(GameState::Kickoff));
  ASSERT_TRUE(Team::homeTeam && Team::awayTeam);
  ExpectSide(*Team::homeTeam);
  ExpectSide(*Team::awayTeam);
  ExpectKitsApart(*Team::homeTeam, *Team::awayTeam);
  for (int i = 0; i < 400 && Game::system->isGameStop(); ++i) engine->Frames(1);
  EXPECT_TRUE(Game::system->isGameContinue()) << "the taker kicks off within 8 s";
  EXPECT_EQ(Team::userTeam, Team::homeTeam);
  EXPECT_EQ(Team::computerTeam, Team::awayTeam);
  EXPECT_TRUE(Team::homeTeam->isUserControl());
  EXPECT_TRUE(User::isQuickGame);
  ASSERT_TRUE(User::team);
  EXPECT_EQ(User::team->id, Team::homeTeam->data->id);
  engine.reset();
  EXPECT_EQ(User::team, nullptr);
  EXPECT_FALSE(User::isQuickGame);
}

// A substitution taken off the ball owner and the restart's taker: his substitute takes both.
TEST_F(TeamSides, AppliedSubstitutionTakesThePlaceBallAndRestart) {
  List<Ref<TeamData>> all = TeamData::GetTeams();
  Ref<TeamData> a = TeamData::GetTeam(all[3]->id), b = TeamData::GetTeam(all[4]->id);
  Ref<GameData> game = Competition::CreateFriendlyGame(a, b, true);
  Game::Initialize(game->matches[0]);
  Load();
  Game::Start(GameMode::Match);
  engine->Frames(1);
  Team& team = *Team::homeTeam;
  ASSERT_EQ(team.players.size(), 11u);
  PlayerSquadInfo& entry = team.info->squad[5];
  Player* out = team.FindPlayer(entry.player.get());
  ASSERT_TRUE(out);
  Ref<PlayerData> bench;
  for (const Ref<PlayerData>& p : team.data->players)
    if (!team.IsPlayedPlayer(p.get())) bench = p;
  ASSERT_TRUE(bench);
  platform::Vector3 at = out->position();
  Game::ball->SetOwner(out);
  Game::system->lastEvent->usePlayer = out;
  team.AddSubstitution(entry.player, bench);
  entry.player = bench;
  TeamManagement::ApplyTactics(team);
  Player* in = team.FindPlayer(bench.get());
  ASSERT_TRUE(in);
  EXPECT_TRUE(team.substitutions[0].isApplied);
  EXPECT_EQ(team.players.size(), 11u);
  EXPECT_EQ(team.allPlayers.size(), 12u);
  EXPECT_EQ(std::count(team.players.begin(), team.players.end(), out), 0);
  EXPECT_FALSE(out->object().activeSelf());
  EXPECT_EQ(team.FindPlayer(team.substitutions[0].oldPlayer.get()), out) << "still found after leaving";
  EXPECT_LT(Distance(in->position(), at), 0.01f);
  EXPECT_EQ(Game::ball->owner(), in);
  EXPECT_EQ(Game::system->lastEvent->usePlayer, in);
  EXPECT_EQ(in->tactics.fieldPos, entry.tactics.fieldPos);
  EXPECT_EQ(in->team, &team);
  TeamManagement::ApplyTactics(team);
  EXPECT_EQ(team.allPlayers.size(), 12u) << "an applied substitution is not made again";
}

// The substitution banner names both footballers once the substitution is made, and only once.
TEST_F(TeamSides, AppliedSubstitutionIsAnnouncedOnce) {
  List<Ref<TeamData>> all = TeamData::GetTeams();
  Ref<GameData> game = Competition::CreateFriendlyGame(TeamData::GetTeam(all[3]->id), TeamData::GetTeam(all[4]->id), true);
  Game::Initialize(game->matches[0]);
  Load();
  Game::Start(GameMode::Match);
  engine->Frames(1);
  Team& team = *Team::homeTeam;
  ASSERT_NE(UIEvent::current, nullptr);
  PlayerSquadInfo& entry = team.info->squad[5];
  Ref<PlayerData> bench;
  for (const Ref<PlayerData>& p : team.data->players)
    if (!team.IsPlayedPlayer(p.get())) bench = p;
  ASSERT_TRUE(bench);
  TeamManagement::ApplyTactics(team);
  EXPECT_NE(UIEvent::current->activePanel(), UIEvent::current->subs) << "nothing to announce yet";
  team.AddSubstitution(entry.player, bench);
  entry.player = bench;
  TeamManagement::ApplyTactics(team);
  engine->Frames(1);
  EXPECT_EQ(UIEvent::current->activePanel(), UIEvent::current->subs);
  EXPECT_TRUE(UIEvent::current->isShowing());
  EXPECT_TRUE(team.substitutions[0].isDisplayed);
  EXPECT_NE(UI::FindText(UIEvent::current->subs, "new/name")->text.find(bench->GetName(true, false, 12, false)),
            std::string::npos);
  UIEvent::current->ShowCorner();
  TeamManagement::ApplyTactics(team);
  EXPECT_EQ(UIEvent::current->activePanel(), UIEvent::current->action1) << "an applied substitution is not announced again";
}

// A prepared match that cannot field a side leaves the teams empty, without a crash.
TEST_F(TeamSides, RecordWithoutPlayersGivesEmptySides) {
  auto home = std::make_shared<TeamData>(), away = std::make_shared<TeamData>();
  home->id = 1;
  away->id = 2;
  auto game = std::make_shared<GameData>();
  game->teams = {home, away};
  auto match = std::make_shared<MatchData>();
  match->game = game.get();
  match->team1Id = 1;
  match->team2Id = 2;
  match->stats1 = std::make_shared<TeamMatchStats>();
  match->stats2 = std::make_shared<TeamMatchStats>();
  Game::Initialize(match);
  Load();
  Game::Start(GameMode::Match);
  engine->Frames(3);
  ASSERT_TRUE(Team::homeTeam);
  EXPECT_TRUE(Team::homeTeam->players.empty());
  EXPECT_EQ(Team::homeTeam->goalkeeper, nullptr);
  Game::match = nullptr;  // it points into this test's own game
}

}  // namespace
