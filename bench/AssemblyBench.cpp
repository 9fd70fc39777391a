// Player models from the shipped templates: assembling a footballer from his record (his
// template made, head built, body scaled, kit, numbers and items dressed), which the match start
// does for both squads; and one frame of the head look for 25 characters, which runs every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ComponentTypes.h"
#include "data/Jersey.h"
#include "data/players/PlayerData.h"
#include "footballers/LookController.h"
#include "footballers/PlayerBehaviour.h"
#include "footballers/PlayerLoader.h"
#include "platform/Engine.h"
#include "platform/Model.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// The match footballer's side of the assembly: a kit of his team.
class Footballer : public PlayerBehaviour {
 public:
  Ref<Jersey> kit;
  bool isReal() const override { return true; }
  Ref<Jersey> GetJersey() override { return kit; }
};

struct World {
  World() {
    RegisterComponentTypes(engine->registry());
    engine->registry().Add<Footballer>("Player");
    for (const char* clips : {"clips_locomotion", "clips_ball", "clips_actions", "clips_keeper", "clips_officials"})
      held.push_back(Model::Load(std::string("models/") + clips + ".glb"));
    engine->Instantiate("PlayerLoader");
    kit = std::make_shared<Jersey>();
    kit->id = 1;
    kit->type = JerseyType::Player;
    kit->maskName = "stripes";
    kit->showLogos = true;
    for (const char* c : {"C8102E", "F2F2F2", "C8102E", "1A1A1A"}) kit->colors.emplace_back(c);
    kit->maskColors = kit->colors;
    kit->_mainTexture = PlayerLoader::current ? PlayerLoader::current->mainJerseyTexture : nullptr;
    // One footballer stays, as in a match, so that his models stay loaded.
    if (Footballer* p = Make(0)) PlayerLoader::CustomizePlayer(*p);
  }
  Footballer* Make(int i) const {
    auto* p = PlayerLoader::CreatePlayer<Footballer>();
    if (!p) return nullptr;
    p->kit = kit;
    p->SetData(Record(i));
    return p;
  }
  Ref<PlayerData> Record(int i) const {
    auto p = std::make_shared<PlayerData>();
    p->name2 = "Ben Ardley";
    p->skin = i % 4;
    p->head = i % 16;
    p->hair = i % 7;
    p->height = 170 + i % 25;
    p->squadNum = 1 + i % 30;
    p->captain = i == 3;
    p->SetAccessories(PlayerAccessory::CreateDefaults(false));
    return p;
  }
  TestEngine engine{1 / 30.0, true};
  std::vector<std::shared_ptr<Model>> held;
  Ref<Jersey> kit;
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_AssembleFootballer(benchmark::State& state) {
  World& w = TheWorld();
  int i = 0;
  for (auto _ : state) {
    Footballer* p = w.Make(i++);
    if (!p) {
      state.SkipWithError("no footballer template");
      return;
    }
    PlayerLoader::CustomizePlayer(*p);
    benchmark::DoNotOptimize(p->headRenderer.object());
    state.PauseTiming();
    w.engine->DestroyImmediate(p->object());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AssembleFootballer)->Unit(benchmark::kMicrosecond);

void BM_HeadLook25(benchmark::State& state) {
  World& w = TheWorld();
  std::vector<LookController*> looks;
  for (int i = 0; i < 25; ++i) {
    Footballer* p = w.Make(i);
    if (!p) {
      state.SkipWithError("no footballer template");
      return;
    }
    PlayerLoader::CustomizePlayer(*p);
    p->transform().SetPosition({static_cast<float>(i % 5) * 3, 0, static_cast<float>(i / 5) * 3});
    looks.push_back(p->GetComponent<LookController>());
  }
  w.engine->Frame();  // a frame's unscaled time for the smoothing
  Vector3 ball(4, 0.2f, 7);
  for (auto _ : state) {
    for (LookController* look : looks) look->Look(ball);
    ball.x = ball.x > 12 ? 0 : ball.x + 0.1f;
  }
  state.counters["characters"] = 25;
}
BENCHMARK(BM_HeadLook25)->Unit(benchmark::kMicrosecond);

}  // namespace
