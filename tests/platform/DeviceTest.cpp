/*
 * Checks the folders, address opening and settings that Device and UserFolders offer, by steering
 * the process environment and replacing the function that opens addresses. Each test that changes
 * the environment does so through a scoped guard, so the old values return even when an assertion
 * ends the test early. The folder name and the opener are shared by the whole process, so the
 * tests put them back by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/UserFolders.h"

using namespace platform;

namespace {

// Sets (or, with nullptr, clears) an environment variable for one scope.
class ScopedVariable {
 public:
  // The old value is copied before setenv or unsetenv runs, because the pointer from getenv may
  // stop being valid once the environment changes. Only the pointer to the name is kept, so the
  // name must outlive the guard; string literals do.
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedVariable() {
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

 private:
  const char* _name;
  // Empty when the variable was not set at all, which differs from being set to "": the destructor
  // then unsets it and does not leave an empty value behind.
  std::optional<std::string> _old;
};

TEST(DeviceTest, FoldersFollowXdgVariablesAndFallBackUnderHome) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/u", "/xdg/data/touchline"},
      {"/xdg/data/", "/home/u", "/xdg/data/touchline"},
      {nullptr, "/home/u", "/home/u/.local/share/touchline"},
      {"", "/home/u", "/home/u/.local/share/touchline"},
      {"relative/data", "/home/u", "/home/u/.local/share/touchline"},  // relative values are ignored
      {nullptr, nullptr, ""},
  };
  // Both guards live for one round of the loop, so every row starts from the original environment.
  for (const Case& c : cases) {
    ScopedVariable data("XDG_DATA_HOME", c.dataHome);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(Device::externalFilesPath(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    EXPECT_EQ(Device::persistentDataPath(), c.expected);
  }
  ScopedVariable state("XDG_STATE_HOME", "/xdg/state");
  EXPECT_EQ(Device::internalFilesPath(), "/xdg/state/touchline");
  EXPECT_NE(Device::internalFilesPath(), Device::externalFilesPath());
  EXPECT_TRUE(Device::cardPaths().empty());
  EXPECT_FALSE(Device::isMobilePlatform());
}

TEST(DeviceTest, FoldersAreTheGamesOwnAndNoneBeforeItNamesOne) {
  // Remembered and put back at the end, because the folder name is static and the paths expected
  // elsewhere end in "touchline".
  const std::string game = UserFolders::appFolder();
  ScopedVariable data("XDG_DATA_HOME", "/xdg/data");
  ScopedVariable config("XDG_CONFIG_HOME", "/xdg/config");
  UserFolders::SetAppFolder("");
  EXPECT_EQ(UserFolders::Data(), "");  // never the shared folder itself
  EXPECT_EQ(UserFolders::Config(), "");
  UserFolders::SetAppFolder("other");
  EXPECT_EQ(UserFolders::Data(), "/xdg/data/other");
  EXPECT_EQ(UserFolders::Config(), "/xdg/config/other");
  UserFolders::SetAppFolder(game);
}

TEST(DeviceTest, OpenUrlRefusesMalformedAddressesAndNeedsADisplay) {
  std::vector<std::string> opened;
  // The opener holds a reference to the local list, so it has to be replaced before this test
  // returns. It records the address and reports success, so nothing is really opened.
  Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/touchline", true},
      {"market://details?id=com.touchline.football", true},
      {"", false},
      {"no scheme here", false},
      {"https://example.com/a b", false},
      {"://example.com", false},
      {"https:", false},
      {"https://example.com/\n", false},
  };
  for (auto [url, accepted] : cases) EXPECT_EQ(Device::OpenURL(url), accepted) << url;
  // Only the two accepted addresses arrived, so a refused one is turned away before the opener is
  // called.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/touchline",
                                              "market://details?id=com.touchline.football"}));

  // Removing the opener also brings back the built-in way of opening, which finds no display once
  // both variables are cleared.
  Device::SetUrlOpener(nullptr);
  ScopedVariable display("DISPLAY", nullptr);
  ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
  EXPECT_FALSE(Device::OpenURL("https://example.com/")) << "headless: nothing to open it on";
}

TEST(DeviceTest, SleepTimeoutAndBackgroundRunningAreKept) {
  Device::SetSleepTimeout(Device::neverSleep);
  EXPECT_EQ(Device::sleepTimeout(), Device::neverSleep);
  Device::SetRunInBackground(true);
  EXPECT_TRUE(Device::runInBackground());
}

}  // namespace
