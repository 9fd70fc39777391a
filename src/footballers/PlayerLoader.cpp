#include "footballers/PlayerLoader.h"

#include "foundation/util/Utils.h"

#include <algorithm>
#include <filesystem>

#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Texture.h"

using namespace platform;

PlayerLoader* PlayerLoader::current = nullptr;

namespace {
using TextureRef = PlayerLoader::TextureRef;

TextureRef RandomOf(const std::vector<TextureRef>& from, const std::vector<TextureRef>& excluding) {
  std::vector<TextureRef> left;
  for (const TextureRef& t : from)
    if (t && std::find(excluding.begin(), excluding.end(), t) == excluding.end()) left.push_back(t);
  if (left.empty()) return nullptr;
  return left[static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())))];
}

TextureRef LoadNamed(const std::string& path) {
  TextureRef t = Texture::LoadContent(path);
  if (t) t->name = std::filesystem::path(path).stem().string();
  return t;
}

void ReadTexture(const ContentReader& r, const char* key, TextureRef& out) {
  std::string path;
  r.Get(key, path);
  if (!path.empty()) out = LoadNamed(path);
}

void ReadTextures(const ContentReader& r, const char* key, std::vector<TextureRef>& out) {
  std::vector<std::string> paths;
  r.Get(key, paths);
  if (paths.empty()) return;
  out.clear();
  for (const std::string& path : paths)
    if (TextureRef t = LoadNamed(path)) out.push_back(t);
}
}  // namespace

TextureRef PlayerLoader::GetJerseyMask(const std::string& name) const {
  for (const TextureRef& t : jerseys)
    if (t && t->name == name) return t;
  return nullptr;
}

TextureRef PlayerLoader::GetRandomJerseyMask(TeamType teamType, const std::vector<TextureRef>& excluding) const {
  return RandomOf(teamType == TeamType::National ? nationalJerseys : jerseys, excluding);
}

TextureRef PlayerLoader::GetRandomGkJerseyMask(const std::vector<TextureRef>& excluding) const {
  return RandomOf(gkJerseys, excluding);
}

void PlayerLoader::Read(const ContentReader& r) {
  ReadTexture(r, "mainJerseyTexture", mainJerseyTexture);
  ReadTextures(r, "jerseys", jerseys);
  ReadTextures(r, "nationalJerseys", nationalJerseys);
  ReadTextures(r, "gkJerseys", gkJerseys);
  ReadTexture(r, "clearTexture", clearTexture);
  std::vector<std::string> boots;
  r.Get("bootsColors", boots);
  if (!boots.empty()) bootsColors.clear();
  for (const std::string& hex : boots) bootsColors.push_back(ColorX(hex));
}

void PlayerLoader::OnCreate() {
  current = this;
  if (Engine::current) Engine::current->KeepAcrossLoads(object());
}

void PlayerLoader::OnDestroy() {
  if (current == this) current = nullptr;
}

ColorX PlayerLoader::GetRandomBootsColor() const {
  return bootsColors.empty() ? ColorX::white : Utils::RandomValue(bootsColors);
}
