#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/HttpRequest.h"
#include "platform/Routine.h"

namespace platform {
class Component;
}

// Downloads the user asks for by address (logos, kit images, names files): the address is
// checked before anything is asked, the download runs on its own thread behind the spinning
// loading overlay, and what comes is checked before it is stored. Files are written only under
// the storage root, to names the game makes from record ids.
class WebLoader {
 public:
  static constexpr std::size_t kMaxImageBytes = 2u << 20;
  static constexpr std::size_t kMaxNamesBytes = 1u << 20;
  // The largest picture taken, in pixels (a kit texture is 512 x 512).
  static constexpr std::size_t kMaxImagePixels = 2048 * 2048;
  static constexpr long kTimeoutSeconds = 30;
  static constexpr long kMaxRedirects = 3;
  static constexpr const char* kErrorText = "Loading error!\n";

  using Done = std::function<void(platform::HttpResult&)>;

  static platform::HttpLimits ImageLimits();
  static platform::HttpLimits NamesLimits();
  // The typed text trimmed; empty when one character or shorter (such input is ignored).
  static std::string TrimAddress(const std::string& text);
  // A file name the game made: letters, digits, '_', '-' and one ".png" at the end.
  static bool IsSafeFileName(const std::string& fileName);
  // Checks that bytes are a PNG or JPEG picture within the caps and writes it as PNG to
  // folder + fileName, replacing the old file only once the new one is complete. Empty on
  // success, else the message to show.
  static std::string StoreImage(const std::vector<std::uint8_t>& bytes, const std::string& folder,
                                const std::string& fileName);
  // Whether folder lies inside the storage root.
  static bool InStorage(const std::string& folder);

  // Shows the overlay and downloads on host's routines; done gets the result on the main loop.
  // A bad address is reported at once, without a download.
  static void Start(platform::Component& host, const std::string& address, const platform::HttpLimits& limits,
                    Done done);
  // The dialog "Loading error!\n" + message.
  static void ShowError(const std::string& message);

 private:
  static platform::Routine DoDownload(std::string address, platform::HttpLimits limits, Done done);
};
