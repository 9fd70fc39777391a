/*
 * Looks up icons through static calls and compares them with the sprites held by the registry that
 * the fixture creates.
 */
#include "ui/Icon.h"

#include <gtest/gtest.h>

#include "data/players/PlayerData.h"
#include "platform/Sprite.h"
#include "support/InterfaceFixture.h"

using namespace platform;

namespace {

class IconTest : public InterfaceFixture {
 protected:
  IconTest() { icons = Make<Icon>("Icon"); }
  Icon* icons = nullptr;
};

TEST_F(IconTest, TheShippedRegistryAnswersEveryIconByItsKind) {
  ASSERT_EQ(Icon::current, icons);
  ASSERT_EQ(icons->defaultIcons.size(), 3u);
  ASSERT_EQ(icons->footIcons.size(), 4u);
  ASSERT_EQ(icons->cardIcons.size(), 4u);
  // This kind has no sprite, so callers get a null pointer rather than a stand-by icon.
  EXPECT_EQ(Icon::GetDefaultIcon(DefaultIcon::Null), nullptr);
  ASSERT_NE(Icon::GetDefaultIcon(DefaultIcon::Ok), nullptr);
  struct Case {
    const char* what;
    Icon::SpriteRef got, expected;
  };
  PlayerData left;
  left.foot = Foot::Left;
  // The second argument matters when there is no card or injury to show: with CardType::None it
  // selects the tick, whereas a red card given the same argument still yields cardIcons[3].
  const Case cases[] = {
      {"no card, a tick", Icon::GetCardIcon(CardType::None, DefaultIcon::Ok), icons->defaultIcons[2]},
      {"a red card", Icon::GetCardIcon(CardType::Red, DefaultIcon::Ok), icons->cardIcons[3]},
      {"a second yellow", Icon::GetCardIcon(CardType::SYellow), icons->cardIcons[2]},
      {"injured", Icon::GetInjuryIcon(true, DefaultIcon::None), icons->injuryIcon},
      {"fit, a dash", Icon::GetInjuryIcon(false, DefaultIcon::None), icons->defaultIcons[1]},
      {"left foot", Icon::GetFootIcon(left), icons->footIcons[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this check, a missing sprite would equal a failed lookup and the case would pass.
    ASSERT_NE(c.expected, nullptr);
    EXPECT_EQ(c.got, c.expected);
  }
  // A kind past the authored icons reads as none.
  EXPECT_EQ(Icon::GetCardIcon(static_cast<CardType>(9)), nullptr);
}

}  // namespace
