/*
 * Fetches a file over HTTP without blocking the main loop, and separately turns downloaded image
 * bytes into a stored PNG. Start either fails at once or hands over to DoDownload, which polls the
 * request each frame and passes the result to the caller's callback. StoreImage is not part of
 * that path: whoever receives the bytes calls it.
 */
#include "menus/WebLoader.h"

#include <cctype>
#include <exception>

#include "foundation/FilePath.h"
#include "foundation/util/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/Component.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"

using namespace platform;

namespace {
bool IsJpeg(const std::vector<std::uint8_t>& b) { return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
bool IsPng(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() > 8 && std::equal(sig, sig + 8, b.begin());
}
}  // namespace

HttpLimits WebLoader::ImageLimits() {
  HttpLimits l;
  l.maxBytes = kMaxImageBytes;
  l.maxRedirects = kMaxRedirects;
  l.timeoutSeconds = kTimeoutSeconds;
  return l;
}

HttpLimits WebLoader::NamesLimits() {
  HttpLimits l = ImageLimits();
  l.maxBytes = kMaxNamesBytes;
  return l;
}

std::string WebLoader::TrimAddress(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  std::string trimmed = text.substr(b, e - b);
  return trimmed.size() > 1 ? trimmed : std::string();
}

bool WebLoader::IsSafeFileName(const std::string& fileName) {
  constexpr std::string_view ext = ".png";
  // The size test refuses a bare ".png", which has no name before the ending.
  if (fileName.size() <= ext.size() || !fileName.ends_with(ext)) return false;
  // Only the part before the ending is checked, so a second dot or a path separator fails:
  // "a.b.png" is refused.
  for (std::size_t i = 0; i + ext.size() < fileName.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(fileName[i]);
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  }
  return true;
}

bool WebLoader::InStorage(const std::string& folder) {
  const std::string& root = FilePath::Root();
  // The added slash stops a sibling folder from matching: with root "/data/app", "/data/app2/x"
  // fails. An empty root would let every absolute path through.
  return !root.empty() && folder.starts_with(root + "/") && folder.find("..") == std::string::npos;
}

std::string WebLoader::StoreImage(const std::vector<std::uint8_t>& bytes, const std::string& folder,
                                  const std::string& fileName) {
  if (!IsSafeFileName(fileName) || !InStorage(folder)) return "The file cannot be stored there.";
  if (bytes.size() > kMaxImageBytes) return "The file is too large.";
  if (!IsPng(bytes) && !IsJpeg(bytes)) return "The file is not a PNG or JPEG image.";
  // A small compressed file can unfold into a huge picture, so the byte limit alone does not bound
  // memory; the pixel cap does.
  auto pixels = ImageCodec::Decode(bytes, "downloaded image", kMaxImagePixels);
  if (!pixels) return "The image is damaged or too large.";
  // Encoding again means a JPEG is also stored as a real PNG, matching its file name.
  std::vector<std::uint8_t> png = ImageCodec::EncodePNG(*pixels);
  if (png.empty()) return "The image could not be encoded.";
  Files::CreateDirectories(folder);
  std::string error;
  // The two parts are joined as they are, so folder must end with a slash.
  if (!AtomicFile::Write(folder + fileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                         error))
    return error.empty() ? "The image could not be written." : error;
  return {};
}

void WebLoader::ShowError(const std::string& message) {
  Log::Info("download failed: " + message);
  DialogBox::Show(std::string(kErrorText) + message, DialogButton::Ok, nullptr);
}

void WebLoader::Start(Component& host, const std::string& address, const HttpLimits& limits, Done done) {
  // On this path done runs before Start returns, so callers must be ready for it by then.
  if (std::string error = HttpRequest::CheckAddress(address); !error.empty()) {
    HttpResult failed;
    failed.error = error;
    ShowError(error);
    if (done) done(failed);
    return;
  }
  LoadingScreen::Show(0, nullptr, false);
  host.StartRoutine(DoDownload(address, limits, std::move(done)));
}

// The parameters are taken by value because the routine outlives the call to Start; references to
// its arguments would dangle.
Routine WebLoader::DoDownload(std::string address, HttpLimits limits, Done done) {
  auto task = HttpRequest::Start(address, limits);
  while (!task->isDone()) co_await NextFrame();
  LoadingScreen::Stop();
  HttpResult result;
  // A thrown error becomes a result like any other, so done is still called and the overlay is
  // already gone.
  try {
    result = task->Take();
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  if (!result.ok) ShowError(result.error);
  // The result is local to this routine; done must move or copy whatever it keeps.
  if (done) done(result);
}
