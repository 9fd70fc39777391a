/*
 * Downloads an http or https address into memory, either blocking in Get or through a background
 * task that runs the same Get. The address is checked before curl is touched, then curl feeds
 * OnBody and OnProgress, which share one Transfer on Get's stack; that works because the perform
 * call returns only when the transfer is over. Failures come back as a readable sentence in the
 * result, and the body is handed over only on success.
 */
#include "platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace platform {

namespace {
struct Transfer {
  std::vector<std::uint8_t> body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  HttpRequest::Progress progress;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  // The size is tested before the insert, so the body never grows past the limit; landing exactly
  // on it is allowed.
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // stops the transfer
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // The total is zero while the size is unknown, which would make the division meaningless.
  if (t->progress && total > 0)
    t->progress->store(std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f));
  // Any other value would abort the transfer.
  return 0;
}

void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string Reason(CURLcode code, const Transfer& t, const char* detail) {
  // The flag is tested first because a transfer stopped by OnBody reaches here as a plain write
  // error.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return "The file is too large.";
  if (code == CURLE_TOO_MANY_REDIRECTS) return "Too many redirects.";
  if (code == CURLE_OPERATION_TIMEDOUT) return "The server did not answer in time.";
  if (code == CURLE_UNSUPPORTED_PROTOCOL) return "Only http and https addresses can be loaded.";
  std::string text = detail && *detail ? detail : curl_easy_strerror(code);
  return text;
}
}  // namespace

std::string HttpRequest::CheckAddress(std::string_view address) {
  if (address.empty()) return "No address.";
  if (address.size() > kMaxAddressLength) return "The address is too long.";
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7F) return "The address holds spaces or control characters.";
  std::string_view rest;
  if (StartsWithNoCase(address, "http://")) rest = address.substr(7);
  else if (StartsWithNoCase(address, "https://")) rest = address.substr(8);
  else return "Only http and https addresses can be loaded.";
  if (rest.empty() || rest.front() == '/') return "The address names no server.";
  return {};
}

HttpResult HttpRequest::Get(const std::string& address, const HttpLimits& limits, const Progress& progress) {
  HttpResult result;
  result.error = CheckAddress(address);
  if (!result.error.empty()) return result;
  InitOnce();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    result.error = "The download could not start.";
    return result;
  }
  Transfer t;
  t.maxBytes = limits.maxBytes;
  t.progress = progress;
  char detail[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.timeoutSeconds);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  // Lets curl refuse a size the server announces; OnBody still counts, since a size may not be
  // announced.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  // Keeps curl from using signals for timeouts, which matters when Get runs off the main thread.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Turns a status of 400 or above into an error instead of delivering the error page as the body.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  // Curl leaves progress calls off by default.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
  CURLcode code = curl_easy_perform(c);
  // Read before the failure test, so a 404 reaches the caller beside its error text.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  if (code != CURLE_OK) {
    result.error = Reason(code, t, detail);
    return result;
  }
  result.ok = true;
  result.body = std::move(t.body);
  // Marks completion even when no size was announced and OnProgress stored nothing.
  if (progress) progress->store(1);
  return result;
}

std::shared_ptr<BackgroundTask<HttpResult>> HttpRequest::Start(const std::string& address, const HttpLimits& limits,
                                                               const Progress& progress) {
  // Captures copies, because the caller's arguments may be gone by the time the task runs.
  return BackgroundTask<HttpResult>::Start([address, limits, progress] { return Get(address, limits, progress); });
}

}  // namespace platform
