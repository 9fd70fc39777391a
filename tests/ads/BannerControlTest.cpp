/*
 * Checks when the promotional banner stays in the scene and when it removes itself. The fixture
 * starts the KVZ edition as if on Android, and its helper adds a banner whose edition and store
 * fields pass, so a test sets the date or breaks one condition. Running frames lets the component
 * act; the test then looks the object up by name. A dismissal reaches later banners through the
 * stored preferences.
 */
#include <gtest/gtest.h>

#include "ads/BannerControl.h"
#include "app/App.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

namespace {

// Built relative to today so the tests don't expire; parts are not zero-padded, so 5 March 2030
// gives "5.3.2030".
std::string Day(int offset) {
  platform::DateTime d = platform::DateTime::Today().AddDays(offset);
  return std::to_string(d.day()) + "." + std::to_string(d.month()) + "." + std::to_string(d.year());
}

class BannerControlTest : public ::testing::Test {
 protected:
  // The banner promotes a store page: it is tried out as on a phone.
  void SetUp() override {
    App::Initialize(AppType::KVZ, false, false);
    // Initialize leaves the platform as Other on desktop Linux, so the override has to follow it.
    App::SetPlatform(AppPlatform::Android);
  }
  BannerControl& Banner() {
    BannerControl& b = engine->CreateObject("banner").AddComponent<BannerControl>();
    b.activeApp = AppType::KVZ;
    b.androidActive = true;
    b.androidStoreId = "com.example.other";
    return b;
  }
  TestStorage storage;
  TestEngine engine;
};

TEST_F(BannerControlTest, TheDateIsValidOnlyBeforeItsDayBegins) {
  BannerControl& b = Banner();
  // Today already counts as expired, and text with the wrong separator or no text at all is
  // invalid rather than unlimited.
  for (auto [date, valid] : {std::pair{Day(1), true}, {Day(0), false}, {Day(-3), false}, {std::string("1-1-2099"), false},
                             {std::string(""), false}}) {
    b.validDate = date;
    EXPECT_EQ(b.IsDateValid(), valid) << date;
  }
}

TEST_F(BannerControlTest, ShownWhenAllowedAndGoneForGoodOnceDismissed) {
  BannerControl& b = Banner();
  b.validDate = Day(10);
  EXPECT_TRUE(b.IsAppValid());
  EXPECT_TRUE(b.IsPlatformValid());
  EXPECT_TRUE(BannerControl::IsBannerAllowed());
  engine.Frames(1);
  EXPECT_NE(engine->Find("banner"), nullptr);

  b.Dismiss_Click();
  EXPECT_EQ(platform::Preferences::GetString("showBanner"), "false");
  engine.Frames(1);
  EXPECT_EQ(engine->Find("banner"), nullptr);

  // Its date, edition and store all pass, so only the stored "false" can remove this one.
  BannerControl& again = Banner();
  again.validDate = Day(10);
  engine.Frames(2);
  EXPECT_EQ(engine->Find("banner"), nullptr);
}

TEST_F(BannerControlTest, AnEmptyStoreIdOrAnotherEditionHidesIt) {
  BannerControl& b = Banner();
  b.androidStoreId.clear();
  EXPECT_FALSE(b.IsPlatformValid());
  b.androidStoreId = "x";
  b.activeApp = AppType::QDN;
  EXPECT_FALSE(b.IsAppValid());
}

}  // namespace

namespace {

// Desktop Linux has no store: the banner, which offers a store page, never shows there.
TEST(BannerOnTheDesktopTest, NoStorePageIsOfferedOffAPhone) {
  TestStorage storage;
  TestEngine engine;
  App::Initialize(AppType::KVZ, false, false);
  BannerControl& b = engine->CreateObject("banner").AddComponent<BannerControl>();
  b.activeApp = AppType::KVZ;
  b.validDate = Day(10);
  // Both stores are filled in and the date is valid, which leaves the platform as the reason for
  // hiding.
  b.androidActive = b.iosActive = true;
  b.androidStoreId = b.iosStoreId = "com.example.other";
  EXPECT_FALSE(b.IsPlatformValid());
  engine.Frames(1);
  EXPECT_EQ(engine->Find("banner"), nullptr);
}

}  // namespace
