/*
 * Feeds hand-made byte streams to RecordParser and checks both outcomes: a malformed stream gives
 * no graph and an error that says why, and a valid one gives a graph with the expected objects.
 * Most cases start from a small correct prefix, a "Box" class with one member, and append the one
 * record that is wrong. The parser is tested alone here: the graph is inspected directly and no
 * C++ record type is filled from it.
 */
#include "foundation/RecordParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/RecordStream.h"

using records_test::Int32Member;
using records_test::ObjectMember;
using records_test::Stream;

namespace {

// The smallest whole stream: a root "Box" with one 32-bit member.
Stream Box() { return Stream().Header().Library().Class(1, "Box", {Int32Member("n")}).I32(5); }

// A root "Box" with one member of type Object; the caller writes its value.
Stream BoxHolding() { return Stream().Header().Library().Class(1, "Box", {ObjectMember("o")}); }

// The reason is a fragment that must occur in the parser's error, so the message may carry more
// detail around it.
struct HostileCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::string reason;
};

// Each level is a ClassWithId record with its own id, followed by 1, the id of the object whose
// class layout it reuses. Its single member is the next level, and the innermost member is null.
// Nested(2) gives object 1 holding -2, which holds -3, which holds null. The negative ids keep the
// added objects from clashing with the root.
std::vector<std::uint8_t> Nested(int depth) {
  Stream s = BoxHolding();
  for (int i = 0; i < depth; ++i) s.Kind(RecordType::ClassWithId).I32(-2 - i).I32(1);
  return s.Null().End().bytes;
}

// Cases that end without a MessageEnd must fail before the parser gets that far. A bad byte also
// gives different messages by position: 99 after the finished Box stands at the top level, while
// 99 after BoxHolding stands where the member's value is due.
std::vector<HostileCase> HostileCases() {
  using R = RecordType;
  // Huge counts have almost no data behind them, so they must be refused by comparing them with
  // the bytes left, not by allocating first. The string that claims ten bytes is followed by only
  // four, a length byte and "abc". In the UTF-8 cases, C3 lacks its continuation byte and C0 AF
  // spells a slash in two bytes where one is required. The run of five nulls meets an array of two
  // slots.
  return {
      {"empty input", {}, "unexpected end of data"},
      {"no header", Stream().Kind(R::BinaryLibrary).I32(2).Text("x").bytes, "no stream header"},
      {"another format version", Stream().Header(1, 2).End().bytes, "unsupported format version"},
      {"no message end", Box().bytes, "unexpected end of data"},
      {"unknown record at the top", Box().U8(99).bytes, "record type 99 where an object belongs"},
      {"unknown record in a member", BoxHolding().U8(99).End().bytes, "unknown record type 99"},
      {"remote call record", BoxHolding().U8(21).End().bytes, "unknown record type 21"},
      {"string beyond the end", Stream().Header().Kind(R::BinaryObjectString).I32(1).U8(10).Text("abc").bytes,
       "unexpected end of data"},
      {"string length out of range",
       Stream().Header().Kind(R::BinaryObjectString).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).bytes,
       "string length out of range"},
      {"string not UTF-8", Stream().Header().String(1, "\xC3\x28").End().bytes, "not UTF-8"},
      {"overlong UTF-8", Stream().Header().String(1, "\xC0\xAF").End().bytes, "not UTF-8"},
      {"member count beyond the end", Stream().Header().Library().Kind(R::ClassWithMembersAndTypes).I32(1).Text("Box").I32(0x7FFFFFFF).bytes,
       "member count beyond the end of data"},
      {"negative member count", Stream().Header().Library().Kind(R::ClassWithMembersAndTypes).I32(1).Text("Box").I32(-1).bytes,
       "negative member count"},
      {"unknown member type", Stream().Header().Library().Class(1, "Box", {{"n", BinaryType(9), PrimitiveType::None, {}}}).End().bytes,
       "unknown member type 9"},
      {"decimal member", Stream().Header().Library().Class(1, "Box", {{"n", BinaryType::Primitive, PrimitiveType::Decimal, {}}}).End().bytes,
       "unsupported primitive type 5"},
      {"unknown library", Stream().Header().Library().Class(1, "Box", {Int32Member("n")}, 7).I32(5).End().bytes, "unknown library"},
      {"library defined twice", Box().Library().End().bytes, "library defined twice"},
      {"unknown class metadata", Stream().Header().Kind(R::ClassWithId).I32(1).I32(42).End().bytes, "unknown class metadata 42"},
      {"object id defined twice", BoxHolding().String(1, "x").End().bytes, "object 1 defined twice"},
      {"object id 0", Stream().Header().String(0, "x").End().bytes, "object id 0"},
      {"reference to a missing object", BoxHolding().Reference(77).End().bytes, "refers to missing object 77"},
      {"missing root", Stream().Header(5).Library().Class(1, "Box", {Int32Member("n")}).I32(5).End().bytes,
       "root object is missing"},
      {"boolean neither 0 nor 1", Stream().Header().Library().Class(1, "Box", {{"b", BinaryType::Primitive, PrimitiveType::Boolean, {}}}).U8(2).End().bytes,
       "neither 0 nor 1"},
      {"primitive array beyond the end", Stream().Header().Kind(R::ArraySinglePrimitive).I32(1).I32(0x7FFFFFFF).U8(8).bytes,
       "array beyond the end of data"},
      {"negative array length", Stream().Header().Kind(R::ArraySinglePrimitive).I32(1).I32(-1).U8(8).bytes,
       "negative array length"},
      {"two-dimensional array", Stream().Header().Kind(R::BinaryArray).I32(1).U8(2).I32(2).I32(1).I32(1).U8(1).bytes,
       "unsupported array shape"},
      {"run of nulls beyond its array", Stream().Header().Kind(R::ArraySingleObject).I32(1).I32(2).Kind(R::ObjectNullMultiple256).U8(5).End().bytes,
       "beyond the end of the array"},
      {"empty run of nulls", Stream().Header().Kind(R::ArraySingleObject).I32(1).I32(2).Kind(R::ObjectNullMultiple256).U8(0).End().bytes,
       "empty run of nulls"},
      {"run of nulls as a member", BoxHolding().Kind(R::ObjectNullMultiple256).U8(2).End().bytes, "outside an array"},
      {"objects nested too deep", Nested(RecordParser::maxDepth + 1), "nested too deep"},
  };
}

}  // namespace

TEST(RecordParser, HostileStreamsGiveNoGraphAndSayWhy) {
  for (const auto& hostile : HostileCases()) {
    std::string error;
    EXPECT_FALSE(RecordParser::Parse(hostile.bytes, &error)) << hostile.name;
    // Looks for the reason inside the message, so a stream refused for some other cause still
    // fails the test.
    EXPECT_NE(error.find(hostile.reason), std::string::npos) << hostile.name << ": " << error;
  }
}

TEST(RecordParser, ReadsTheGraphOfASmallStream) {
  // The byte after the MessageEnd must be ignored, since the stream is complete at that record.
  auto graph = RecordParser::Parse(Box().End().U8(0xEE).bytes);
  ASSERT_TRUE(graph);
  // 2 is the library id that Stream::Library writes by default and that Stream::Class refers to.
  EXPECT_EQ(graph->libraries.at(2), RecordFormat::libraryName);
  const RecordObject* box = graph->root();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->classInfo->name, "Box");
  EXPECT_EQ(box->classInfo->memberNames, std::vector<std::string>{"n"});
  EXPECT_EQ(box->values[0].AsInt32(), 5);
}

TEST(RecordParser, NestingUpToTheLimitIsRead) {
  // The root adds one level to those Nested appends, so this stream holds exactly maxDepth objects
  // inside one another.
  EXPECT_TRUE(RecordParser::Parse(Nested(RecordParser::maxDepth - 1)));
}

// A huge array of nulls is cheap to state and is kept as one run, not as its slots.
TEST(RecordParser, ARunOfNullsStaysOneValue) {
  // The array claims 0x7FFFFFFF slots and a single run record fills them all, so a few bytes
  // describe over two billion nulls.
  auto bytes = Stream().Header().Kind(RecordType::ArraySingleObject).I32(1).I32(0x7FFFFFFF)
                   .Kind(RecordType::ObjectNullMultiple).I32(0x7FFFFFFF).End().bytes;
  auto graph = RecordParser::Parse(bytes);
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->root()->length, 0x7FFFFFFF);
  // The length and the number of stored values differ here, so code that walks an array must count
  // a run as many slots and cannot use a slot number as an index into values.
  EXPECT_EQ(graph->root()->values.size(), 1u);
}
