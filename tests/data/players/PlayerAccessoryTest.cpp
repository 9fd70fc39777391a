/*
 * Checks the accessories a player starts with, how their names and default colours are looked up,
 * and how items read from a file are repaired or removed. Boots belong to kit 0, while the other
 * default items come once for kit 1 and once for kit 2. PlayerData::MakeAccessoriesValid applies
 * the same split to loaded items.
 */
#include <gtest/gtest.h>

#include "data/players/PlayerData.h"

namespace {

// Turns the ColorX into a platform::Color, the type that the accessory getters are compared with.
platform::Color Hex(const char* hex) {
  ColorX c{std::string(hex)};
  return {c.r, c.g, c.b, c.a};
}

TEST(PlayerAccessoryTest, DefaultSets) {
  auto outfield = PlayerAccessory::CreateDefaults(false);
  ASSERT_EQ(outfield.size(), 1u);
  EXPECT_EQ(outfield[0]->type, AccessoryType::Boots);
  EXPECT_TRUE(outfield[0]->active);
  EXPECT_EQ(outfield[0]->kitId, 0);

  auto keeper = PlayerAccessory::CreateDefaults(true);
  ASSERT_EQ(keeper.size(), 5u);
  const AccessoryType types[] = {AccessoryType::Boots, AccessoryType::Socks, AccessoryType::Socks, AccessoryType::GkGloves,
                                 AccessoryType::GkGloves};
  // Read together with types by position, so the order of the defaults is checked as well as their
  // content.
  const int kits[] = {0, 1, 2, 1, 2}, kinds[] = {0, 1, 1, 0, 0};
  for (std::size_t i = 0; i < keeper.size(); ++i) {
    EXPECT_EQ(keeper[i]->type, types[i]) << i;
    EXPECT_EQ(keeper[i]->kitId, kits[i]) << i;
    EXPECT_EQ(keeper[i]->kind, kinds[i]) << i;
    EXPECT_TRUE(keeper[i]->active);
    EXPECT_EQ(keeper[i]->skin, 0);
  }
  EXPECT_EQ(keeper[1]->GetColor(), platform::Color::White());
  EXPECT_EQ(keeper[3]->GetColor(), Hex("6D6D6D"));
  EXPECT_EQ(keeper[0]->GetColor().a, 1);
}

TEST(PlayerAccessoryTest, NamesAndDefaultColours) {
  for (const char* name : {"Wristband", "wristband", "WRISTBAND"})
    EXPECT_EQ(PlayerAccessory::NameToType(name), AccessoryType::Wristband) << name;
  EXPECT_EQ(PlayerAccessory::NameToType("gkgloves"), AccessoryType::GkGloves);
  EXPECT_EQ(PlayerAccessory::NameToType("boots"), AccessoryType::Boots);
  EXPECT_EQ(PlayerAccessory::NameToType("scarf"), AccessoryType::None);
  EXPECT_EQ(PlayerAccessory::NameToType(""), AccessoryType::None);

  EXPECT_EQ(PlayerAccessory::GetDefaultColor(AccessoryType::Socks), platform::Color::White());
  EXPECT_EQ(PlayerAccessory::GetDefaultColor(AccessoryType::None), platform::Color::White());
  EXPECT_EQ(PlayerAccessory::GetDefaultColor(AccessoryType::Sleeves), Hex("EFEFEF"));
  EXPECT_EQ(PlayerAccessory::GetDefaultColor(AccessoryType::Gloves), Hex("383838"));
  EXPECT_EQ(PlayerAccessory::GetDefaultColor(AccessoryType::Wristband), Hex("F3F3F3"));
  EXPECT_EQ(PlayerAccessory::GetDefaultColor(AccessoryType::Boots).a, 1);
}

TEST(PlayerAccessoryTest, ItemsReadFromAFileAreClampedOrDropped) {
  struct Case {
    int type, kitId, kind;
    bool kept;
    int keptKitId, keptKind;
  };
  // Types 1 to 6 are known. Type 1 has its kit forced to 0 (5 becomes 0); the others need a kit
  // from 1 to 3 or are dropped. The kind is pulled into range instead: 9 becomes 2 and -4 becomes
  // 0.
  for (const Case& c : {Case{3, 1, 2, true, 1, 2}, Case{3, 2, 9, true, 2, 2}, Case{6, 3, -4, true, 3, 0},
                        Case{1, 5, 0, true, 0, 0}, Case{2, 0, 1, false, 0, 0}, Case{5, 4, 0, false, 0, 0},
                        Case{0, 1, 0, false, 0, 0}, Case{7, 1, 0, false, 0, 0}, Case{-2, 1, 0, false, 0, 0}}) {
    PlayerData p;
    auto item = std::make_shared<PlayerAccessory>();
    // The cast lets values outside the enum through, as a number read from a file could be.
    item->type = static_cast<AccessoryType>(c.type);
    item->kitId = c.kitId;
    item->kind = c.kind;
    p.accessories = {item, nullptr};
    p.MakeAccessoriesValid();
    ASSERT_EQ(p.accessories.size(), c.kept ? 1u : 0u) << c.type << "/" << c.kitId << "/" << c.kind;
    if (!c.kept) continue;
    // The item is corrected in place, so the test's own pointer shows the result.
    EXPECT_EQ(item->kitId, c.keptKitId);
    EXPECT_EQ(item->kind, c.keptKind);
  }
}

}  // namespace
