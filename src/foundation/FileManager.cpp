/*
 * Settles where the game's files live, then reads, writes, renames and deletes them there.
 * Initialize has to run before any FilePath folder is used, because those paths are built from the
 * root it sets. Record bytes pass through the private helpers that the header's templates call,
 * while images go from file to texture to sprite, with null handed along on failure.
 */
#include "foundation/FileManager.h"

#include <filesystem>

#include "foundation/FilePath.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

using namespace platform;

void FileManager::Initialize() {
  StorageCandidates candidates;
  // Order matters: the first folder that qualifies is taken, so external storage goes before
  // internal.
  candidates.filesFolders = {Device::externalFilesPath(), Device::internalFilesPath()};
  candidates.cardFolders = Device::cardPaths();
  candidates.persistentDataPath = Device::persistentDataPath();
  Initialize(candidates);
}

void FileManager::Initialize(const StorageCandidates& candidates) {
  std::string stored = Preferences::GetString("rootPath");
  std::string root = ChooseRoot(stored, candidates);
  if (root.empty()) {
    // No candidate at all: keep the game usable for this run in the system's temporary folder,
    // without remembering it.
    FilePath::SetRoot((std::filesystem::temp_directory_path() / "touchline").string());
    Log::Error("no usable storage folder; using " + FilePath::Root() + " for this run");
  } else {
    FilePath::SetRoot(root);
    // Written only when the choice changed, in the form FilePath keeps, without trailing slashes.
    if (root != stored) Preferences::SetString("rootPath", FilePath::Root());
  }
  // Must follow SetRoot, since each path starts with the root. A folder that cannot be made is
  // logged and the rest are still tried.
  for (const std::string& folder : {FilePath::Data(), FilePath::Profiles(), FilePath::Logos(), FilePath::Kits()})
    if (!Files::IsDirectory(folder) && !Files::CreateDirectories(folder))
      Log::Error("cannot create the storage folder " + folder);
}

void FileManager::Delete(const std::string& path, const std::string& fileName) {
  if (!Files::Delete(path + fileName)) Log::Warning("cannot delete " + path + fileName);
}

// Also returns false when the rename fails or all 999 names are taken; the file then stays where
// it was.
bool FileManager::KeepAside(const std::string& path, const std::string& fileName) {
  std::string file = path + fileName;
  if (!Files::Exists(file)) return false;
  for (int n = 1; n < 1000; ++n) {
    std::string aside = file + ".damaged-" + std::to_string(n);
    // Rename can replace an existing file, so taken names are skipped: with -1 and -2 present, the
    // file becomes -3.
    if (Files::Exists(aside)) continue;
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) break;
    Log::Warning("kept the unreadable " + file + " as " + aside);
    return true;
  }
  Log::Error("could not keep the unreadable " + file + " aside");
  return false;
}

// SaveData serializes the whole record before calling this, so an error there comes before the
// disk is touched.
void FileManager::WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
  Files::WriteAtomically(file, bytes);
}

std::optional<std::vector<std::uint8_t>> FileManager::ReadBytes(const std::string& file) {
  return Files::ReadAll(file);
}

// ConvertData returns only null to its caller, so the log is where the reason ends up.
void FileManager::ReportUnreadable(const std::string& error) {
  Log::Info("record unreadable: " + error);
}

std::shared_ptr<Texture> FileManager::LoadTexture(const std::string& path, const std::string& fileName) {
  // The file size (64 MiB here) and the pixel count are limited separately, because a small
  // compressed file can decode to a very large image.
  auto bytes = Files::ReadAll(path + fileName, 64ull << 20);
  if (!bytes) return nullptr;
  return Texture::Decode(*bytes, path + fileName, platform::ImageCodec::kMaxUserPixels);
}

std::shared_ptr<Sprite> FileManager::LoadSprite(const std::string& path, const std::string& fileName) {
  return TextureToSprite(LoadTexture(path, fileName));
}

std::shared_ptr<Sprite> FileManager::TextureToSprite(const std::shared_ptr<Texture>& texture) {
  // Lets LoadSprite pass on a failed load without a check of its own.
  if (!texture) return nullptr;
  return Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                        {0, 0}, 100);
}
