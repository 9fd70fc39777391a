/*
 * Writes a file by way of a temporary one and a rename. Write runs in a fixed order: write, fsync,
 * close, rename, then sync of the folder, so the new name never points at bytes that were not
 * flushed first.
 */
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return _fd; }
  // Lets the caller see a failed close, and clears _fd first so that the destructor doesn't close
  // it again.
  bool Close() {
    int fd = _fd;
    _fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int _fd;
};

// Reads errno, so it must run before another call can change it.
std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// write may take only part of the bytes or be interrupted by a signal, so it goes on with the
// rest.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void SyncFolder(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());  // best effort: the rename itself has happened
}
}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
  std::string temporary = TemporaryPath(path);
  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) {
    error = Reason("cannot create", temporary);
    return false;
  }
  bool written = WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  if (!written) error = Reason("cannot write", temporary);
  // Close runs even after a failed write, but the first error is the one kept.
  if (!file.Close() && written) {
    error = Reason("cannot close", temporary);
    written = false;
  }
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = Reason("cannot replace", path);
    written = false;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

}  // namespace platform
