#pragma once
#include <memory>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TempDir.h"

// An engine without window, rendering or audio, stepping 0.1 s frames, reading content from a
// temporary folder that the test fills.
class TestEngine {
 public:
  // With gameContent the engine reads the game's own content folder instead of an empty one.
  explicit TestEngine(double frameTime = 0.1, bool gameContent = false) : _oldRoot(platform::Content::root()) {
    platform::EngineOptions o;
    o.graphics = false;
    o.audio = false;
    o.headless = true;
    o.splash = false;
    o.fixedFrameTime = frameTime;
    if (!gameContent) platform::Content::SetRoot(content.str());
    engine = std::make_unique<platform::Engine>(o);
  }
  ~TestEngine() {
    engine.reset();
    platform::Content::SetRoot(_oldRoot);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }
  platform::Engine& operator*() { return *engine; }
  platform::Engine* operator->() { return engine.get(); }

  TempDir content;
  std::unique_ptr<platform::Engine> engine;

 private:
  std::string _oldRoot;
};
