/*
 * Wraps the file system so that a failed query comes back as false, an empty result or nullopt,
 * while WriteAtomically reports failure by throwing. The std::filesystem queries take an
 * error_code for that reason. Nothing is kept between calls, so an answer may be out of date by
 * the time it is used.
 */
#include "platform/Files.h"

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace platform {

namespace {
std::string RandomSuffix() {
  static const char digits[] = "0123456789abcdef";
  std::random_device rd;
  std::string s;
  for (int i = 0; i < 12; ++i) s += digits[rd() % 16];
  return s;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so the outcome is judged by
  // what is there afterwards.
  return fs::is_directory(path, ec);
}

bool Files::Delete(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at a link itself, so a link whose target is gone still counts as existing
  // and is removed.
  if (!fs::exists(fs::symlink_status(path, ec))) return true;
  fs::remove(path, ec);
  return !ec;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const std::string& path, std::uint64_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  auto size = fs::file_size(path, ec);
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::string Files::Parent(const std::string& path) { return fs::path(path).parent_path().string(); }

void Files::WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!AtomicFile::Write(path, view, error)) throw std::runtime_error(error);
}

bool Files::CanWriteIn(const std::string& folder) {
  if (!IsDirectory(folder)) return false;
  std::string probe = (fs::path(folder) / ("write-test-" + RandomSuffix())).string();
  // O_EXCL makes open fail if the name is taken, so the probe never touches a file that was
  // already there.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return ::unlink(probe.c_str()) == 0;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // An error ends the walk and leaves the names found so far, none for a missing folder.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace platform
