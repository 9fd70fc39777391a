/*
 * Feeds hand-built record streams to Records::Read to test what the reader refuses. SharedNames
 * and Settings write the records piece by piece with chosen library ids, list names and text, and
 * the tests expect either a null result with a given reason or the right values. One test is about
 * which classes and lists are accepted, the other about how much text shared references may expand
 * to.
 */
#include <gtest/gtest.h>

#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "foundation/RecordStream.h"
#include "foundation/Records.h"

using namespace records_test;

namespace {

StreamMember Member(std::string name, BinaryType type, std::string className = {}) {
  return {std::move(name), type, PrimitiveType::None, std::move(className)};
}

const std::string nameList = RecordFormat::ListTypeName(RecordFormat::FullName("NameData"));

// A names database of count entries whose names all refer to one string of that text.
std::vector<std::uint8_t> SharedNames(int count, const std::string& text, const std::string& listName = nameList,
                                      std::int32_t listLibrary = 0) {
  // Object ids are fixed by hand: 1 is the database, 2 the version text, 3 the list, 4 its array
  // and 6 the shared name. Entries start at 10, so a new fixed id must stay below that.
  Stream s;
  s.Header().Library();
  s.Class(1, "NameDB", {Member("dataVersion", BinaryType::String), Member("names", BinaryType::SystemClass, listName)});
  s.String(2, "1.7").Reference(3);
  s.Class(3, listName, {Member("_items", BinaryType::Class, "NameData[]"), Int32Member("_size"), Int32Member("_version")},
          listLibrary);
  s.Reference(4).I32(count).I32(count);
  // The array header gives id 4, kind 0 for a single dimension, rank 1 and the length, then the
  // element class and its library id, 2.
  s.Kind(RecordType::BinaryArray).I32(4).U8(0).I32(1).I32(count).U8(static_cast<int>(BinaryType::Class)).Text("NameData").I32(2);
  std::int32_t next = 10;
  // The array refers to entries that come later in the stream: entry i has id 10 + 2 * i, so 10,
  // 12, 14 and so on.
  for (int i = 0; i < count; ++i) s.Reference(next + 2 * i);
  for (int i = 0; i < count; ++i) {
    std::int32_t id = next + 2 * i;
    if (i == 0) {
      s.Class(id, "NameData", {Int32Member("id"), Member("type", BinaryType::Class, "DataType"), Member("name", BinaryType::String)});
      // The first entry defines the layouts of NameData and DataType and the text with id 6. The
      // value 3 reads back as DataType::Player.
      s.I32(i).Class(-5, "DataType", {Int32Member("value__")}).I32(3).String(6, text);
    } else {
      // Later entries reuse the layouts of objects 10 and -5. Entry 1 has id 12 and its enum value
      // -(12 + 1) = -13, so the ids stay unique.
      s.Kind(RecordType::ClassWithId).I32(id).I32(next).I32(i);
      s.Kind(RecordType::ClassWithId).I32(-(id + 1)).I32(-5).I32(3).Reference(6);
    }
  }
  return s.End().bytes;
}

// The library id picks the case: 5 is the foreign library, 2 the game's own, and 0 writes the
// class as a system class.
std::vector<std::uint8_t> Settings(std::int32_t library) {
  Stream s;
  s.Header();
  s.Kind(RecordType::BinaryLibrary).I32(5).Text("Someone.Else, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  s.Library(2);
  return s.Class(1, "GameSettings", {Int32Member("fpsLimit")}, library).I32(30).End().bytes;
}

TEST(RecordReaderChecks, OnlyTheGamesClassesAndTheSystemListsAreRead) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string reason;
  };
  const std::string foreignList = RecordFormat::ListTypeName("NameData, Someone.Else, Version=1.0.0.0");
  const Case cases[] = {
      {"a settings record of another library", Settings(5), "GameSettings of another library"},
      {"a settings record posing as a system class", Settings(0), "GameSettings of another library"},
      {"a list type declared as one of the game's classes", SharedNames(1, "Ben", nameList, 2), "not a list of NameData"},
      {"a list of another library's records", SharedNames(1, "Ben", foreignList), "not a list of NameData"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The case name selects the type to read, so a settings case must have "settings" in its name.
    bool read = c.name.find("settings") != std::string::npos ? Records::Read<GameSettings>(c.bytes, &error) != nullptr
                                                             : Records::Read<NameDB>(c.bytes, &error) != nullptr;
    EXPECT_FALSE(read) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // The same record with library 2 is accepted, so the refusals above come from the library and
  // not from a malformed stream.
  auto settings = Records::Read<GameSettings>(Settings(2));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->fpsLimit, 30);
}

TEST(RecordReaderChecks, TextSharedByManyMembersIsBoundedByTheInput) {
  // Sharing as such is allowed: 2000 names of 10 characters expand to 20,000 characters.
  auto names = Records::Read<NameDB>(SharedNames(2000, "Ben Ardley"));
  ASSERT_TRUE(names);
  ASSERT_EQ(names->names.size(), 2000u);
  EXPECT_EQ(names->names[1999]->name, "Ben Ardley");
  EXPECT_EQ(names->names[1999]->type, DataType::Player);

  // 300 kB of input that would copy 600 MB of text.
  std::string error;
  EXPECT_FALSE(Records::Read<NameDB>(SharedNames(3000, std::string(200000, 'x')), &error));
  EXPECT_NE(error.find("more text than the stream can hold"), std::string::npos) << error;
}

}  // namespace
