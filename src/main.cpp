#include <cstdio>

#include "ComponentTypes.h"
#include "StaticState.h"
#include "app/GameIdentity.h"
#include "platform/Engine.h"
#include "platform/PlatformComponents.h"
#include "platform/SceneManager.h"

namespace {
int RunGame(const platform::EngineOptions& options) {
  platform::Engine engine(options);
  RegisterComponentTypes(engine.registry());
  platform::AddPlatformServices(engine);
  if (!platform::SceneManager::Exists(options.startScene)) {
    std::fprintf(stderr, "%s: start-up scene \"%s\" not found in the content folder\n", options.program.c_str(),
                 options.startScene.c_str());
    return 1;
  }
  engine.scenes().LoadScene(options.startScene);
  return engine.Run();
}
}  // namespace

int main(int argc, char** argv) {
  // The start-up state: every static as new, the game introduced to the engine, its hooks handed over.
  ResetStaticState();
  platform::EngineOptions options = GameIdentity::Options();
  std::string error;
  if (!platform::EngineOptions::Parse(argc, argv, options, error)) {
    if (!error.empty()) std::fprintf(stderr, "%s: %s\n", options.program.c_str(), error.c_str());
    std::fputs(options.Usage().c_str(), error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  int exitCode = RunGame(options);
  // The records and the engine layer's state go before the process's own teardown.
  ResetStaticState();
  return exitCode;
}
