/*
 * Checks that a resource read ahead in the background and one read on the spot lead to the same
 * result, for good and for damaged content. The fixture writes test resources into the engine's
 * content folder, and the tests then go through the static ResourcesManager: Prefetch starts a
 * read under a name, and LoadData takes that read or reads by itself. The waiting reads are state
 * shared between calls, so the order of Prefetch, LoadData and DropPrefetch decides what
 * IsPrefetched reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/NameDB.h"
#include "data/players/PlayerDataList.h"
#include "foundation/Records.h"
#include "foundation/ResourcesManager.h"
#include "platform/Content.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A content folder holding the shipped players and names, and resources damaged in the ways a
// read must survive.
class ResourcesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string players = ReadText(fs::path(shipped) / "resources/Data/players.bytes");
    std::string names = ReadText(fs::path(shipped) / "resources/Data/ndb.bytes");
    // Half of an empty file is still empty, so without this stop the truncated case would merely
    // repeat the empty one.
    ASSERT_FALSE(players.empty());
    engine.content.Write("resources/Data/players.bytes", players);
    engine.content.Write("resources/Data/ndb.bytes", names);
    engine.content.Write("resources/Data/empty.bytes", "");
    engine.content.Write("resources/Data/text.bytes", "not a record file");
    engine.content.Write("resources/Data/truncated.bytes", players.substr(0, players.size() / 2));
    engine.content.Write("resources/Data/names.bytes", names);  // a names table, not a player list
  }

  // The plain load has to come first: once a read is waiting under the name, LoadData would take
  // that one and there would be nothing to compare it with.
  template <class T>
  static void ExpectPrefetchedEqualsSynchronous(const std::string& name) {
    Ref<T> synchronous = ResourcesManager::LoadData<T>(name);
    ASSERT_NE(synchronous, nullptr);
    auto handle = ResourcesManager::Prefetch<T>(name);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(ResourcesManager::Prefetch<T>(name), handle);  // the read already waiting is kept
    EXPECT_TRUE(ResourcesManager::IsPrefetched(name));
    Ref<T> prefetched = ResourcesManager::LoadData<T>(name);  // most likely still running
    // Taking a read includes waiting for it to finish, so the handle is done and the entry gone by
    // the time LoadData returns.
    EXPECT_TRUE(handle->isDone());
    EXPECT_FALSE(ResourcesManager::IsPrefetched(name));
    ASSERT_NE(prefetched, nullptr);
    // Two separate objects are expected, so equality is judged on their written records rather
    // than on the pointers.
    EXPECT_NE(prefetched, synchronous);
    EXPECT_EQ(Records::Write(*prefetched), Records::Write(*synchronous));
  }

  // Members are initialised in declaration order, so this must stay above the engine to catch the
  // shipped root.
  std::string shipped = platform::Content::root();  // before the engine points it elsewhere
  TestEngine engine;
};

TEST_F(ResourcesManagerTest, APrefetchedListEqualsASynchronousLoad) {
  ExpectPrefetchedEqualsSynchronous<PlayerDataList>("Data/players");
  ExpectPrefetchedEqualsSynchronous<NameDB>("Data/ndb");
  EXPECT_EQ(ResourcesManager::LoadData<PlayerDataList>("Data/players")->players.size(), 11620u);
}

TEST_F(ResourcesManagerTest, AMissingOrDamagedResourceIsNullBothWays) {
  for (const char* name : {"Data/missing", "Data/empty", "Data/text", "Data/truncated", "Data/names"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ResourcesManager::LoadData<PlayerDataList>(name), nullptr);
    auto handle = ResourcesManager::Prefetch<PlayerDataList>(name);
    ASSERT_NE(handle, nullptr);
    // A failed read still counts as taken: the load returns null and leaves no entry behind.
    EXPECT_EQ(ResourcesManager::LoadData<PlayerDataList>(name), nullptr);
    EXPECT_FALSE(ResourcesManager::IsPrefetched(name));
  }
}

TEST_F(ResourcesManagerTest, AReadOfAnotherTypeIsNotTaken) {
  ResourcesManager::Prefetch<NameDB>("Data/ndb");
  // The type mismatch yields null but leaves the waiting NameDB read in place for a later load of
  // the right type.
  EXPECT_EQ(ResourcesManager::LoadData<PlayerDataList>("Data/ndb"), nullptr);
  EXPECT_TRUE(ResourcesManager::IsPrefetched("Data/ndb"));
  EXPECT_NE(ResourcesManager::LoadData<NameDB>("Data/ndb"), nullptr);
}

TEST_F(ResourcesManagerTest, ReadsNobodyTakesAreDroppedOrEndWithTheEngine) {
  auto dropped = ResourcesManager::Prefetch<PlayerDataList>("Data/players");
  ResourcesManager::DropPrefetch("Data/players");
  EXPECT_FALSE(ResourcesManager::IsPrefetched("Data/players"));
  EXPECT_NE(ResourcesManager::LoadData<PlayerDataList>("Data/players"), nullptr);

  ResourcesManager::Prefetch<PlayerDataList>("Data/players");
  engine.engine.reset();
  EXPECT_FALSE(ResourcesManager::IsPrefetched("Data/players"));
  // With the engine gone no new read can be started, yet the plain load below still works.
  EXPECT_EQ(ResourcesManager::Prefetch<PlayerDataList>("Data/players"), nullptr);
  EXPECT_NE(ResourcesManager::LoadData<PlayerDataList>("Data/players"), nullptr);
}

}  // namespace
