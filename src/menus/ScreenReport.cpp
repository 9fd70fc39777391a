/*
 * Logs, in verbose runs only, the centre of each active part and then a closing ready line, so
 * whoever waits for that line already has all the places.
 */
#include "menus/ScreenReport.h"

#include <cmath>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

using namespace platform;

bool ScreenReport::active() { return Log::verbose(); }

void ScreenReport::Say(const std::string& line) {
  if (active()) Log::Info("screen: " + line);
}

void ScreenReport::Ready(const std::string& name, const Targets& targets) {
  if (!active()) return;
  for (const auto& [part, c] : targets) {
    if (!c || !c->object().activeInHierarchy()) continue;
    Vector3 corners[4];
    RectTransform::Of(c->object()).GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 40) and (180,
    // 80) give 140 60.
    Vector2 mid = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    Say("target " + part + " " + std::to_string(std::lround(mid.x)) + " " + std::to_string(std::lround(mid.y)));
  }
  Say(name + " ready");
}
