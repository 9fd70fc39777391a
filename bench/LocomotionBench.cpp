// One match frame of the footballers' movement: 22 motors walking to points and facing others,
// writing the game's footballer animator parameters, each asking its neighbours for collisions;
// and the desktop key table's update.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/players/PlayerAttributes.h"
#include "footballers/CharacterMotor.h"
#include "footballers/MotorOwner.h"
#include "footballers/PlayerAnimatorParameters.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/KeyBindings.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Times the movement code of 22 footballers with no rendering and no engine frames inside the
// loop. Pitch builds the objects, runs one frame and sends each motor to a random point; Step then
// calls Loop on the motors in turn and sends those that arrive off again. Runner sits beside the
// motor on the same object and answers its questions about the game, mostly with constants. The
// key benchmark shares nothing with this and times InputManager's update alone.
constexpr int kPlayers = 22;

// A footballer in open play without the ball.
class Runner : public Component, public MotorOwner {
 public:
  // Not owned, and read without a null check, so Pitch sets it before the object is activated.
  std::vector<Runner*>* all = nullptr;
  Vector3 ball{0};
  PlayerAttributes attributes;
  PlayerAnimatorParameters params;

  bool isGameContinue() const override { return true; }
  bool isGameStop() const override { return false; }
  bool isSkill() const override { return false; }
  bool isMovingBody() const override { return false; }
  bool isHolding() const override { return false; }
  bool isDribbling() const override { return false; }
  bool isGkActioning() const override { return false; }
  bool isPressPlayer() const override { return false; }
  bool isActioning() const override { return false; }
  bool isTackling() const override { return false; }
  bool isSliding() const override { return false; }
  bool isStumbling() const override { return false; }
  bool isFalling() const override { return false; }
  bool isShoting() const override { return false; }
  bool isGoalkeeper() const override { return false; }
  bool isPositioning() const override { return true; }
  bool isStopperPlayer() const override { return false; }
  bool isBallControlling() const override { return false; }
  bool isBallBodyControlling() const override { return false; }
  float ballControlTime() const override { return 0; }
  Vector3 ballDirection() const override { return VectorXZ::Normalize(ball - Position()); }
  float DistanceToBall() const override { return Vectors::Distance(Position(), ball); }
  float DistanceToBallXZ() const override { return VectorXZ::Distance(Position(), ball); }
  bool isBallFree() const override { return true; }
  Vector3 ballFallPoint() const override { return ball; }
  // Scans the list up to the first hit. The runner skips itself, since its own distance of 0 would
  // pass for any positive radius. Positions are read at the moment of the call, so moves made
  // earlier in the same step already count. A scan without a hit measures 21 distances.
  bool IsOtherPlayerWithin(float radius) const override {
    for (const Runner* r : *all)
      if (r != this && Vectors::Distance(r->Position(), Position()) < radius) return true;
    return false;
  }
  void Rotate(Vector3 direction, float speed) override {
    Vector3 flat = VectorXZ::Normalize(direction);
    // A zero heading gives LookRotation nothing to turn towards, so the rotation stays as it is.
    if (speed <= 0 || flat == Vector3(0)) return;
    // Turns by a fraction of the angle left, so the turn slows as it nears the heading: with a
    // delta of 1/60 s and a speed of 6, each call covers a tenth of the rest.
    transform().SetRotation(
        Rotations::Slerp(transform().rotation(), Rotations::LookRotation(flat), Time::deltaTime() * speed));
  }
  const PlayerAttributes* playerAttributes() const override { return &attributes; }
  PlayerAnimatorParameters& animatorParameters() override { return params; }
  CharacterController* characterController() const override { return nullptr; }
  Vector3 Position() const { return VectorXZ::XZ(transform().position()); }
};

Vector3 RandomPoint() { return {Random::Range(-50.0f, 50.0f), 0, Random::Range(-32.0f, 32.0f)}; }

// Must stay where it was constructed, because the runners keep the address of its list.
struct Pitch {
  Pitch() {
    auto controller = AnimatorController::Load("animators/footballer.json");
    for (int i = 0; i < kPlayers; ++i) {
      SceneObject& obj = engine->CreateObject("player");
      // Kept inactive until its components, attributes and neighbour list are in place, so that
      // nothing runs on a half-built footballer.
      obj.SetActive(false);
      obj.transform().SetPosition(RandomPoint());
      Runner& r = obj.AddComponent<Runner>();
      r.all = &runners;
      r.attributes.speed = r.attributes.acceleration = r.attributes.condition = 70;
      // If the controller does not load, the footballers go without an Animator and the benchmark
      // still runs.
      if (controller) obj.AddComponent<Animator>().SetController(controller);
      motors.push_back(&obj.AddComponent<CharacterMotor>());
      runners.push_back(&r);
      obj.SetActive(true);
    }
    // The only frame run here: Step calls Loop directly and never advances the engine.
    engine->Frame();
    for (CharacterMotor* m : motors) Send(*m);
  }
  static void Send(CharacterMotor& m) {
    m.SetSpeedRate(Random::Range(0.4f, 1.0f));
    m.Go(RandomPoint(), RandomPoint(), 2);
  }
  void Step() {
    for (CharacterMotor* m : motors) {
      m->Loop();
      // Arrival within 0.2 brings a new target at once, so no motor stands idle and the load stays
      // even.
      if (m->remainingDistance() < 0.2f) Send(*m);
    }
  }

  TestEngine engine{1 / 60.0, true};
  std::vector<Runner*> runners;
  std::vector<CharacterMotor*> motors;
};

void BM_TwentyTwoMotors(benchmark::State& state) {
  Pitch pitch;
  for (auto _ : state) pitch.Step();
  state.SetLabel("per frame, 22 footballers");
}
BENCHMARK(BM_TwentyTwoMotors)->Unit(benchmark::kMicrosecond);

void BM_DesktopKeys(benchmark::State& state) {
  InputManager::Initialize();
  KeyBindings::Define();
  for (auto _ : state) InputManager::UpdateKeys();
}
BENCHMARK(BM_DesktopKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
