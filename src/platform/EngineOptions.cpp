#include "platform/EngineOptions.h"

#include <charconv>
#include <cstring>

namespace platform {

namespace {
bool ParseLong(const char* s, long& out) {
  const char* end = s + std::strlen(s);
  auto r = std::from_chars(s, end, out);
  return r.ec == std::errc() && r.ptr == end;
}

bool ParseSize(const char* s, int& w, int& h) {
  const char* x = std::strchr(s, 'x');
  if (!x) return false;
  long lw = 0, lh = 0;
  std::string ws(s, x);
  if (!ParseLong(ws.c_str(), lw) || !ParseLong(x + 1, lh)) return false;
  if (lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
  w = static_cast<int>(lw);
  h = static_cast<int>(lh);
  return true;
}
}  // namespace

const char* EngineOptions::Usage() {
  return "usage: touchline [options]\n"
         "  --headless          render off-screen, no window\n"
         "  --frames N          quit after N frames\n"
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --size WxH          window or frame size (default 1280x720)\n"
         "  --scene NAME        open this scene after start-up instead of the home screen\n"
         "  --edition KVZ|QDN   the edition to run (default KVZ)\n"
         "  --no-splash         skip the splash screen\n"
         "  --verbose           print diagnostic lines\n";
}

bool EngineOptions::Parse(int argc, char** argv, EngineOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char*& out) {
      if (i + 1 >= argc) {
        error = "missing value after " + a;
        return false;
      }
      out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--no-splash") {
      o.splash = false;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ParseLong(v, o.frames) || o.frames < 1) {
        error = "--frames needs a positive whole number, not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      o.screenshot = v;
    } else if (a == "--size") {
      if (!value(v)) return false;
      if (!ParseSize(v, o.width, o.height)) {
        error = "--size needs WIDTHxHEIGHT between 16 and 8192, not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (a == "--scene") {
      if (!value(v)) return false;
      o.firstScene = v;
    } else if (a == "--edition") {
      if (!value(v)) return false;
      std::string e = v;
      if (e == "KVZ") o.startScene = "_init";
      else if (e == "QDN") o.startScene = "_init_qdn";
      else {
        error = "--edition is KVZ or QDN, not \"" + e + "\"";
        return false;
      }
    } else if (a == "--help" || a == "-h") {
      error = "";
      return false;
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  if (o.startScene.empty()) o.startScene = "_init";
  if (o.headless && o.fixedFrameTime == 0) o.fixedFrameTime = -1;
  return true;
}

}  // namespace platform
