// A libFuzzer target of one loader of LoaderInputs, named by TOUCHLINE_FUZZ_LOADER.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ComponentTypes.h"
#include "platform/AnimatorController.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/EngineOptions.h"
#include "platform/Model.h"
#include "platform/Texture.h"
#include "support/LoaderInputs.h"

namespace {
const LoaderInputs::Loader* loader = nullptr;
std::unique_ptr<platform::Engine> engine;
std::vector<std::shared_ptr<void>> kept;

// The content's models, animators and images stay loaded, so that an input naming them finds
// them in the caches instead of reading them again: the fuzzer's time goes to the fields.
void KeepContentLoaded() {
  namespace fs = std::filesystem;
  const fs::path root = platform::Content::root();
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string relative = fs::relative(entry.path(), root).generic_string();
    std::string ext = entry.path().extension().string();
    if (ext == ".glb") kept.push_back(platform::Model::Load(relative));
    if (ext == ".png" || ext == ".jpg") kept.push_back(platform::Texture::LoadContent(relative));
    if (ext == ".json" && relative.rfind("animators/", 0) == 0) kept.push_back(platform::AnimatorController::Load(relative));
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  loader = LoaderInputs::Find(TOUCHLINE_FUZZ_LOADER);
  if (!loader) {
    std::fprintf(stderr, "no loader %s\n", TOUCHLINE_FUZZ_LOADER);
    std::abort();
  }
  // The content loader reads with the game's component types, on the game's content folder.
  platform::EngineOptions o;
  o.graphics = false;
  o.audio = false;
  o.headless = true;
  o.splash = false;
  engine = std::make_unique<platform::Engine>(o);
  RegisterComponentTypes(engine->registry());
  if (std::string(loader->name) == "content") KeepContentLoaded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  loader->feed(data, size);
  return 0;
}
