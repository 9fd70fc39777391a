#include "foundation/ResourcesManager.h"

#include <algorithm>

#include "platform/Content.h"
#include "platform/Files.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

using namespace platform;

namespace {
const std::vector<std::string> kDataExtensions = {".bytes", ".txt", ""};
const std::vector<std::string> kImageExtensions = {".png", ".jpg", ".jpeg"};

bool HasImageExtension(const std::string& name) {
  return std::any_of(kImageExtensions.begin(), kImageExtensions.end(), [&](const std::string& e) {
    return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
  });
}
}  // namespace

std::string ResourcesManager::Find(const std::string& fileName, const std::vector<std::string>& extensions) {
  for (const std::string& ext : extensions) {
    std::string rel = "resources/" + fileName + ext;
    if (!Content::Find(rel).empty()) return rel;
  }
  return {};
}

std::optional<std::vector<std::uint8_t>> ResourcesManager::ReadAsset(const std::string& fileName) {
  std::string rel = Find(fileName, kDataExtensions);
  return rel.empty() ? std::nullopt : Content::ReadBytes(rel);
}

std::shared_ptr<Texture> ResourcesManager::LoadTexture(const std::string& fileName) {
  std::string rel = Find(fileName, kImageExtensions);
  return rel.empty() ? nullptr : Texture::LoadContent(rel);
}

std::vector<std::shared_ptr<Texture>> ResourcesManager::LoadTextures(const std::string& fileName) {
  std::vector<std::shared_ptr<Texture>> out;
  std::string folder = Content::root() + "/resources/" + fileName;
  if (fileName.find("..") != std::string::npos || !Files::IsDirectory(folder)) return out;
  for (const std::string& name : Files::List(folder))
    if (HasImageExtension(name))
      if (auto t = Texture::LoadContent("resources/" + fileName + "/" + name)) out.push_back(t);
  return out;
}

std::shared_ptr<Sprite> ResourcesManager::LoadSprite(const std::string& fileName) {
  auto texture = LoadTexture(fileName);
  if (!texture) return nullptr;
  return Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())});
}

std::vector<std::shared_ptr<Sprite>> ResourcesManager::LoadSprites(const std::string& fileName) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (auto& t : LoadTextures(fileName)) out.push_back(Sprite::Create(t, {0, 0, float(t->width()), float(t->height())}));
  return out;
}
