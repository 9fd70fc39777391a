#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Records.h"
#include "foundation/Ref.h"
#include "foundation/StorageCandidates.h"

namespace platform {
class Sprite;
class Texture;
}  // namespace platform

// Storage set-up and every stored record file and image.
class FileManager {
 public:
  // Chooses the storage root (remembered in the preference "rootPath") and makes its folders.
  static void Initialize();
  static void Initialize(const StorageCandidates& candidates);

  static std::vector<std::string> CandidateList(const StorageCandidates& candidates);
  static std::string ChooseRoot(const std::string& stored, const StorageCandidates& candidates);
  static bool IsDirectoryWritable(const std::string& path);
  static bool Qualifies(const std::string& path);

  // Writes the record graph rooted at data to path + fileName, replacing the old file only once
  // the new one is complete. A failure is thrown to the caller and leaves the old file intact.
  template <class T>
  static void SaveData(const std::string& path, const std::string& fileName, const T& data) {
    WriteBytes(path + fileName, Records::Write(data));
  }
  template <class T>
  static void SaveData(const std::string& path, const std::string& fileName, const Ref<T>& data) {
    if (!data) throw std::invalid_argument("no record to save as " + path + fileName);
    SaveData(path, fileName, *data);
  }
  // The record in path + fileName, or null when it is missing, damaged or of another type.
  template <class T>
  static Ref<T> LoadData(const std::string& path, const std::string& fileName) {
    auto bytes = ReadBytes(path + fileName);
    return bytes ? ConvertData<T>(*bytes) : nullptr;
  }
  template <class T>
  static Ref<T> ConvertData(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    Ref<T> record = Records::Read<T>(bytes, &error);
    if (!record) ReportUnreadable(error);
    return record;
  }

  static void Delete(const std::string& path, const std::string& fileName);
  // Keeps a file that could not be read beside itself ("games.damaged-1", then -2 ...), so
  // that writing defaults in its place loses nothing. False when there was nothing to keep.
  static bool KeepAside(const std::string& path, const std::string& fileName);
  static std::shared_ptr<platform::Texture> LoadTexture(const std::string& path, const std::string& fileName);
  static std::shared_ptr<platform::Sprite> LoadSprite(const std::string& path, const std::string& fileName);
  static std::shared_ptr<platform::Sprite> TextureToSprite(const std::shared_ptr<platform::Texture>& texture);

 private:
  static void WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes);
  static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& file);
  static void ReportUnreadable(const std::string& error);
};
