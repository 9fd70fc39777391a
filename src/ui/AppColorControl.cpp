#include "ui/AppColorControl.h"

#include "platform/ContentReader.h"
#include "platform/Graphic.h"

using namespace platform;

void AppColorControl::Read(const ContentReader& r) {
  if (!r.Has("colors") || !r.json()["colors"].is_array()) return;
  colors.clear();
  for (const Json& entry : r.json()["colors"]) {
    AppColor c;
    std::string edition = entry.value("appType", std::string("KVZ"));
    c.appType = edition == "QDN" ? AppType::QDN : AppType::KVZ;
    if (entry.contains("color")) ContentReader::ParseColor(entry["color"], c.color);
    colors.push_back(c);
  }
}

void AppColorControl::Apply() {
  for (const AppColor& c : colors) {
    if (!App::Is(c.appType)) continue;
    if (Graphic* g = GetComponent<Graphic>()) g->color = c.color.WithAlpha(g->color.a);
    return;
  }
}
