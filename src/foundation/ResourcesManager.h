#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/Records.h"
#include "foundation/Ref.h"
#include "platform/BackgroundTask.h"

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

// What ships inside the game, read by resource path without extension ("Data/orgs",
// "Logos/team_12", "Flags/en").
class ResourcesManager {
 public:
  template <class T>
  using Prefetched = platform::BackgroundTask<Ref<T>>;

  // The record, or null when the resource is missing or damaged. A read of it that Prefetch
  // started is taken instead, and waited for when it is still running.
  template <class T>
  static Ref<T> LoadData(const std::string& fileName) {
    if (auto task = TakePrefetch(fileName, typeid(T))) return std::static_pointer_cast<Prefetched<T>>(task)->Take();
    return ReadData<T>(fileName);
  }

  // Starts reading and parsing the record in the background, for the next LoadData of that
  // name and type to take; the handle tells when the read is done (WaitDone waits for it).
  // A read of that name and type already waiting is kept. Without a running engine nothing
  // starts and the handle is null; reads nobody takes end with the engine.
  template <class T>
  static std::shared_ptr<const Prefetched<T>> Prefetch(const std::string& fileName) {
    if (auto waiting = FindPrefetch(fileName, typeid(T))) return std::static_pointer_cast<const Prefetched<T>>(waiting);
    if (!CanPrefetch()) return nullptr;
    auto task = Prefetched<T>::Start([fileName] { return ReadData<T>(fileName); });
    AddPrefetch(fileName, typeid(T), task);
    return task;
  }
  // A prefetched read of that resource waits to be taken.
  static bool IsPrefetched(const std::string& fileName);
  // Forgets the prefetched read of that resource, if any, waiting for it when still running.
  static void DropPrefetch(const std::string& fileName);

  static std::shared_ptr<platform::Texture> LoadTexture(const std::string& fileName);
  // Every texture directly under the resource folder, in name order.
  static std::vector<std::shared_ptr<platform::Texture>> LoadTextures(const std::string& fileName);
  static std::shared_ptr<platform::Sprite> LoadSprite(const std::string& fileName);
  static std::vector<std::shared_ptr<platform::Sprite>> LoadSprites(const std::string& fileName);

  // The content path of a shipped resource with one of the extensions it may have, or empty.
  static std::string Find(const std::string& fileName, const std::vector<std::string>& extensions);

 private:
  // Reads the shipped content only, so it may run on a background thread.
  template <class T>
  static Ref<T> ReadData(const std::string& fileName) {
    auto bytes = ReadAsset(fileName);
    return bytes ? Records::Read<T>(*bytes) : nullptr;
  }
  static std::optional<std::vector<std::uint8_t>> ReadAsset(const std::string& fileName);

  static bool CanPrefetch();
  static void AddPrefetch(const std::string& fileName, std::type_index type, std::shared_ptr<void> task);
  static std::shared_ptr<void> FindPrefetch(const std::string& fileName, std::type_index type);
  // Removes and returns the prefetched read of that name and type.
  static std::shared_ptr<void> TakePrefetch(const std::string& fileName, std::type_index type);
};
