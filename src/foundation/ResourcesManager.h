#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Records.h"
#include "foundation/Ref.h"

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

// What ships inside the game, read by resource path without extension ("Data/orgs",
// "Logos/team_12", "Flags/en").
class ResourcesManager {
 public:
  template <class T>
  static Ref<T> LoadData(const std::string& fileName) {
    auto bytes = ReadAsset(fileName);
    return bytes ? Records::Read<T>(*bytes) : nullptr;
  }
  static std::shared_ptr<platform::Texture> LoadTexture(const std::string& fileName);
  // Every texture directly under the resource folder, in name order.
  static std::vector<std::shared_ptr<platform::Texture>> LoadTextures(const std::string& fileName);
  static std::shared_ptr<platform::Sprite> LoadSprite(const std::string& fileName);
  static std::vector<std::shared_ptr<platform::Sprite>> LoadSprites(const std::string& fileName);

  // The content path of a shipped resource with one of the extensions it may have, or empty.
  static std::string Find(const std::string& fileName, const std::vector<std::string>& extensions);

 private:
  static std::optional<std::vector<std::uint8_t>> ReadAsset(const std::string& fileName);
};
