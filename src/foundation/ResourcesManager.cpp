/*
 * Finds shipped content under "resources/" by trying extensions in turn, and turns it into bytes,
 * textures or sprites. It also keeps the table of background reads, held as a service of the
 * current engine and created by the first AddPrefetch. The templates in the header put tasks in by
 * resource name and take them out again, with the record type stored beside each task because the
 * pointer itself has lost it.
 */
#include "foundation/ResourcesManager.h"

#include <algorithm>
#include <map>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/EngineService.h"
#include "platform/Files.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

using namespace platform;

namespace {
// The first match wins, so a .bytes file hides a .txt of the same name; the empty entry comes last
// and matches the name as given.
const std::vector<std::string> kDataExtensions = {".bytes", ".txt", ""};
const std::vector<std::string> kImageExtensions = {".png", ".jpg", ".jpeg"};

bool HasImageExtension(const std::string& name) {
  return std::any_of(kImageExtensions.begin(), kImageExtensions.end(), [&](const std::string& e) {
    // The name must be longer than the extension, so ".png" alone does not count, and case
    // matters: "a.PNG" is no match.
    return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
  });
}

// The prefetched reads started under one engine, by resource name, until taken. The engine
// drops its services before it ends, and with them the reads, each waiting for its thread.
class PrefetchedReads : public EngineService {
 public:
  struct Read {
    // Compared before a task is handed out, since the header casts the untyped pointer back to
    // this type.
    std::type_index type;
    std::shared_ptr<void> task;
  };
  std::map<std::string, Read> reads;

  static PrefetchedReads* Of(Engine* engine) { return engine ? engine->service<PrefetchedReads>() : nullptr; }
};
}  // namespace

bool ResourcesManager::CanPrefetch() { return Engine::current != nullptr; }

void ResourcesManager::AddPrefetch(const std::string& fileName, std::type_index type, std::shared_ptr<void> task) {
  PrefetchedReads* table = PrefetchedReads::Of(Engine::current);
  // The engine must exist here; Prefetch makes sure of it through CanPrefetch.
  if (!table) table = &Engine::current->AddService(std::make_unique<PrefetchedReads>());
  // There is one entry per name, so a waiting read of the same name but another type is replaced.
  table->reads.insert_or_assign(fileName, PrefetchedReads::Read{type, std::move(task)});
}

std::shared_ptr<void> ResourcesManager::FindPrefetch(const std::string& fileName, std::type_index type) {
  PrefetchedReads* table = PrefetchedReads::Of(Engine::current);
  if (!table) return nullptr;
  auto found = table->reads.find(fileName);
  // The entry stays in the table, and a read of another type counts as none.
  return found != table->reads.end() && found->second.type == type ? found->second.task : nullptr;
}

std::shared_ptr<void> ResourcesManager::TakePrefetch(const std::string& fileName, std::type_index type) {
  PrefetchedReads* table = PrefetchedReads::Of(Engine::current);
  if (!table) return nullptr;
  auto found = table->reads.find(fileName);
  // A read of another type is left waiting, and LoadData then reads the resource itself.
  if (found == table->reads.end() || found->second.type != type) return nullptr;
  std::shared_ptr<void> task = std::move(found->second.task);
  table->reads.erase(found);
  return task;
}

bool ResourcesManager::IsPrefetched(const std::string& fileName) {
  PrefetchedReads* table = PrefetchedReads::Of(Engine::current);
  // The type is not compared, so this can be true for a name whose read a LoadData of another type
  // would not take.
  return table && table->reads.contains(fileName);
}

void ResourcesManager::DropPrefetch(const std::string& fileName) {
  if (PrefetchedReads* table = PrefetchedReads::Of(Engine::current)) table->reads.erase(fileName);
}

std::string ResourcesManager::Find(const std::string& fileName, const std::vector<std::string>& extensions) {
  for (const std::string& ext : extensions) {
    std::string rel = "resources/" + fileName + ext;
    // The path is returned without the content root: "Logos/team_12" can give
    // "resources/Logos/team_12.png".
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
  // Two dots in a row anywhere in the name, even in "a..b", give an empty list, as does a folder
  // that does not exist.
  if (fileName.find("..") != std::string::npos || !Files::IsDirectory(folder)) return out;
  // Files that are not images or fail to load are skipped, so the list can be shorter than the
  // folder.
  for (const std::string& name : Files::List(folder))
    if (HasImageExtension(name))
      if (auto t = Texture::LoadContent("resources/" + fileName + "/" + name)) out.push_back(t);
  return out;
}

std::shared_ptr<Sprite> ResourcesManager::LoadSprite(const std::string& fileName) {
  auto texture = LoadTexture(fileName);
  if (!texture) return nullptr;
  // The rectangle covers the whole texture, in its own width and height.
  return Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())});
}

std::vector<std::shared_ptr<Sprite>> ResourcesManager::LoadSprites(const std::string& fileName) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (auto& t : LoadTextures(fileName)) out.push_back(Sprite::Create(t, {0, 0, float(t->width()), float(t->height())}));
  return out;
}
