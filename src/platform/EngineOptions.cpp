/*
 * Turns the command line into engine options and builds the matching usage text. Parse walks the
 * arguments once, writing accepted values straight into the options, and settles the defaults that
 * depend on several options after the loop. It needs the editions filled in beforehand, since
 * --edition is looked up among them and the first one supplies the default start scene. Usage
 * reads the same list, so the help names the editions that Parse accepts.
 */
#include "platform/EngineOptions.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform {

namespace {
constexpr size_t kUsageColumn = 22;  // where the usage text's descriptions start
constexpr long kLongestFrameMs = 100;  // longer frames would let the ball pass through a footballer

// The whole string must be a number: from_chars stops at the first character it cannot use, so
// "60fps" leaves r.ptr short of end and fails. An empty string, a leading space, a plus sign and a
// value too large for long fail too.
bool ParseLong(const char* s, long& out) {
  const char* end = s + std::strlen(s);
  auto r = std::from_chars(s, end, out);
  return r.ec == std::errc() && r.ptr == end;
}

bool ParseSize(const char* s, int& w, int& h) {
  const char* x = std::strchr(s, 'x');
  if (!x) return false;
  long lw = 0, lh = 0;
  // "1280x720" splits into "1280" and "720"; a second x stays in the height, where ParseLong
  // refuses it. w and h are written only once both numbers pass, so a bad size leaves the old one
  // in place.
  std::string ws(s, x);
  if (!ParseLong(ws.c_str(), lw) || !ParseLong(x + 1, lh)) return false;
  if (lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
  w = static_cast<int>(lw);
  h = static_cast<int>(lh);
  return true;
}

// "A", "A or B", "A, B or C".
std::string EditionChoice(const std::vector<Edition>& editions) {
  std::string text;
  for (size_t i = 0; i < editions.size(); ++i) {
    if (i > 0) text += i + 1 == editions.size() ? " or " : ", ";
    text += editions[i].name;
  }
  return text;
}

const Edition* FindEdition(const std::vector<Edition>& editions, const std::string& name) {
  for (const Edition& e : editions)
    if (e.name == name) return &e;
  return nullptr;
}
}  // namespace

std::string EngineOptions::Usage() const {
  std::string text = "usage: " + program + " [options]\n"
                     "  --headless          render off-screen, no window\n"
                     "  --frames N          quit after N frames\n"
                     "  --screenshot FILE   write the last frame as PNG (and the frame shown at F12)\n"
                     "  --size WxH          window or frame size (default 1280x720)\n"
                     "  --scene NAME        open this scene after start-up instead of the home screen\n";
  if (!editions.empty()) {
    std::string names;
    for (const Edition& e : editions) names += (names.empty() ? "" : "|") + e.name;
    std::string option = "  --edition " + names;
    // A long option still gets one space before its description. With editions A and B the option
    // is 15 characters and is padded to 22; one of 28 characters becomes 29.
    option.resize(std::max(option.size() + 1, kUsageColumn), ' ');
    text += option + "the edition to run (default " + editions.front().name + ")\n";
  }
  return text + "  --unattended        nobody at the controls: the user's side plays by itself\n"
                "  --frame-time MS     each frame plays MS milliseconds (1 to 100) however long it\n"
                "                      takes to make: a fast-forward for quick looks and tests\n"
                "  --no-splash         skip the splash screen\n"
                "  --verbose           print diagnostic lines\n";
}

bool EngineOptions::Parse(int argc, char** argv, EngineOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances i past the value, so the loop does not read it as an option. Whatever stands there
    // is taken, even text that begins with dashes.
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
      o.unattended = true;
    } else if (a == "--unattended") {
      o.unattended = true;
    } else if (a == "--frame-time") {
      long ms = 0;
      if (!value(v)) return false;
      if (!ParseLong(v, ms) || ms < 1 || ms > kLongestFrameMs) {
        error = "--frame-time needs milliseconds from 1 to " + std::to_string(kLongestFrameMs) + ", not \"" + std::string(v) + "\"";
        return false;
      }
      o.fixedFrameTime = static_cast<double>(ms) / 1000;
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
      const Edition* edition = FindEdition(o.editions, v);
      if (!edition) {
        error = o.editions.empty() ? "this game has no editions to choose from"
                                   : "--edition is " + EditionChoice(o.editions) + ", not \"" + std::string(v) + "\"";
        return false;
      }
      o.startScene = edition->startScene;
    } else if (a == "--help" || a == "-h") {
      // A false result with an empty error marks a request for help, as opposed to bad input.
      error = "";
      return false;
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  if (o.startScene.empty() && !o.editions.empty()) o.startScene = o.editions.front().startScene;
  // Decided after the loop so that the order of the options does not matter: --headless with
  // --frame-time 50 keeps 0.05 either way round. The smallest accepted --frame-time gives 0.001,
  // so 0 here means that none was given.
  if (o.headless && o.fixedFrameTime == 0) o.fixedFrameTime = -1;
  return true;
}

}  // namespace platform
