/*
 * Checks how two football sides are built for a match and kept in step with their sheets. The
 * first tests exercise kit choice and the tactical board alone; the rest run the real match scene
 * on a test engine with shipped players. Those mostly follow one path: make a match record, hand
 * it to Game, load the scene, start the match, then compare footballers with their team's sheet.
 * Order matters, because the scene takes up the record given beforehand and Game::Start puts the
 * sides out. Later tests change the sheet or list substitutions and call
 * TeamManagement::ApplyTactics to carry the change onto the pitch.
 */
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
#include "data/Formation.h"
#include "data/TeamInfo.h"
#include "data/players/PosInfo.h"
#include "data/players/TacticalPoint.h"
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

// Both colour lists hold the same single colour, so the kit has no second colour that could sway a
// comparison.
Ref<Jersey> Kit(JerseyType type, Color c) {
  auto j = std::make_shared<Jersey>();
  j->type = type;
  j->maskColors = {ColorX(c), ColorX(c)};
  j->colors = j->maskColors;
  return j;
}

// Only the first colours are compared, so two kits differing elsewhere still count as 0 apart.
float Apart(const Ref<Jersey>& a, const Ref<Jersey>& b) { return ColorX::Distance(a->firstColor(), b->firstColor()); }

// The kit choice on its own: the away side avoids the home kit, keepers avoid both.
TEST(TeamKits, ChosenByColourDistance) {
  // The shades are picked so that the answer is clear: red and dark red differ by 0.2 in one
  // channel, while red and blue differ by 0.7 in two.
  const Color red{0.8f, 0.1f, 0.1f, 1}, darkRed{0.6f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.8f, 1},
      white{0.95f, 0.95f, 0.95f, 1}, orange{1, 0.6f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1}, pink{0.9f, 0.4f, 0.5f, 1};
  TeamInfo home, away;
  home.jerseys = {Kit(JerseyType::Player, red), Kit(JerseyType::Player, white)};
  away.jerseys = {Kit(JerseyType::Player, darkRed), Kit(JerseyType::Player, blue)};
  home.gkJerseys = {Kit(JerseyType::Goalkeeper, pink), Kit(JerseyType::Goalkeeper, green)};
  // The keeper's kit has to be far from both outfield kits at once. Blue is far from the home red
  // but exactly the away side's blue, and dark red is close to the home red, which leaves orange.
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

// Kick-off slots of the shipped board, for the side defending the goal at x = -52.5 (its left
// is +z): the keeper on his line, every slot in the own half, the lines in order.
TEST(TeamKits, SlotPointsStandInTheOwnHalfInLineOrder) {
  // The board and the position table are static, so they are cleared before the test to build them
  // afresh and again after it to leave nothing for the next one.
  TacticalPoint::ResetData();
  PosInfo::ResetData();
  ASSERT_TRUE(TacticalPoint::EnsureBoard());
  platform::Vector3 goal{-52.5f, 0, 0};
  // The result of the lookup is used unchecked, so the ids below must exist on the board; that is
  // why EnsureBoard is asserted first.
  auto at = [](int id) { return TacticalPoint::FindTacticalPoint(id)->worldPosition; };
  auto depth = [&](int id) { return Distance(at(id), goal); };
  EXPECT_LT(depth(1), 3) << "GK";
  EXPECT_LT(depth(4), depth(8)) << "CB before DM";
  EXPECT_LT(depth(8), depth(12)) << "DM before CM";
  EXPECT_LT(depth(12), depth(16)) << "CM before AM";
  EXPECT_LT(depth(16), depth(20)) << "AM before CF";
  for (const Ref<TacticalPoint>& point : TacticalPoint::tacticalPoints)
    EXPECT_GT(Distance(point->worldPosition, platform::Vector3(0)), 9.15f) << "outside the centre circle: " << point->id;
  EXPECT_GT(at(2).z, 10) << "the left back stands on the goal's left";
  EXPECT_LT(at(6).z, -10) << "the right back on its right";
  EXPECT_GT(Distance(at(3), at(5)), 8) << "two centre backs stand apart";
  // The pair mirrors across the long axis of the pitch: if one stands at z = 6, the other must
  // stand at z = -6.
  EXPECT_NEAR(at(3).z, -at(5).z, 1e-4f) << "about the middle";
  TacticalPoint::ResetData();
  PosInfo::ResetData();
}

// The shipped database and the game's match scene with its footballer template.
class TeamSides : public ::testing::Test {
 protected:
  // The shipped players are read once for every test here: the list is large.
  static void SetUpTestSuite() {
    PlayerData::Initialize();
    // Keeps its own copy of the list, from which SetUp refills the live one before each test.
    _shipped = PlayerData::_players;
  }
  // The static would otherwise hold the records until the program exits.
  static void TearDownTestSuite() { _shipped = {}; }

  void SetUp() override {
    // Undoes what an earlier test did to the list. The entries are shared references, so a change
    // inside a record would still carry over.
    PlayerData::_players = _shipped;
    // A fixed seed makes the random choices repeat from run to run, so a failure can be
    // reproduced.
    platform::Random::SeedForTests(11);
    GameSettings::Create();
    // Each frame advances 0.02 s, which turns the frame counts in the tests into time: 50 frames
    // are one second.
    engine = std::make_unique<TestEngine>(0.02, true);
    // Component types are registered before a scene is loaded, since the scene's objects are made
    // from them.
    RegisterComponentTypes((*engine)->registry());
    (*engine)->AddService(std::make_unique<platform::AnimationService>());
    (*engine)->AddService(std::make_unique<platform::AudioSystem>(platform::AudioSystem::Output::Silent));
    (*engine)->AddService(std::make_unique<platform::PhysicsService>());
    // The fixed step equals the frame step, so physics and frames advance together.
    platform::Time::SetFixedDeltaTime(0.02f);
  }
  // The scene ends here, before the fixture's members are destroyed. A test that has already reset
  // the engine loses nothing, as resetting an empty pointer does nothing.
  void TearDown() override { engine.reset(); }

  void Load() {
    // The loader is made only when none is current, so a second one never stands beside it.
    if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
    (*engine)->scenes().LoadScene("_game");
    // The frames let the loaded scene come up; callers read Team::homeTeam and Game::system
    // straight afterwards.
    engine->Frames(2);
  }

  // Holds only just after the start, while everybody still stands on his kick-off spot. An ASSERT
  // that fails in here leaves this helper but not the calling test.
  static void ExpectSide(Team& team) {
    SCOPED_TRACE(team.name());
    ASSERT_TRUE(team.data && team.info);
    ASSERT_EQ(team.players.size(), 11u);
    EXPECT_EQ(team.allPlayers, team.players);
    // A set of record pointers drops duplicates, so eleven entries at the end mean eleven
    // different players.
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
        EXPECT_LT(Distance(p->position(), p->action.systemPoint), 0.01f) << "placed on his kick-off spot";
      // Measured along the length from the side's own goal, the halfway line is 52.5 away. With
      // the goal at x = -52.5, a footballer at x = -10 gives 42.5 and passes, while one at x = 5
      // gives 57.5 and fails.
      EXPECT_LT(team.goal->DistanceX(p->position()), 52.5f) << "in the own half";
    }
    EXPECT_EQ(records.size(), 11u) << "nobody plays twice";
    // Asserted because the lines below read through the pointer.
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
    // The kit worn is itself in the list, so equality must pass. The loop proves that no other
    // away kit would have stood further from the home one.
    for (const Ref<Jersey>& kit : away.info->jerseys)
      EXPECT_GE(Apart(home.info->jersey, away.info->jersey), Apart(home.info->jersey, kit));
    // Needed besides the loop: if every away kit had the home colour, all distances would be 0 and
    // the loop would still pass.
    EXPECT_GT(Apart(home.info->jersey, away.info->jersey), 0);
    for (Team* t : {&home, &away}) {
      // A keeper's kit is judged by the outfield kit it resembles more: distances of 0.2 and 0.9
      // score 0.2. The kit worn must have the highest such score in its list, so being far from
      // one side cannot make up for matching the other.
      auto nearer = [&](const Ref<Jersey>& gk) {
        return std::min(Apart(gk, home.info->jersey), Apart(gk, away.info->jersey));
      };
      for (const Ref<Jersey>& kit : t->info->gkJerseys) EXPECT_GE(nearer(t->info->gkJersey), nearer(kit));
    }
  }

  // Declared before the engine, so it is constructed first and destroyed last, and outlives
  // whatever the engine still does while closing.
  TestStorage storage;
  std::unique_ptr<TestEngine> engine;

 private:
  static inline List<Ref<PlayerData>> _shipped;
};

TEST_F(TeamSides, BuiltFromTheCurrentMatchRecord) {
  List<Ref<TeamData>> all = TeamData::GetTeams();
  // Entries 10 and 11 are read next.
  ASSERT_GE(all.size(), 12u);
  Ref<TeamData> user = TeamData::GetTeam(all[10]->id), rival = TeamData::GetTeam(all[11]->id);
  User::LoadQuickGame(user);
  // The user's team goes in second and so plays away. This shows that userTeam follows the chosen
  // team and not the home side.
  Ref<GameData> game = Competition::CreateFriendlyGame(rival, user, true);
  // The record is handed over before the scene loads; without it the scene makes a friendly of its
  // own, as the next test relies on.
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
  // Neither Game::Initialize nor Game::Start is called here: the scene has to make the match and
  // start it by itself.
  Load();
  ASSERT_TRUE(Game::match);
  ASSERT_TRUE(Game::system.get());
  EXPECT_TRUE(Game::system->isActive);
  ASSERT_TRUE(Game::system->IsState(GameState::Kickoff));
  ASSERT_TRUE(Team::homeTeam && Team::awayTeam);
  ExpectSide(*Team::homeTeam);
  ExpectSide(*Team::awayTeam);
  ExpectKitsApart(*Team::homeTeam, *Team::awayTeam);
  // A user's taker left alone kicks by himself 12 s after the whistle.
  for (int i = 0; i < 1000 && Game::system->isGameStop(); ++i) engine->Frames(1);
  // The loop above leaves at the first frame of play, or gives up after 1000 frames of 0.02 s.
  EXPECT_TRUE(Game::system->isGameContinue()) << "the taker kicks off within 20 s";
  EXPECT_EQ(Team::userTeam, Team::homeTeam);
  EXPECT_EQ(Team::computerTeam, Team::awayTeam);
  EXPECT_TRUE(Team::homeTeam->isUserControl());
  EXPECT_TRUE(User::isQuickGame);
  ASSERT_TRUE(User::team);
  EXPECT_EQ(User::team->id, Team::homeTeam->data->id);
  // Closes the scene inside the test, so that the static User state can be looked at afterwards.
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
  // A reference into the sheet, not a copy: assigning entry.player further down rewrites the slot
  // itself.
  PlayerSquadInfo& entry = team.info->squad[5];
  Player* out = team.FindPlayer(entry.player.get());
  ASSERT_TRUE(out);
  Ref<PlayerData> bench;
  // There is no break, so the last record that has not played is taken.
  for (const Ref<PlayerData>& p : team.data->players)
    if (!team.IsPlayedPlayer(p.get())) bench = p;
  ASSERT_TRUE(bench);
  // Noted before the change, as the substitute is expected on this very spot.
  platform::Vector3 at = out->position();
  Game::ball->SetOwner(out);
  Game::system->lastEvent->usePlayer = out;
  // The entry goes in before the sheet is rewritten, because entry.player still names the outgoing
  // player at this point.
  team.AddSubstitution(entry.player, bench);
  entry.player = bench;
  TeamManagement::ApplyTactics(team);
  Player* in = team.FindPlayer(bench.get());
  ASSERT_TRUE(in);
  EXPECT_TRUE(team.substitutions[0].isApplied);
  EXPECT_EQ(team.players.size(), 11u);
  // players holds those on the pitch and stays at 11; allPlayers holds everyone who took part and
  // grows to 11 + 1 = 12.
  EXPECT_EQ(team.allPlayers.size(), 12u);
  EXPECT_EQ(std::count(team.players.begin(), team.players.end(), out), 0);
  EXPECT_FALSE(out->object().activeSelf());
  EXPECT_EQ(team.FindPlayer(team.substitutions[0].oldPlayer.get()), out) << "still found after leaving";
  EXPECT_LT(Distance(in->position(), at), 0.01f);
  EXPECT_EQ(Game::ball->owner(), in);
  EXPECT_EQ(Game::system->lastEvent->usePlayer, in);
  EXPECT_EQ(in->tactics.fieldPos, entry.tactics.fieldPos);
  EXPECT_EQ(in->team, &team);
  // A second call meets the same entry, now marked as applied. Were the mark ignored, a thirteenth
  // footballer would show up.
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
  // Run with no substitution listed, to show that applying tactics alone does not raise the
  // banner.
  TeamManagement::ApplyTactics(team);
  EXPECT_NE(UIEvent::current->activePanel(), UIEvent::current->subs) << "nothing to announce yet";
  team.AddSubstitution(entry.player, bench);
  entry.player = bench;
  TeamManagement::ApplyTactics(team);
  // Gives the interface one frame to act before the panel is examined.
  engine->Frames(1);
  EXPECT_EQ(UIEvent::current->activePanel(), UIEvent::current->subs);
  EXPECT_TRUE(UIEvent::current->isShowing());
  EXPECT_TRUE(team.substitutions[0].isDisplayed);
  // The name is built in the same form as the banner is expected to use, and searched for rather
  // than compared, so the text may hold more than the name.
  EXPECT_NE(UI::FindText(UIEvent::current->subs, "new/name")->text.find(bench->GetName(true, false, 12, false)),
            std::string::npos);
  // Puts another panel up first. If the banner were left showing, a second announcement could not
  // be told from the first.
  UIEvent::current->ShowCorner();
  TeamManagement::ApplyTactics(team);
  EXPECT_EQ(UIEvent::current->activePanel(), UIEvent::current->action1) << "an applied substitution is not announced again";
}

// Two shipped teams in a prepared friendly, both played by the computer. The match record
// points into the game returned: keep it while the scene runs.
Ref<GameData> PrepareFriendly() {
  List<Ref<TeamData>> all = TeamData::GetTeams();
  Ref<TeamData> a = TeamData::GetTeam(all[3]->id), b = TeamData::GetTeam(all[4]->id);
  Ref<GameData> game = Competition::CreateFriendlyGame(a, b, true);
  Game::Initialize(game->matches[0]);
  return game;
}

// Searches players and not allPlayers, so a footballer who was taken off gives false even though
// FindPlayer still returns him.
bool OnPitch(const Team& team, const Player* p) {
  return std::find(team.players.begin(), team.players.end(), p) != team.players.end();
}

// An outfield footballer on the pitch without the ball, and a record that has not played.
Player* Outfielder(Team& team) {
  // Takes the first that fits, or null if none does. It asks the ball, so the match scene must be
  // loaded.
  for (Player* p : team.players)
    if (p != team.goalkeeper && !Game::ball->IsOwner(p)) return p;
  return nullptr;
}
// Gives the first unplayed record in list order, or null. A substitution that is only listed does
// not count as played, so calling this again before ApplyTactics returns the same record.
Ref<PlayerData> Reserve(Team& team) {
  for (const Ref<PlayerData>& p : team.data->players)
    if (!team.IsPlayedPlayer(p.get())) return p;
  return nullptr;
}

// Recorded in play, a substitution waits; at the next stoppage it is carried out (as the pause
// menu does when play resumes there): the substitute plays on from the outgoing one's place in
// his slot and counts his own figures, while the outgoing one keeps his and the team's totals
// still count them.
TEST_F(TeamSides, ASubstitutionMadeInPlayTakesEffectAtTheNextStoppage) {
  Ref<GameData> game = PrepareFriendly();
  Load();
  Game::Start(GameMode::Match);
  GameSystem& s = *Game::system.get();
  // Runs at least 500 frames, 10 s, even if play begins sooner, then stops at the first frame in
  // play; 1500 frames, 30 s, is the limit.
  for (int i = 0; i < 1500 && (s.isGameStop() || i < 500); ++i) engine->Frames(1);
  ASSERT_TRUE(s.isGameContinue());
  Team& team = *Team::homeTeam;
  Player* out = Outfielder(team);
  Ref<PlayerData> reserve = Reserve(team);
  ASSERT_TRUE(out && reserve);
  // Planted figures, 3 passes with 2 completed, make it visible later whether they stayed with him
  // or moved to the substitute.
  out->stats.passes += 3;
  out->stats.passesComp += 2;
  team.AddSubstitution(out->data(), reserve);
  EXPECT_GE(team.substitutions[0].minute, 1);
  // One second of play without a call to ApplyTactics: listing the substitution must not carry it
  // out.
  engine->Frames(50);
  EXPECT_FALSE(team.substitutions[0].isApplied) << "play goes on";
  EXPECT_TRUE(OnPitch(team, out));
  EXPECT_FALSE(team.IsPlayedPlayer(reserve.get()));

  // The ball is set down free inside the pitch for one frame and then beyond the touchline for the
  // next, which brings about the stoppage without waiting for play to produce one.
  Game::ball->ResetPosition({10, 0.11f, 33});
  Game::ball->SetState(BallState::Free);
  engine->Frames(1);
  Game::ball->ResetPosition({10, 0.11f, 36});
  engine->Frames(1);
  ASSERT_TRUE(s.isGameStop()) << "a throw-in";
  // Read after the stoppage and just before the change, since he goes on collecting distance and
  // heat points for as long as he is on the pitch.
  float covered = out->stats.distanceCovered;
  std::size_t heat = out->stats.heatPoints.size();
  platform::Vector3 at = out->position();
  TeamManagement::ApplyTactics(team);
  Player* in = team.FindPlayer(reserve.get());
  ASSERT_TRUE(in);
  EXPECT_TRUE(team.substitutions[0].isApplied);
  EXPECT_TRUE(OnPitch(team, in));
  EXPECT_FALSE(OnPitch(team, out));
  EXPECT_EQ(team.players.size(), 11u);
  EXPECT_LT(Distance(in->position(), at), 0.01f);
  EXPECT_EQ(in->tactics.id, out->tactics.id) << "his slot";
  // The test never edits the sheet itself, unlike the earlier ones, so ApplyTactics must have
  // written the substitute in, and exactly once.
  EXPECT_EQ(std::count_if(team.info->squad.begin(), team.info->squad.end(),
                          [&](const PlayerSquadInfo& e) { return e.player == reserve; }),
            1)
      << "the sheet names him in the slot";
  EXPECT_EQ(in->stats.passes, 0) << "the substitute starts with figures of his own";
  EXPECT_EQ(in->stats.distanceCovered, 0);

  // The throw-in is taken within its time and play runs on.
  for (int i = 0; i < 800 && s.isGameStop(); ++i) engine->Frames(1);
  ASSERT_TRUE(s.isGameContinue()) << "play goes on after the throw-in";
  // Six more seconds of play, in which a footballer still being counted would add to his distance.
  engine->Frames(300);
  EXPECT_FLOAT_EQ(out->stats.distanceCovered, covered) << "off the pitch, his figures stand";
  EXPECT_EQ(out->stats.heatPoints.size(), heat);
  EXPECT_EQ(out->stats.passes, 3) << "and stay his";
  EXPECT_EQ(out->stats.passesComp, 2);
  EXPECT_EQ(team.FindPlayer(out->data().get()), out)
      << "he stays among those who played, whose figures make the team's totals";
}

// Entries that can no longer be carried out stay pending and change nobody: the outgoing player
// already replaced, or sent off, or the incoming one already playing.
TEST_F(TeamSides, ASubstitutionOfAPlayerNoLongerOnThePitchIsSkipped) {
  Ref<GameData> game = PrepareFriendly();
  Load();
  Game::Start(GameMode::Match);
  engine->Frames(1);
  Team& team = *Team::homeTeam;
  Player* first = Outfielder(team);
  ASSERT_TRUE(first);
  // Kept for the first case below, which tries to take the same player off again.
  Ref<PlayerData> firstOut = first->data();
  Ref<PlayerData> reserve = Reserve(team);
  team.AddSubstitution(firstOut, reserve);
  TeamManagement::ApplyTactics(team);
  ASSERT_TRUE(team.substitutions[0].isApplied);

  Player* sentOff = nullptr;
  // The keeper is left out because the third case needs him, and the fresh substitute because he
  // is that case's incoming player. The last one that fits is kept.
  for (Player* p : team.players)
    if (p != team.goalkeeper && p->data() != reserve) sentOff = p;
  ASSERT_TRUE(sentOff);
  // Only the flag is set; he stays in team.players, so the skip must come from the flag and not
  // from his absence.
  sentOff->suspended = true;
  Player* keeper = team.goalkeeper;
  ASSERT_TRUE(keeper);
  struct Case {
    const char* what;
    Ref<PlayerData> out, in;
  };
  List<Ref<PlayerData>> reserves;
  // Collected after the first substitution, so the reserve who came on is not among them.
  for (const Ref<PlayerData>& p : team.data->players)
    if (!team.IsPlayedPlayer(p.get())) reserves.push_back(p);
  ASSERT_GE(reserves.size(), 3u);
  const Case cases[] = {
      {"already replaced", firstOut, reserves[0]},
      {"sent off", sentOff->data(), reserves[1]},
      {"the incoming one already plays", keeper->data(), reserve},
  };
  for (const Case& c : cases) team.AddSubstitution(c.out, c.in);
  // A copy of the list, so the comparison also catches a change of order.
  std::vector<Player*> before = team.players;
  TeamManagement::ApplyTactics(team);
  EXPECT_EQ(team.players, before) << "nobody comes on, nobody goes off";
  EXPECT_EQ(team.allPlayers.size(), 12u);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Entry 0 is the substitution already applied, so case 0 sits at index 1 and case 2 at index
    // 3.
    EXPECT_FALSE(team.substitutions[i + 1].isApplied) << cases[i].what;
    // In the third case the incoming player has rightly played already, so he is exempt.
    EXPECT_FALSE(team.IsPlayedPlayer(cases[i].in.get()) && cases[i].in != reserve) << cases[i].what;
  }
}

// Tactics changed while play was stopped take effect when it resumes: every footballer of the
// rebuilt sheet plays his new slot, turned to his side, with his guard pose off; one sent off
// is left as he was.
TEST_F(TeamSides, ChangedTacticsTakeEffectWhenPlayResumes) {
  Ref<GameData> game = PrepareFriendly();
  Load();
  Game::Start(GameMode::Match);
  engine->Frames(1);
  Team& team = *Team::homeTeam;
  List<Ref<PlayerData>> playing;
  for (const PlayerSquadInfo& e : team.info->squad) playing.push_back(e.player);
  // Whatever shape the sheet has, the new one differs: 4 - 1 - 4 - 1 turns to 3 - 2 - 3 - 2, and
  // everything else to 4 - 1 - 4 - 1.
  FormationType other =
      team.info->formationName == "4 - 1 - 4 - 1" ? FormationType::_3_2_3_2 : FormationType::_4_1_4_1;
  List<PlayerSquadInfo> squad = Formation::MakeSquad(playing, other);
  ASSERT_EQ(squad.size(), 11u) << "the same eleven in another shape";
  Player* sentOff = nullptr;
  // Picks the first footballer whose slot would change; one who keeps his slot in both shapes
  // would prove nothing about being left alone.
  for (const PlayerSquadInfo& e : squad)
    if (Player* p = team.FindPlayer(e.player.get()); !sentOff && p->tactics.id != e.tactics.id) sentOff = p;
  ASSERT_TRUE(sentOff);
  sentOff->suspended = true;
  int sentOffSlot = sentOff->tactics.id;
  // Set for everyone beforehand, so finding it off later shows that ApplyTactics cleared it.
  for (Player* p : team.players) p->animParams.guard = true;
  team.info->squad = squad;
  TeamManagement::ApplyTactics(team);
  for (const PlayerSquadInfo& e : squad) {
    Player* p = team.FindPlayer(e.player.get());
    ASSERT_TRUE(p);
    if (p == sentOff) {
      EXPECT_EQ(p->tactics.id, sentOffSlot);
      continue;
    }
    EXPECT_EQ(p->tactics.id, e.tactics.id);
    // The board is drawn for side 1. The other side uses the negated point: (-20, 0, 10) becomes
    // (20, 0, -10), which swaps both the end and the flank.
    platform::Vector3 expected = team.side == 1 ? e.tactics.rawPoint : -e.tactics.rawPoint;
    EXPECT_LT(Distance(p->tactics.point, expected), 0.01f) << e.tactics.id;
    EXPECT_FALSE(p->animParams.guard);
  }
}

// A formation chosen for the sheet puts each footballer on his slot: placed at kick-off on the
// board point's pitch position for his side, playing its position.
class TeamFormations : public TeamSides, public ::testing::WithParamInterface<FormationType> {};

TEST_P(TeamFormations, EachFormationPutsItsFootballersOnItsPoints) {
  Ref<GameData> game = PrepareFriendly();
  Load();
  for (Team* team : {Team::homeTeam, Team::awayTeam}) {
    ASSERT_TRUE(team && team->data);
    // The sheet is replaced between loading and starting, since Game::Start places the footballers
    // by it.
    team->info = TeamInfo::Create(*team->data, true);
    team->info->squad = Formation::MakeSquad(team->data->players, GetParam());
    team->info->formationName = Formation::GetName(GetParam());
  }
  // The new TeamInfo objects replaced the ones whose kits were chosen, so the choice is made
  // again; ExpectSide reads the chosen jersey.
  TeamInfo::ChooseJerseys(*Team::homeTeam->info, *Team::awayTeam->info);
  Game::Start(GameMode::Match);
  engine->Frames(1);
  std::set<int> ids;
  for (const Ref<TacticalPoint>& point : Formation::GetPoints(GetParam())) ids.insert(point->id);
  // Eleven different ids: a formation that named a point twice would come out shorter here.
  ASSERT_EQ(ids.size(), 11u);
  for (Team* team : {Team::homeTeam, Team::awayTeam}) {
    SCOPED_TRACE(team->name());
    ExpectSide(*team);
    std::set<int> taken;
    for (Player* p : team->players) {
      const TacticalPoint& point = *TacticalPoint::FindTacticalPoint(p->tactics.id);
      taken.insert(point.id);
      EXPECT_EQ(p->tactics.rawPoint, point.worldPosition);
      EXPECT_EQ(p->tactics.fieldPos, point.fieldPos);
      // The second side plays the board turned about the centre spot.
      platform::Vector3 expected = team->side == 1 ? point.worldPosition : -point.worldPosition;
      EXPECT_LT(Distance(p->tactics.point, expected), 0.01f) << point.id;
    }
    // With eleven footballers and eleven ids, equal sets mean that each point is taken exactly
    // once.
    EXPECT_EQ(taken, ids);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, TeamFormations,
                         ::testing::Values(FormationType::_4_4_2, FormationType::_3_2_3_2, FormationType::_4_1_3_2,
                                           FormationType::_4_1_2_3, FormationType::_4_1_4_1),
                         [](const ::testing::TestParamInfo<FormationType>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so spaces and dashes are dropped: "4 - 1 - 4 - 1" gives
                           // "Lines4141".
                           std::string digits;
                           for (char c : Formation::GetName(info.param))
                             if (c != ' ' && c != '-') digits += c;
                           return "Lines" + digits;
                         });

// A prepared match that cannot field a side leaves the teams empty, without a crash.
TEST_F(TeamSides, RecordWithoutPlayersGivesEmptySides) {
  // The records carry ids, so the match can find its teams, but no players to pick from.
  auto home = std::make_shared<TeamData>(), away = std::make_shared<TeamData>();
  home->id = 1;
  away->id = 2;
  auto game = std::make_shared<GameData>();
  game->teams = {home, away};
  auto match = std::make_shared<MatchData>();
  // A plain pointer that does not keep the game alive; the local variable above does.
  match->game = game.get();
  match->team1Id = 1;
  match->team2Id = 2;
  // Both sides get their figures, which leaves the lack of players as the condition under test.
  match->stats1 = std::make_shared<TeamMatchStats>();
  match->stats2 = std::make_shared<TeamMatchStats>();
  Game::Initialize(match);
  Load();
  Game::Start(GameMode::Match);
  // A few frames are run as well, so that updating with empty sides is covered besides starting
  // with them.
  engine->Frames(3);
  ASSERT_TRUE(Team::homeTeam);
  EXPECT_TRUE(Team::homeTeam->players.empty());
  EXPECT_EQ(Team::homeTeam->goalkeeper, nullptr);
  Game::match = nullptr;  // it points into this test's own game
}

}  // namespace
