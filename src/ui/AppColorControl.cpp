/*
 * Turns the authored "colors" list into entries in their given order, which Apply searches itself
 * instead of indexing by edition through ForEdition.
 */
#include "ui/AppColorControl.h"

#include "platform/ContentReader.h"
#include "platform/Graphic.h"

using namespace platform;

void AppColorControl::Read(const ContentReader& r) {
  const Json* list = r.List("colors");
  if (!list) return;
  colors.clear();
  for (const Json& item : *list) {
    if (!item.is_object()) {
      r.Damaged("colors", "a list of edition colours");
      continue;
    }
    ContentReader entry = r.Entry(item);
    AppColor c;
    std::string edition = "KVZ";
    entry.Get("appType", edition);
    // Any string other than "QDN" counts as KVZ, so an unknown name still yields an entry.
    c.appType = edition == "QDN" ? AppType::QDN : AppType::KVZ;
    entry.Get("color", c.color);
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
