/*
 * Loads icon sprites from the paths in content and hands them out through static getters that read
 * the one current instance. The getters return null while no instance exists, so callers must
 * accept a missing icon. The lists are indexed by the numeric value of an enum, so the order of
 * paths in content has to follow the order of the enum.
 */
#include "ui/Icon.h"

#include <string>

#include "data/players/PlayerData.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Sprite.h"

using namespace platform;

Icon* Icon::current = nullptr;

namespace {
// A missing key leaves the path empty, which gives null without trying to load anything.
Icon::SpriteRef ReadOne(const ContentReader& r, const char* key) {
  std::string path;
  r.Get(key, path);
  return path.empty() ? nullptr : Sprite::LoadContent(path);
}

std::vector<Icon::SpriteRef> ReadList(const ContentReader& r, const char* key) {
  std::vector<std::string> paths;
  r.Get(key, paths);
  std::vector<Icon::SpriteRef> out;
  // An empty path stands for no icon at that place.
  for (const std::string& p : paths) out.push_back(p.empty() ? nullptr : Sprite::LoadContent(p));
  return out;
}

// Checks both ends of the range: with three icons, index 2 gives the last one, while 3 or -1 logs
// a warning and gives null.
Icon::SpriteRef At(const std::vector<Icon::SpriteRef>& icons, int index, const char* what) {
  if (index >= 0 && index < static_cast<int>(icons.size())) return icons[static_cast<size_t>(index)];
  Log::Warning(std::string("no ") + what + " icon " + std::to_string(index));
  return nullptr;
}
}  // namespace

void Icon::Read(const ContentReader& r) {
  injuryIcon = ReadOne(r, "injuryIcon");
  subsInIcon = ReadOne(r, "subsInIcon");
  subsOutIcon = ReadOne(r, "subsOutIcon");
  defaultIcons = ReadList(r, "defaultIcons");
  footIcons = ReadList(r, "footIcons");
  cardIcons = ReadList(r, "cardIcons");
}

void Icon::OnCreate() {
  current = this;
  Engine::current->KeepAcrossLoads(object());
}

void Icon::OnDestroy() {
  // Clears the pointer only if it is still this one, since a later instance may have replaced it
  // in OnCreate.
  if (current == this) current = nullptr;
}

Icon::SpriteRef Icon::GetDefaultIcon(DefaultIcon defaultIcon) {
  return current ? At(current->defaultIcons, static_cast<int>(defaultIcon), "default") : nullptr;
}

Icon::SpriteRef Icon::GetFootIcon(const PlayerData& player) {
  return current ? At(current->footIcons, static_cast<int>(player.foot), "foot") : nullptr;
}

Icon::SpriteRef Icon::GetInjuryIcon(bool injured, DefaultIcon defaultIcon) {
  if (!injured) return GetDefaultIcon(defaultIcon);
  return current ? current->injuryIcon : nullptr;
}

Icon::SpriteRef Icon::GetCardIcon(CardType card) {
  return current ? At(current->cardIcons, static_cast<int>(card), "card") : nullptr;
}

// None goes to the default icons and skips the card list; the overload without a default looks
// None up in the card list like any other value.
Icon::SpriteRef Icon::GetCardIcon(CardType card, DefaultIcon defaultIcon) {
  return card == CardType::None ? GetDefaultIcon(defaultIcon) : GetCardIcon(card);
}
