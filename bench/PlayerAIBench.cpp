// The footballer's calculations on the match scene with eleven a side placed as two shapes
// facing each other: the computer's pass search, a dribbling direction with the way ahead shut,
// and a shot's aim with its error and speed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "footballers/player/PlayerAI.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"

using platform::Vector3;

namespace {

// Home attacks +x; the away side mirrors the shape on the other half, pressed up to it.
constexpr float kShape[11][2] = {{-50, 0},  {-35, -20}, {-37, -7}, {-37, 7}, {-35, 20}, {-15, -22},
                                 {-18, -6}, {-18, 6},   {-15, 22}, {2, -6},  {2, 6}};

// Times three of PlayerAI's calculations on a frozen picture of a match. The constructor starts a
// real match scene, empties both teams' lists and fills them with 22 footballers placed by kShape.
// No frame runs after that, so the footballers stay where they were put and each iteration meets
// the same positions. The scene is shared, so each benchmark first puts the ball at the feet of
// its own player.
struct AIScene {
  AIScene() {
    platform::EngineOptions o;
    o.graphics = false;
    o.audio = false;
    o.splash = false;
    o.headless = true;
    o.fixedFrameTime = 0.02;
    engine = std::make_unique<platform::Engine>(o);
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<platform::PhysicsService>());
    GameSettings::Create();
    GameSettings::data->difficulty = Difficulty::Professional;
    User::isQuickGame = true;
    auto match = std::make_shared<MatchData>();
    match->isFriendlyMatch = true;
    Game::Initialize(match);
    engine->scenes().LoadScene("_game");
    for (int i = 0; i < 3; ++i) engine->Frame();
    Game::Start(GameMode::Match);
    Game::system->ContinueGame();
    // Emptied so that a footballer's index in the list equals his row in kShape, which the choice
    // of passer and shooter depends on.
    for (Team* t : Team::teams) t->players.clear();
    for (int i = 0; i < 11; ++i) {
      // Keepers stay on their line while the others move up. Row 6 puts a home player at (-6, -6)
      // and his opposite number at (16, 6): -18 + 12 and 18 - 2, with z negated.
      float push = i == 0 ? 0 : 1;
      Place(*Team::homeTeam, {kShape[i][0] + 12 * push, 0, kShape[i][1]}, {1, 0, 0}, i == 0);
      Place(*Team::awayTeam, {-kShape[i][0] - 2 * push, 0, -kShape[i][1]}, {-1, 0, 0}, i == 0);
    }
    passer = Team::homeTeam->players[6];
    // Row 10, the home player furthest forward together with row 9, at (14, 6).
    shooter = Team::homeTeam->players[10];
  }
  // Runs before the engine member is destroyed, so the match is let go while the engine still
  // exists.
  ~AIScene() { Game::match = nullptr; }

  void Place(Team& team, Vector3 at, Vector3 facing, bool keeper) {
    platform::SceneObject& o = engine->CreateObject("footballer" + std::to_string(team.players.size()));
    // Stays inactive until every component is added and the AI is linked to its player.
    o.SetActive(false);
    o.transform().SetPosition(at);
    o.transform().SetRotation(platform::Rotations::LookRotation(facing));
    auto& p = o.AddComponent<Player>();
    o.AddComponent<BallController>();
    o.AddComponent<CharacterMotor>().sc.maxSpeed = 7;
    p.ai = &o.AddComponent<PlayerAI>();
    o.SetActive(true);
    p.team = &team;
    team.players.push_back(&p);
    FieldPos pos = keeper ? FieldPos::GK : FieldPos::CM;
    p.tactics.fieldPos = pos;
    // Derived from the field position, so the two cannot disagree.
    p.tactics.mainPos = PlayerPos::GetMainPos(pos);
    if (keeper) team.goalkeeper = &p;
    auto data = std::make_shared<PlayerData>();
    // Each footballer has his own record, so changing one player's attributes leaves the others
    // alone.
    data->attributes = std::make_shared<PlayerAttributes>();
    data->attributes->finishing = 70;
    p.SetData(data);
  }
  // Half a metre ahead of the player and 0.11 up: for the passer at (-6, 0, -6) facing +x, that is
  // (-5.5, 0.11, -6).
  void BallAt(Player& p) { Game::ball->ResetPosition(p.position() + p.direction() * 0.5f + Vector3(0, 0.11f, 0)); }

  std::unique_ptr<platform::Engine> engine;
  // Both point to components held by the engine's objects, so they are valid only as long as the
  // engine.
  Player* passer = nullptr;
  Player* shooter = nullptr;
};

AIScene& Scene() {
  static AIScene scene;
  return scene;
}

void BM_PlayerAIPassSearch(benchmark::State& state) {
  AIScene& s = Scene();
  s.BallAt(*s.passer);
  for (auto _ : state) benchmark::DoNotOptimize(s.passer->ai->GetPassData({1, 0, 0}, 75, 5, 40, false));
}
BENCHMARK(BM_PlayerAIPassSearch)->Unit(benchmark::kMicrosecond);

void BM_PlayerAIDribblingDirection(benchmark::State& state) {
  AIScene& s = Scene();
  s.BallAt(*s.shooter);
  // Filled in by the call and reused, so making them is not part of the time.
  Area area;
  float length = 0, width = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(s.shooter->ai->GetDribblingDirection({1, 0, 0}, {0, 0, 1}, 90, area, length, width));
}
BENCHMARK(BM_PlayerAIDribblingDirection)->Unit(benchmark::kMicrosecond);

void BM_PlayerAIGoalShot(benchmark::State& state) {
  AIScene& s = Scene();
  s.BallAt(*s.shooter);
  for (auto _ : state) {
    PlayerAI::Kick k = s.shooter->ai->GetGoalShotData({1, 0, 0}, 120);
    // Without a shot there is nothing to aim, but the iteration still counts towards the average.
    if (!k) continue;
    // The error goes into the kick first, because the speed and angle are then worked out from
    // that same kick.
    s.shooter->ai->AddGoalShotDeflection(*k);
    float speed = 0, angle = 0;
    s.shooter->ai->GetGoalShotParams(*k, speed, angle);
    benchmark::DoNotOptimize(speed);
  }
}
BENCHMARK(BM_PlayerAIGoalShot)->Unit(benchmark::kMicrosecond);

}  // namespace
