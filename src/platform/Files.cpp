#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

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

[[noreturn]] void Fail(const std::string& what, int err) {
  throw std::system_error(err, std::generic_category(), what);
}

// Closes the descriptor and removes the temporary file unless the write completed.
class TempFile {
 public:
  explicit TempFile(std::string path) : _path(std::move(path)) {
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (_fd < 0) Fail("cannot create " + _path, errno);
  }
  ~TempFile() {
    if (_fd >= 0) ::close(_fd);
    if (!_kept) ::unlink(_path.c_str());
  }
  void Write(const std::vector<std::uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) Fail("cannot write " + _path, n < 0 ? errno : EIO);
      done += static_cast<size_t>(n);
    }
    if (::fsync(_fd) != 0) Fail("cannot flush " + _path, errno);
    int fd = _fd;
    _fd = -1;
    if (::close(fd) != 0) Fail("cannot close " + _path, errno);
  }
  void RenameTo(const std::string& target) {
    if (::rename(_path.c_str(), target.c_str()) != 0) Fail("cannot replace " + target, errno);
    _kept = true;
  }

 private:
  std::string _path;
  int _fd = -1;
  bool _kept = false;
};

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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
  return fs::is_directory(path, ec);
}

bool Files::Delete(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return true;
  fs::remove(path, ec);
  return !ec;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const std::string& path, std::uint64_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  auto size = fs::file_size(path, ec);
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
  std::string folder = Parent(path);
  if (!folder.empty() && !IsDirectory(folder)) Fail("no folder for " + path, ENOENT);
  TempFile temp(path + ".tmp-" + RandomSuffix());
  temp.Write(bytes);
  temp.RenameTo(path);
  SyncFolder(folder);
}

bool Files::CanWriteIn(const std::string& folder) {
  if (!IsDirectory(folder)) return false;
  std::string probe = (fs::path(folder) / ("write-test-" + RandomSuffix())).string();
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return ::unlink(probe.c_str()) == 0;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace platform
