/*
 * Picks the storage root. A remembered root that is still writable wins; otherwise the first entry
 * of the candidate list is taken. Testing a candidate can create its folder on disk, and a
 * standard exception during a test rejects that candidate instead of stopping start-up.
 */
#include "foundation/FileManager.h"

#include <algorithm>
#include <exception>

#include "platform/Files.h"
#include "platform/Log.h"

using platform::Files;
using platform::Log;

bool FileManager::IsDirectoryWritable(const std::string& path) {
  try {
    return !path.empty() && Files::IsDirectory(path) && Files::CanWriteIn(path);
  } catch (const std::exception& e) {
    Log::Info(std::string("write test failed: ") + e.what());
    return false;
  }
}

bool FileManager::Qualifies(const std::string& path) {
  try {
    if (path.empty()) return false;
    std::string parent = Files::Parent(path);
    // Only the last level may be new: "/card/game" is created when "/card" exists, and skipped
    // when it does not.
    if (parent.empty() || !Files::IsDirectory(parent)) return false;
    if (!Files::IsDirectory(path)) {
      Log::Info("creating directory: " + path);
      Files::CreateDirectories(path);
    }
    // Also covers a failed creation, since a missing folder does not pass.
    if (IsDirectoryWritable(path)) return true;
    Log::Info("persistent data path not writable: " + path);
    return false;
  } catch (const std::exception& e) {
    Log::Info(std::string("storage candidate skipped: ") + e.what());
    return false;
  }
}

std::vector<std::string> FileManager::CandidateList(const StorageCandidates& c) {
  std::vector<std::string> list;
  auto firstQualifying = [&](const std::vector<std::string>& paths) {
    for (const std::string& p : paths)
      if (Qualifies(p)) {
        list.push_back(p);
        // Leaves only the lambda, so each group adds at most one path and its later paths are
        // neither tested nor created.
        return;
      }
  };
  firstQualifying(c.filesFolders);
  firstQualifying(c.cardFolders);
  // Appended without a Qualifies test as the last resort, unless a group already supplied it.
  if (!c.persistentDataPath.empty() &&
      std::find(list.begin(), list.end(), c.persistentDataPath) == list.end())
    list.push_back(c.persistentDataPath);
  return list;
}

std::string FileManager::ChooseRoot(const std::string& stored, const StorageCandidates& candidates) {
  // This check does not recreate a removed folder, so losing the old root leads to a new choice.
  if (!stored.empty() && IsDirectoryWritable(stored)) return stored;
  std::vector<std::string> list = CandidateList(candidates);
  // An empty result makes Initialize fall back to the temporary folder.
  return list.empty() ? std::string() : list.front();
}
