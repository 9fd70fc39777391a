/*
 * Runs FileManager against real folders made for each test: choosing and remembering the storage
 * root, saving, loading and deleting records, and loading images. The first fixture keeps
 * Preferences inside its own temporary folder, so a stored "rootPath" comes only from the test
 * itself. The second works in the FilePath folders of a TestStorage and compares what lies on disk
 * with what FileManager gives back. A load that cannot succeed is expected to give null, while a
 * save that cannot succeed must throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/GameInfoList.h"
#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "support/TestStorage.h"

namespace fs = std::filesystem;
using platform::Preferences;

namespace {

class StorageRootTest : public ::testing::Test {
 protected:
  void SetUp() override { Preferences::SetFolder(dir / "prefs"); }
  std::string Folder(const std::string& name) {
    fs::create_directories(dir.path() / name);
    return dir / name;
  }
  // Makes a plain file. Its path can then be used where a folder is expected, because no folder
  // can be created below a file.
  std::string File(const std::string& name) {
    std::ofstream(dir.path() / name) << "x";
    return dir / name;
  }
  TempDir dir;
};

TEST_F(StorageRootTest, FirstQualifyingCandidatesAreListedInOrder) {
  Folder("share");
  StorageCandidates c;
  // "missing-parent" does not exist, so the first path is passed over. "share" does exist, so its
  // "touchline" subfolder can be created and that path is listed. Both card paths fail, one
  // because its parent is a plain file and the other because its parent is absent, which leaves
  // two entries.
  c.filesFolders = {dir / "missing-parent/touchline", dir / "share/touchline"};
  c.cardFolders = {File("card") + "/touchline", dir / "nowhere/sd"};
  c.persistentDataPath = dir / "persistent";
  auto list = FileManager::CandidateList(c);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], dir / "share/touchline");  // made on the way
  EXPECT_TRUE(fs::is_directory(list[0]));
  EXPECT_EQ(list[1], dir / "persistent");        // taken without a test
  EXPECT_FALSE(fs::exists(dir / "persistent"));
}

TEST_F(StorageRootTest, StoredRootStaysWhileWritableElseFirstCandidateIsStored) {
  StorageCandidates c;
  c.filesFolders = {Folder("a")};
  c.persistentDataPath = dir / "p";

  Preferences::SetString("rootPath", Folder("stored"));
  FileManager::Initialize(c);
  EXPECT_EQ(FilePath::Root(), dir / "stored");
  for (const char* f : {"Data", "Profiles", "Logos", "Kits"}) EXPECT_TRUE(fs::is_directory(dir.path() / "stored" / f));

  // This folder is never created, so the stored root no longer qualifies. The first candidate must
  // replace it both in FilePath and in Preferences, or the next start would try the dead path
  // again.
  Preferences::SetString("rootPath", dir / "removed-card");
  FileManager::Initialize(c);
  EXPECT_EQ(FilePath::Root(), dir / "a");
  EXPECT_EQ(Preferences::GetString("rootPath"), dir / "a");
  // The slash operator binds tighter than the plus, so this is the path of "a" with "/Data/"
  // appended as text. The trailing slash matters because callers join file names straight onto it.
  EXPECT_EQ(FilePath::Data(), dir / "a" + "/Data/");
}

TEST_F(StorageRootTest, NoCandidateAtAllIsNotRemembered) {
  StorageCandidates none;
  FileManager::Initialize(none);
  EXPECT_FALSE(FilePath::Root().empty());
  EXPECT_TRUE(fs::is_directory(FilePath::Data()));
  // The fallback root works for this run but is not stored. A stored root is kept while it is
  // writable, so storing this one would stop a better candidate from being chosen later.
  EXPECT_FALSE(Preferences::HasKey("rootPath"));
}

class RecordFileTest : public ::testing::Test {
 protected:
  static Ref<GameInfoList> List(int games) {
    auto l = std::make_shared<GameInfoList>();
    l->uid = "device";
    for (int i = 0; i < games; ++i) {
      auto g = std::make_shared<GameInfo>();
      g->gameId = "career" + std::to_string(i);
      g->season = i;
      l->games.push_back(g);
    }
    return l;
  }
  TestStorage storage;
};

TEST_F(RecordFileTest, ShorterRecordOverALongerOneReadsBackShorter) {
  FileManager::SaveData(FilePath::Data(), "games", List(20));
  // Two games take fewer bytes than twenty. Writing over the old file without dropping its tail
  // would leave stale bytes behind the new record.
  FileManager::SaveData(FilePath::Data(), "games", List(2));
  auto back = FileManager::LoadData<GameInfoList>(FilePath::Data(), "games");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->games.size(), 2u);
  EXPECT_EQ(back->games[1]->gameId, "career1");
}

TEST_F(RecordFileTest, MissingDamagedAndForeignFilesLoadAsNull) {
  EXPECT_FALSE(FileManager::LoadData<GameInfoList>(FilePath::Data(), "nothing"));
  std::ofstream(FilePath::Data() + "junk") << "definitely not a record";
  EXPECT_FALSE(FileManager::LoadData<GameInfoList>(FilePath::Data(), "junk"));
  // The same file is loaded as two different types, and neither load may return an object.
  storage.PutData("namedb-bare-list", "namedb.txt");
  EXPECT_FALSE(FileManager::LoadData<NameDB>(FilePath::Data(), "namedb.txt"));
  EXPECT_FALSE(FileManager::LoadData<GameInfoList>(FilePath::Data(), "namedb.txt"));
}

TEST_F(RecordFileTest, FailedSaveLeavesTheOldFileAndNoLeftovers) {
  FileManager::SaveData(FilePath::Data(), "games", List(3));
  auto before = platform::Files::ReadAll(FilePath::Data() + "games");
  // The write goes through a temporary file beside the target; make that one a full disk.
  fs::create_symlink("/dev/full", FilePath::Data() + "games.tmp");
  // Every write to /dev/full fails with a no-space error, so the save breaks off before the target
  // is replaced.
  EXPECT_ANY_THROW(FileManager::SaveData(FilePath::Data(), "games", List(5)));
  EXPECT_EQ(platform::Files::ReadAll(FilePath::Data() + "games"), before);
  // symlink_status looks at the link itself rather than at the device it points to, so this proves
  // the ".tmp" entry has been removed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(FilePath::Data() + "games.tmp")));
  EXPECT_EQ(FileManager::LoadData<GameInfoList>(FilePath::Data(), "games")->games.size(), 3u);

  // A folder that is gone fails too, and says so.
  EXPECT_ANY_THROW(FileManager::SaveData(FilePath::Root() + "/Gone/", "games", List(1)));
}

TEST_F(RecordFileTest, DeleteOfAMissingFileDoesNothing) {
  FileManager::Delete(FilePath::Data(), "never-written");
  FileManager::SaveData(FilePath::Data(), "games", List(1));
  FileManager::Delete(FilePath::Data(), "games");
  EXPECT_FALSE(fs::exists(FilePath::Data() + "games"));
}

TEST_F(RecordFileTest, ImagesLoadAsTexturesAndSpritesOrNull) {
  // Four bytes per pixel, so a 3 by 2 image needs 24 bytes.
  auto t = platform::Texture::FromPixels(3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200));
  auto png = t->EncodeToPNG();
  platform::Files::WriteAtomically(FilePath::Logos() + "team_1.png", png);
  auto sprite = FileManager::LoadSprite(FilePath::Logos(), "team_1.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture()->width(), 3);
  EXPECT_EQ(sprite->pivot(), platform::Vector2(0, 0));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);

  // Half a PNG still starts with a valid signature, so this checks that a partly decodable image
  // gives null instead of a partial texture.
  png.resize(png.size() / 2);
  platform::Files::WriteAtomically(FilePath::Logos() + "team_2.png", png);
  EXPECT_FALSE(FileManager::LoadTexture(FilePath::Logos(), "team_2.png"));
  EXPECT_FALSE(FileManager::LoadSprite(FilePath::Logos(), "team_3.png"));
}

TEST_F(RecordFileTest, AnImageInTheUsersFoldersIsHeldToTheirLowerPixelCap) {
  constexpr int kSide = 2048;  // kMaxUserPixels is one such square
  // One extra column gives 2049 * 2048 = 4,196,352 pixels, 2048 more than the cap of 4,194,304.
  auto over = platform::Texture::FromPixels(kSide + 1, kSide, std::vector<std::uint8_t>((kSide + 1) * kSide * 4, 90));
  auto png = over->EncodeToPNG();
  platform::Files::WriteAtomically(FilePath::Kits() + "big.png", png);
  EXPECT_FALSE(FileManager::LoadTexture(FilePath::Kits(), "big.png"));
  // The same bytes decode when the user cap does not apply, so the null above comes from the size
  // limit and not from a bad PNG.
  EXPECT_TRUE(platform::Texture::Decode(png, "content")) << "content may be larger";
}

}  // namespace
