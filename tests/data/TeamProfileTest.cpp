/*
 * Checks how a team's kit profile and tactics are loaded, upgraded, replaced and saved. Each test
 * prepares files in a temporary storage, loads through TeamProfile or TeamTactics, and reads the
 * files back to see what was written. A missing, damaged or foreign file gives way to defaults, an
 * older profile is upgraded, and a newer one is left as it is. User::team and the loaded data are
 * static, so the fixture sets the team and clears everything afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/color/ColorX.h"
#include "data/TeamData.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "platform/Files.h"
#include "support/TestStorage.h"
#include "data/ShippedData.h"

namespace {

class TeamProfileTest : public ::testing::Test {
 protected:
  // User::team and the team reference name one object, so a test that changes team also changes
  // what LoadUserProfile sees.
  TeamProfileTest() : userTeam(std::make_shared<TeamData>()), team(*userTeam) {
    User::team = userTeam;
    team.id = 7;
    team.type = TeamType::Club;
    team.j1_c1 = "CC0000";
    team.j1_c2 = "FFFFFF";
  }
  ~TeamProfileTest() override {
    User::team.reset();
    TeamProfile::data.reset();
    TeamTactics::data.reset();
  }

  static Ref<TeamProfile> StoredProfile() { return FileManager::LoadData<TeamProfile>(FilePath::Profiles(), "profile_7"); }
  static Ref<TeamTactics> StoredTactics() { return FileManager::LoadData<TeamTactics>(FilePath::Profiles(), "tactics_7"); }
  // The copy fails if profile_7 already exists, so call this before anything that saves a profile.
  void PutProfile(const char* sample = "profile_7") const {
    std::filesystem::copy_file(TestStorage::Sample(sample), FilePath::Profiles() + "profile_7");
  }
  void PutKitImage(const std::string& file) const {
    auto png = Plain(200, 400, platform::Color::White())->EncodeToPNG();
    storage.dir.Write("root/Kits/" + file, std::string(png.begin(), png.end()));
  }

  TestStorage storage;
  TestPlayerLoader models;
  // Must stay above team: members are initialised in this order, and the reference is bound to
  // what this pointer holds.
  Ref<TeamData> userTeam;
  TeamData& team;
};

TEST_F(TeamProfileTest, ANewTeamGetsThreeKitsTwoKeeperKitsAndIsSaved) {
  TeamProfile::LoadUserProfile();
  auto saved = StoredProfile();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->dataVersion, "1.1");
  EXPECT_EQ(saved->teamId, 7);
  ASSERT_EQ(saved->jerseys.size(), 5u);
  auto kits = saved->GetJerseys(), keepers = saved->GetGkJerseys();
  ASSERT_EQ(kits.size(), 3u);
  ASSERT_EQ(keepers.size(), 2u);
  EXPECT_EQ(kits[2]->id, 3);
  EXPECT_EQ(saved->homeJersey(), kits[0]);
  EXPECT_EQ(saved->GetAwayJersey(false), kits[1]);
  EXPECT_EQ(saved->GetHomeJersey(true), keepers[0]);
  EXPECT_EQ(saved->awayGkJersey(), keepers[1]);
  EXPECT_EQ(saved->modelId, 0);

  // The outfield kits end at id 3, so 5 finds none, although the profile holds five kits in all.
  TeamProfile::data->awayJerseyId = 5;
  EXPECT_FALSE(TeamProfile::data->awayJersey());
}

TEST_F(TeamProfileTest, AnOlderProfileOfANationalTeamIsUpgradedAndSaved) {
  PutProfile();
  {
    auto old = StoredProfile();
    // Only the version is set back, so the load has to upgrade a profile that is otherwise intact.
    old->dataVersion = "1.0";
    FileManager::SaveData(FilePath::Profiles(), "profile_7", *old);
  }
  PutKitImage("kit_7_2_1.png");
  team.type = TeamType::National;
  TeamProfile::LoadUserProfile();
  auto saved = StoredProfile();
  EXPECT_EQ(saved->dataVersion, "1.1");
  EXPECT_EQ(saved->modelId, 71);  // the stored profile, not a new one
  for (const Ref<Jersey>& kit : saved->jerseys) {
    EXPECT_TRUE(kit->showFrontNum) << kit->GetName();
    // For a national team the upgrade shows the logos on each kit except outfield kit 1.
    EXPECT_EQ(kit->showLogos, !(kit->isPlayer() && kit->id == 1)) << kit->GetName();
  }
  EXPECT_TRUE(TeamProfile::data->homeJersey()->isUserData);
}

TEST_F(TeamProfileTest, ANewerProfileIsReadButNotUpgradedNorSaved) {
  PutProfile();
  {
    auto newer = StoredProfile();
    newer->dataVersion = "1.2";
    FileManager::SaveData(FilePath::Profiles(), "profile_7", *newer);
  }
  // Whole bytes are compared, so even a rewrite with equal content but another layout would be
  // noticed.
  auto before = platform::Files::ReadAll(FilePath::Profiles() + "profile_7");
  // A national team is the case in which an upgrade would switch on the front numbers, so their
  // absence shows that none took place.
  team.type = TeamType::National;
  auto profile = TeamProfile::LoadProfile(team);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->dataVersion, "1.2");
  EXPECT_FALSE(profile->jerseys[0]->showFrontNum);
  EXPECT_EQ(platform::Files::ReadAll(FilePath::Profiles() + "profile_7"), before);
}

TEST_F(TeamProfileTest, UnreadableProfileAndTacticsAreKeptAsideBeforeDefaultsAreWritten) {
  storage.dir.Write("root/Profiles/profile_7", "broken");
  storage.dir.Write("root/Profiles/tactics_7", "broken too");
  TeamProfile::LoadUserProfile();
  TeamTactics::Load(team);
  EXPECT_EQ(StoredProfile()->jerseys.size(), 5u);
  EXPECT_EQ(StoredTactics()->defensivePos, TeamTactics::CreateDefaultPositioningData());
  auto profileAside = platform::Files::ReadAll(FilePath::Profiles() + "profile_7.damaged-1");
  auto tacticsAside = platform::Files::ReadAll(FilePath::Profiles() + "tactics_7.damaged-1");
  ASSERT_TRUE(profileAside && tacticsAside);
  EXPECT_EQ(std::string(profileAside->begin(), profileAside->end()), "broken");
  EXPECT_EQ(std::string(tacticsAside->begin(), tacticsAside->end()), "broken too");
}

TEST_F(TeamProfileTest, SavingAfterACancelledEditKeepsTheCommittedColours) {
  TeamProfile::LoadUserProfile();
  Jersey& kit = *TeamProfile::data->homeJersey();
  ColorX committed = kit.colors[0];
  // An edit works on maskColors while colors keeps the committed value. ResetMaskColors copies the
  // committed value back, so the green must reach neither field of the saved file.
  kit.maskColors[0] = ColorX(platform::Color(0, 1, 0, 1));
  kit.ResetMaskColors();
  TeamProfile::SaveUserProfile();
  EXPECT_EQ(StoredProfile()->homeJersey()->colors[0], committed);
  EXPECT_EQ(StoredProfile()->homeJersey()->maskColors[0], committed);
}

TEST_F(TeamProfileTest, TacticsOfAnotherTeamOrWithoutPositioningAreReplaced) {
  std::filesystem::copy_file(TestStorage::Sample("tactics_7"), FilePath::Profiles() + "tactics_7");
  TeamTactics::Load(team);
  ASSERT_EQ(TeamTactics::data->tacticalPoints.size(), 1u);
  EXPECT_FLOAT_EQ(TeamTactics::data->defensivePos[0].verValue, 0.25f);

  // Only one of the two lists is emptied, yet the load puts defaults in both, and the 0.25 seen
  // above is lost. The tactical points are kept.
  TeamTactics::data->offensivePos.clear();
  TeamTactics::Save();
  TeamTactics::Load(team);
  auto stored = StoredTactics();
  EXPECT_EQ(stored->offensivePos, TeamTactics::CreateDefaultPositioningData());
  EXPECT_EQ(stored->defensivePos, TeamTactics::CreateDefaultPositioningData());
  EXPECT_EQ(stored->tacticalPoints, (List<TacticalPointData>{{1, 70}}));

  // With another team's id inside, nothing of the file is kept, not even the tactical points.
  TeamTactics::data->teamId = 9;
  FileManager::SaveData(FilePath::Profiles(), "tactics_7", *TeamTactics::data);
  TeamTactics::Load(team);
  EXPECT_EQ(StoredTactics()->teamId, 7);
  EXPECT_TRUE(StoredTactics()->tacticalPoints.empty());
}

TEST_F(TeamProfileTest, AProfileOfAnotherTeamIsReplacedAndItsOwnFileLeftAlone) {
  PutProfile();
  team.id = 9;
  // Now the file is named for team 9 but still carries team 7 inside.
  std::filesystem::rename(FilePath::Profiles() + "profile_7", FilePath::Profiles() + "profile_9");
  {
    auto old = FileManager::LoadData<TeamProfile>(FilePath::Profiles(), "profile_9");
    // The old version invites an upgrade, so this also shows that the owner is checked before the
    // version counts.
    old->dataVersion = "1.0";
    FileManager::SaveData(FilePath::Profiles(), "profile_9", *old);
  }
  TeamProfile::LoadUserProfile();
  // Saving under the id found inside the file would have brought profile_7 back.
  EXPECT_FALSE(platform::Files::Exists(FilePath::Profiles() + "profile_7"));
  EXPECT_EQ(TeamProfile::data->teamId, 9);
  // The sample has model 71 and a new profile has 0, so 0 proves a replacement.
  EXPECT_EQ(FileManager::LoadData<TeamProfile>(FilePath::Profiles(), "profile_9")->modelId, 0);
}

}  // namespace
