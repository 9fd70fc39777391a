#pragma once
#include <string>
#include <vector>

// The folders a storage root may be chosen from, in the order they are tried.
struct StorageCandidates {
  std::vector<std::string> filesFolders;  // the app's external, then internal files folder
  std::vector<std::string> cardFolders;   // removable storage
  std::string persistentDataPath;         // taken without a write test
};
