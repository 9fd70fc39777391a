#pragma once
#include <string>

// The storage root and its four folders. Callers join a folder and a file name by plain
// concatenation.
class FilePath {
 public:
  static const std::string& Root() { return _root; }
  static void SetRoot(std::string root);
  // Start-up state again: no root until storage is prepared.
  static void Reset() { _root.clear(); }
  static std::string Data() { return _root + "/Data/"; }
  static std::string Profiles() { return _root + "/Profiles/"; }
  static std::string Logos() { return _root + "/Logos/"; }
  static std::string Kits() { return _root + "/Kits/"; }

 private:
  static std::string _root;
};
