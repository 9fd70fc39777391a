#include "menus/SettingsPanel.h"

#include "platform/ContentReader.h"
#include "platform/Log.h"

using namespace platform;

SettingsPanel* SettingsPanel::current = nullptr;

namespace {
void ReadColor(const Json& entry, const char* key, Color& out) {
  if (entry.contains(key) && !ContentReader::ParseColor(entry[key], out))
    Log::Warning(std::string("SettingsPanel: hudColors entry with an unreadable ") + key);
}
}  // namespace

void SettingsPanel::Read(const ContentReader& r) {
  UIMenu::Read(r);
  if (!r.Has("hudColors") || !r.json()["hudColors"].is_array()) return;
  hudColors.clear();
  for (const Json& entry : r.json()["hudColors"]) {
    HUDColorInfo info;
    if (entry.is_object()) {
      ReadColor(entry, "iconColor", info.iconColor);
      ReadColor(entry, "textColor", info.textColor);
      ReadColor(entry, "iconOutlineColor", info.iconOutlineColor);
      ReadColor(entry, "textOutlineColor", info.textOutlineColor);
    }
    hudColors.push_back(info);
  }
}

void SettingsPanel::OnCreate() {
  current = this;
  Initialize();
}

void SettingsPanel::OnDestroy() {
  if (current == this) current = nullptr;
}
