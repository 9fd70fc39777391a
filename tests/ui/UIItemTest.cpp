/*
 * Checks a value holder that can carry text, numbers, enums, pointers or a type of one's own, and
 * hand it back as text, as a number or as its own type. The tests cover both conversions, then
 * equality, which takes the stored type into account.
 */
#include "ui/UIItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/players/FieldPos.h"

namespace {

// Has neither a text form nor an equality operator, so it brings out what an item falls back on.
struct Kit {
  int id;
};

TEST(UIItemTest, TextAndNumberFormsFollowTheKindOfValue) {
  struct Case {
    UIItem item;
    const char* text;
    int number;
  };
  // Text counts as a number only when all of it is one: "-3" gives -3, but "7a" gives 0 and not 7.
  const Case cases[] = {{UIItem("Port Alder"), "Port Alder", 0}, {UIItem("12"), "12", 12},  {UIItem("-3"), "-3", -3},
                        {UIItem("7a"), "7a", 0},                 {UIItem(42), "42", 42},    {UIItem(FieldPos::CB), "CB", 2},
                        {UIItem(Kit{5}), "", 0},                  {UIItem(), "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.item.ToString(), c.text);
    EXPECT_EQ(c.item.ToInt(), c.number);
  }
}

TEST(UIItemTest, ItemsAreEqualOnlyForEqualValuesOfOneKind) {
  auto team = std::make_shared<int>(7);
  EXPECT_EQ(UIItem(3), UIItem(3));
  EXPECT_NE(UIItem(3), UIItem("3"));
  EXPECT_NE(UIItem(3), UIItem(3L));
  EXPECT_EQ(UIItem(team), UIItem(team));
  // Shared pointers compare by address, so two separate sevens are different items.
  EXPECT_NE(UIItem(team), UIItem(std::make_shared<int>(7)));
  EXPECT_EQ(UIItem(), UIItem());
  EXPECT_NE(UIItem(), UIItem(0));
  // Values that cannot be compared equal only the one they were copied from.
  UIItem kit(Kit{1});
  UIItem copy = kit;
  EXPECT_EQ(kit, copy);
  EXPECT_NE(kit, UIItem(Kit{1}));
  ASSERT_NE(kit.As<Kit>(), nullptr);
  EXPECT_EQ(kit.As<Kit>()->id, 1);
  EXPECT_EQ(kit.As<int>(), nullptr);
}

}  // namespace
