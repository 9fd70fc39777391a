#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BackgroundTask.h"

namespace platform {

// What one download may take: the body's size, the redirects it follows and its duration.
struct HttpLimits {
  std::size_t maxBytes = 1u << 20;
  long maxRedirects = 3;
  long timeoutSeconds = 30;
  long connectTimeoutSeconds = 10;
};

// The end of a download: the body when ok, else a short reason the user can read.
struct HttpResult {
  bool ok = false;
  long status = 0;
  std::vector<std::uint8_t> body;
  std::string error;
};

// A plain HTTP or HTTPS GET. Only those two schemes are accepted, for the address and for every
// redirect; the body is cut off (and the download failed) once it passes the cap. The progress,
// 0 to 1 while the size is known, is written from the download's thread.
class HttpRequest {
 public:
  // The longest address taken.
  static constexpr std::size_t kMaxAddressLength = 2048;
  using Progress = std::shared_ptr<std::atomic<float>>;

  // Empty when the address can be asked for, else why not.
  static std::string CheckAddress(std::string_view address);
  // Blocks the caller until the download has ended.
  static HttpResult Get(const std::string& address, const HttpLimits& limits, const Progress& progress = nullptr);
  // The same on a thread of its own.
  static std::shared_ptr<BackgroundTask<HttpResult>> Start(const std::string& address, const HttpLimits& limits,
                                                           const Progress& progress = nullptr);
};

}  // namespace platform
