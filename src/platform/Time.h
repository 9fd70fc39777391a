#pragma once
// Frame time and the time scale. The engine advances the clock once a frame; with a fixed
// frame time (tests and headless runs) every frame lasts exactly that long, in real time too.
namespace platform {

class Time {
 public:
  static float deltaTime() { return _state.deltaTime; }
  static float unscaledDeltaTime() { return _state.unscaledDeltaTime; }
  static double time() { return _state.time; }
  static double unscaledTime() { return _state.unscaledTime; }
  static double realtimeSinceStartup() { return _state.realtime; }
  static float timeScale() { return _state.timeScale; }
  static void SetTimeScale(float scale) { _state.timeScale = scale < 0 ? 0 : scale; }
  static float fixedDeltaTime() { return _state.fixedDeltaTime; }
  static void SetFixedDeltaTime(float step) { _state.fixedDeltaTime = step; }
  static long frameCount() { return _state.frameCount; }
  static int targetFrameRate() { return _state.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _state.targetFrameRate = fps; }
  // True while the engine runs its fixed physics steps (deltaTime is then the fixed step).
  static bool inFixedStep() { return _state.inFixedStep; }

  // Engine side.
  static void Reset();
  static void BeginFrame(double realDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Advances real time only (the engine's splash and waits outside frames).
  static void AdvanceReal(double seconds) { _state.realtime += seconds; }

 private:
  struct State {
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    double time = 0, unscaledTime = 0, realtime = 0;
    long frameCount = 0;
    int targetFrameRate = 30;
    bool inFixedStep = false;
    float frameDeltaTime = 0;
  };
  static State _state;
};

}  // namespace platform
