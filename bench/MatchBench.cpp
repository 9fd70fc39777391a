// The match scene as the game ships it: one physics step with the ball in flight (nets at rest
// and with a net's cloth running), one frame of the match's components, and one trajectory
// prediction of a lob.
#include <benchmark/benchmark.h>

#include <memory>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/ball/GhostBall.h"
#include "match/ball/Projection.h"
#include "match/field/Goal.h"
#include "match/field/SideManager.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"
#include "platform/PhysicsWorld.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

namespace {
// Times physics steps, whole frames and trajectory predictions on one running match. The
// constructor registers the component types, adds physics and sets up the match before loading the
// scene, then plays on until things settle. All the benchmarks share that scene through Scene(),
// ball included, so each one places the ball itself before its timed loop. The stepping loops
// launch it again at intervals with the timer paused.
struct MatchScene {
  MatchScene() {
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<platform::PhysicsService>());
    GameSettings::Create();
    User::isQuickGame = true;
    auto match = std::make_shared<MatchData>();
    match->isFriendlyMatch = true;
    Game::Initialize(match);
    engine->scenes().LoadScene("_game");
    for (int i = 0; i < 3; ++i) engine->Frame();
    Game::Start(GameMode::Match);
    Game::system->ContinueGame();
    // Past the nets' first burst, so that they run only when the ball comes near.
    for (int i = 0; i < 150; ++i) engine->Frame();
  }
  // Valid only once the scene has loaded and Game::ball is set.
  Ball& ball() { return *Game::ball.get(); }
  void Lob() {
    // The reset comes first, so every lob starts from the centre, wherever the last benchmark left
    // the ball.
    ball().ResetPosition({0, 0.11f, 0});
    ball().StartHit(nullptr, 20, 35, {0, 0, 30});
  }
  TestEngine engine{0.02, true};
};

MatchScene& Scene() {
  // Built on the first call, which falls before that benchmark's timed loop, and then kept until
  // the process ends.
  static MatchScene scene;
  return scene;
}

void BM_MatchPhysicsStep(benchmark::State& state) {
  MatchScene& s = Scene();
  platform::PhysicsWorld& world = platform::PhysicsWorld::Shared(*s.engine);
  s.Lob();
  // One whole frame lets the match's components take up the hit; after it only the physics world
  // is stepped.
  s.engine->Frame();
  int steps = 0;
  for (auto _ : state) {
    world.Simulate(platform::Time::fixedDeltaTime());
    // Launching again every 100 steps keeps a ball that has come to rest out of the average.
    if (++steps == 100) {
      state.PauseTiming();
      s.Lob();
      steps = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_MatchPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_MatchPhysicsStepWithNet(benchmark::State& state) {
  MatchScene& s = Scene();
  platform::PhysicsWorld& world = platform::PhysicsWorld::Shared(*s.engine);
  Goal& goal = *SideManager::current->GetGoal(2);
  auto place = [&] {
    s.ball().ResetPosition({goal.position.x + 1, 0.11f, 0});
    s.ball().SetState(BallState::Free);
    // Set last, so that neither the reset nor the state change can undo the velocity.
    s.ball().SetBodyVelocity({12, 3, 1});
    s.engine->Frame();
  };
  place();
  int steps = 0;
  for (auto _ : state) {
    world.Simulate(platform::Time::fixedDeltaTime());
    if (++steps == 50) {
      state.PauseTiming();
      place();
      steps = 0;
      state.ResumeTiming();
    }
  }
  // Read once after the loop, so it tells whether the cloth was running at the end, not for how
  // many of the steps.
  state.counters["netRunning"] = goal.isClothActive() ? 1 : 0;
}
BENCHMARK(BM_MatchPhysicsStepWithNet)->Unit(benchmark::kMicrosecond);

void BM_MatchFrame(benchmark::State& state) {
  MatchScene& s = Scene();
  s.Lob();
  int frames = 0;
  for (auto _ : state) {
    s.engine->Frame();
    if (++frames == 100) {
      state.PauseTiming();
      s.Lob();
      frames = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

void BM_TrajectoryPrediction(benchmark::State& state) {
  MatchScene& s = Scene();
  s.Lob();
  s.engine->Frame();
  // No frame runs between predictions, so each starts from the match ball as it was one frame
  // after the lob.
  for (auto _ : state) Projection::current->SimulateGhostBall();
  state.counters["steps"] = Projection::current->lastStepCount();
  state.counters["points"] = static_cast<double>(GhostBall::current->points.size());
}
BENCHMARK(BM_TrajectoryPrediction)->Unit(benchmark::kMicrosecond);
}  // namespace
