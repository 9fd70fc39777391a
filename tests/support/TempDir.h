/*
 * Gives a test a randomly named folder to write files into and deletes the whole tree when the
 * object goes out of scope.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() / ("touchline-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(_path);
  }
  ~TempDir() {
    // With an error code remove_all reports a failure without throwing, as an exception must not
    // leave a destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return _path; }
  std::string str() const { return _path.string(); }
  std::string operator/(const std::string& rel) const { return (_path / rel).string(); }
  // Creates missing subfolders, replaces an existing file, and writes in binary so that line ends
  // stay as given.
  void Write(const std::string& rel, const std::string& text) const {
    std::filesystem::create_directories((_path / rel).parent_path());
    std::ofstream(_path / rel, std::ios::binary) << text;
  }

 private:
  std::filesystem::path _path;
};
