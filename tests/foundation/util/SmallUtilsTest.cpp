/*
 * Checks that an enumeration value is matched against one, several or a collection of candidates,
 * and that the array helpers append to a vector in place.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "foundation/util/ArrayX.h"
#include "foundation/util/EnumExt.h"

namespace {
// GK has the number 1 in both enumerations, so their types alone tell the two apart.
enum class FieldPos { None, GK, CB, LB };
enum class MainPos { None, GK, DF };
}  // namespace

TEST(EnumExtTest, IsMatchesAnyOfTheValues) {
  EXPECT_TRUE(EnumExt::Is(FieldPos::CB, FieldPos::CB));
  EXPECT_FALSE(EnumExt::Is(FieldPos::CB, FieldPos::GK));
  EXPECT_TRUE(EnumExt::Is(FieldPos::CB, FieldPos::GK, FieldPos::CB));
  EXPECT_TRUE(EnumExt::Is(FieldPos::CB, FieldPos::GK, FieldPos::LB, FieldPos::CB));
  EXPECT_TRUE(EnumExt::Is(FieldPos::CB, {FieldPos::GK, FieldPos::CB}));
  EXPECT_TRUE(EnumExt::Is(FieldPos::CB, std::vector<FieldPos>{FieldPos::CB}));
  // An empty collection holds no match, so the answer is false.
  EXPECT_FALSE(EnumExt::Is(FieldPos::CB, std::vector<FieldPos>{}));
  EXPECT_FALSE(EnumExt::Is(FieldPos::CB, std::array<FieldPos, 0>{}));
  // Another enumeration never matches, whatever its number.
  EXPECT_FALSE(EnumExt::Is(FieldPos::GK, static_cast<MainPos>(static_cast<int>(FieldPos::GK))));
}

TEST(ArrayXTest, ElementsGoOnTheEnd) {
  std::vector<int> values{1};
  ArrayX::AddItem(values, 2);
  ArrayX::AddRange(values, std::array<int, 2>{3, 4});
  // Appending an empty range leaves the vector as it was.
  ArrayX::AddRange(values, std::vector<int>{});
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
  std::vector<std::shared_ptr<int>> refs;
  // Add is tried with shared pointers, AddItem with plain values.
  ArrayX::Add(refs, std::make_shared<int>(7));
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(*refs[0], 7);
}
