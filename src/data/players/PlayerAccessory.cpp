/*
 * Builds, repairs and looks up the items players wear. CreateDefaults supplies the starting set
 * and GetDefaultColor a colour per type, while MakeValid checks an item against GetKindCount and
 * maxKitId. PlayerData calls MakeValid on the items it holds and drops those that fail.
 */
#include "data/players/PlayerAccessory.h"

#include "data/KitSource.h"

#include <algorithm>
#include <cctype>

#include "foundation/RecordCodec.h"

namespace {
platform::Color Hex(const char* hex) {
  ColorX c{std::string(hex)};
  return {c.r, c.g, c.b, c.a};
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

void PlayerAccessory::Describe(RecordSchema<PlayerAccessory>& schema) {
  schema.Name("PlayerAccessory");
  schema.Field("type", &PlayerAccessory::type);
  schema.Field("active", &PlayerAccessory::active);
  schema.Field("color", &PlayerAccessory::color);
  schema.Field("kitId", &PlayerAccessory::kitId);
  schema.Field("kind", &PlayerAccessory::kind);
  schema.Field("skin", &PlayerAccessory::skin);
}

PlayerAccessory::PlayerAccessory(AccessoryType type, bool active, platform::Color color, std::int32_t kitId,
                                 std::int32_t kind, std::int32_t skin)
    : type(type), active(active), color(color.r, color.g, color.b, color.a), kitId(kitId), kind(kind), skin(skin) {}

platform::Color PlayerAccessory::GetDefaultColor(AccessoryType type) {
  switch (type) {
    case AccessoryType::Boots: {
      // Without a KitSource the boots turn white instead of failing.
      const KitSource* loader = KitSource::Find();
      ColorX c = loader ? loader->GetRandomBootsColor() : ColorX::white;
      return {c.r, c.g, c.b, c.a};
    }
    case AccessoryType::Sleeves: return Hex("EFEFEF");
    case AccessoryType::GkGloves: return Hex("6D6D6D");
    case AccessoryType::Gloves: return Hex("383838");
    case AccessoryType::Wristband: return Hex("F3F3F3");
    default: return platform::Color::White();
  }
}

// Both sides are compared in lower case, so "gkgloves" finds GkGloves.
AccessoryType PlayerAccessory::NameToType(const std::string& name) {
  std::string wanted = Lower(name);
  for (int i = 0; i <= static_cast<int>(AccessoryType::Wristband); ++i)
    if (Lower(ToString(static_cast<AccessoryType>(i))) == wanted) return static_cast<AccessoryType>(i);
  return AccessoryType::None;
}

// An outfield player gets one item, a goalkeeper five: the boots, then two pairs whose members
// differ only in kitId. The socks' kind 1 is the highest that GetKindCount allows them.
List<Ref<PlayerAccessory>> PlayerAccessory::CreateDefaults(bool isGk) {
  List<Ref<PlayerAccessory>> list;
  list.push_back(std::make_shared<PlayerAccessory>(AccessoryType::Boots, true, GetDefaultColor(AccessoryType::Boots), 0, 0, 0));
  if (!isGk) return list;
  for (int kit : {1, 2})
    list.push_back(std::make_shared<PlayerAccessory>(AccessoryType::Socks, true, platform::Color::White(), kit, 1, 0));
  for (int kit : {1, 2})
    list.push_back(std::make_shared<PlayerAccessory>(AccessoryType::GkGloves, true, Hex("6D6D6D"), kit, 0, 0));
  return list;
}

std::int32_t PlayerAccessory::GetKindCount(AccessoryType type) {
  switch (type) {
    case AccessoryType::Boots:
    case AccessoryType::GkGloves: return 1;
    case AccessoryType::Socks:
    case AccessoryType::Gloves: return 2;
    case AccessoryType::Sleeves:
    case AccessoryType::Wristband: return 3;
    default: return 0;
  }
}

// A type without kinds, None included, fails first, which also keeps the clamp's upper bound from
// becoming -1. Sleeves with kind 5 end at kind 2; socks with kitId 0 or 4 are refused rather than
// moved.
bool PlayerAccessory::MakeValid() {
  std::int32_t kinds = GetKindCount(type);
  if (kinds == 0) return false;
  if (type == AccessoryType::Boots) kitId = 0;
  else if (kitId < 1 || kitId > maxKitId) return false;
  kind = std::clamp(kind, 0, kinds - 1);
  return true;
}
