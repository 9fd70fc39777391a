/*
 * Tests Records::Write and Records::Read with small types whose Describe functions list their
 * class and member names. One group writes real objects and compares them after reading, checks
 * the bytes with the independent checker, and covers sharing, cycles, renamed layouts and
 * truncation. The other group reads hand-made streams into Bag, where a member's declared type,
 * its value or its size does not fit. A failed read gives null and fills the error text, so those
 * cases check both.
 */
#include "foundation/Records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/RecordStream.h"
#include "foundation/RecordTestSupport.h"
#include "foundation/color/ColorX.h"
#include "support/TempDir.h"

using records_test::Int32Member;
using records_test::StreamMember;
using records_test::Stream;

namespace {

enum class Shade : std::int32_t { None = 0, Light = 1, Dark = 2 };
// Supplies the class name the enumeration has in a stream, where a value is stored as an object
// with the single member "value__". A stored class with another name is refused.
constexpr std::string_view RecordName(Shade) { return "Shade"; }

// Held by value inside other records, so unlike a Ref it has no null state, and a null in its
// place makes the read fail.
struct Spot {
  std::string label;
  std::int32_t x = 0;
  Shade shade{};
  bool operator==(const Spot&) const = default;
  static void Describe(RecordSchema<Spot>& schema) {
    schema.Name("Spot");
    schema.Field("label", &Spot::label);
    schema.Field("x", &Spot::x);
    schema.Field("shade", &Spot::shade);
  }
};

// Every kind of member a record can have.
struct Node {
  std::int32_t number = 0;
  std::string label;
  float weight = 0;
  bool flag = false;
  Shade shade{};
  Spot spot;
  Ref<Node> next;
  List<Ref<Node>> children;
  List<std::int32_t> numbers;
  List<float> weights;
  List<bool> flags;
  List<std::string> words;
  List<Spot> spots;
  std::vector<ColorX> colours;

  static void Describe(RecordSchema<Node>& schema) {
    schema.Name("Node");
    schema.Field("number", &Node::number);
    schema.Field("label", &Node::label);
    schema.Field("weight", &Node::weight);
    schema.Field("flag", &Node::flag);
    schema.Field("shade", &Node::shade);
    schema.Field("spot", &Node::spot);
    schema.Field("next", &Node::next);
    schema.Field("children", &Node::children);
    schema.Field("numbers", &Node::numbers);
    schema.Field("weights", &Node::weights);
    schema.Field("flags", &Node::flags);
    schema.Field("words", &Node::words);
    schema.Field("spots", &Node::spots);
    // A std::vector member is declared with ArrayField, while the List members use Field and are
    // stored as a list object with "_items" and "_size".
    schema.ArrayField("colours", &Node::colours);
  }
};

// An older "Node": fewer members, in another order.
struct OldNode {
  std::string label;
  std::int32_t number = 0;
  std::int32_t retired = 0;
  static void Describe(RecordSchema<OldNode>& schema) {
    // Shares its class name with the newer type on purpose: the root's class name must match
    // before any members are compared, so a different name here would make both reads fail.
    schema.Name("Node");
    schema.Field("label", &OldNode::label);
    schema.Field("number", &OldNode::number);
    schema.Field("retired", &OldNode::retired);
  }
};

Ref<Node> Leaf(std::int32_t number, std::string label) {
  auto node = std::make_shared<Node>();
  node->number = number;
  node->label = std::move(label);
  return node;
}

// Fills each member with a value that differs from its default, so a member lost in writing or
// reading shows up in the comparison.
Ref<Node> FullNode() {
  // The accented and Chinese letters take two and three bytes in UTF-8. The whole text is 310
  // bytes, past the 127 that fit in a one-byte length prefix.
  auto node = Leaf(-123456, "R\u00f8ot \u4e2d " + std::string(300, 'z'));
  node->weight = -0.1f;
  node->flag = true;
  node->shade = Shade::Dark;
  node->spot = {"centre", 7, Shade::Light};
  node->next = Leaf(2, "next");
  // Includes a null between other children, a label used twice and an empty label, which exercise
  // null slots, shared strings and empty strings.
  node->children = {Leaf(3, "a"), nullptr, Leaf(4, "b"), Leaf(5, "a"), Leaf(6, ""), Leaf(7, "c")};
  // Runs from -1000 to 1093, so both negative and positive numbers are covered.
  for (int i = 0; i < 300; ++i) node->numbers.push_back(i * 7 - 1000);
  node->weights = {1.5f, std::nanf(""), -0.0f};
  node->flags = {true, false, true, true, false};
  node->words = {"one", "", "two", "one"};
  node->spots = {{"left", -1, Shade::None}, {"", 0, Shade::Dark}};
  node->colours = {{1, 0, 0, 1}, {0.25f, 0.5f, 0.75f, 0}};
  return node;
}

// Compares two nodes and everything below them. It follows next and children without remembering
// where it has been, so it must only be given nodes without cycles.
void ExpectSameNode(const Node& a, const Node& b) {
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(a.label, b.label);
  EXPECT_EQ(a.weight, b.weight);
  EXPECT_EQ(a.flag, b.flag);
  EXPECT_EQ(a.shade, b.shade);
  EXPECT_EQ(a.spot, b.spot);
  // Whether both are set is asserted first, because the recursion below dereferences both
  // pointers.
  ASSERT_EQ(bool(a.next), bool(b.next));
  if (a.next) ExpectSameNode(*a.next, *b.next);
  ASSERT_EQ(a.children.size(), b.children.size());
  for (std::size_t i = 0; i < a.children.size(); ++i) {
    ASSERT_EQ(bool(a.children[i]), bool(b.children[i])) << i;
    if (a.children[i]) ExpectSameNode(*a.children[i], *b.children[i]);
  }
  EXPECT_EQ(a.numbers, b.numbers);
  ASSERT_EQ(a.weights.size(), b.weights.size());
  for (std::size_t i = 0; i < a.weights.size(); ++i) {
    // Compares bits instead of values: NaN is never equal to itself, and -0.0 equals 0.0, so a
    // value comparison would fail on the first and miss a lost sign on the second.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.weights[i]), std::bit_cast<std::uint32_t>(b.weights[i])) << i;
  }
  EXPECT_EQ(a.flags, b.flags);
  EXPECT_EQ(a.words, b.words);
  EXPECT_EQ(a.spots, b.spots);
  EXPECT_EQ(a.colours, b.colours);
}

// Counts the objects of one kind. With a text given, a class must have that name and any other
// object must have exactly that data; with an empty text, all objects of the kind count.
std::size_t CountObjects(const RecordGraph& graph, RecordObject::Kind kind, const std::string& text = {}) {
  std::size_t count = 0;
  for (const auto& object : graph.objects()) {
    bool named = object.kind == RecordObject::Kind::Class ? object.classInfo->name == text : object.data == text;
    if (object.kind == kind && (text.empty() || named)) ++count;
  }
  return count;
}

}  // namespace

TEST(Records, EveryKindOfMemberSurvivesARoundTrip) {
  auto node = FullNode();
  auto bytes = Records::Write(*node);
  std::string error;
  auto read = Records::Read<Node>(bytes, &error);
  ASSERT_TRUE(read) << error;
  ExpectSameNode(*node, *read);
  // Writing the copy again must give identical bytes, which also catches differences that the
  // member comparison does not look at, such as the order of objects.
  EXPECT_EQ(Records::Write(*read), bytes);
}

TEST(Records, TheCheckerReadsWhatWeWriteAsWeDo) {
  TempDir dir;
  auto bytes = Records::Write(*FullNode());
  // The checker is a separate program that reads a path, so the bytes must be on disk before it
  // runs.
  records_test::WriteFile(dir / "node", bytes);
  records_test::CheckerRun run = records_test::RunChecker(dir / "node");
  ASSERT_EQ(run.status, 0) << run.output;
  auto graph = RecordParser::Parse(bytes);
  ASSERT_TRUE(graph);
  platform::Json tree = records_test::Tree(*graph);
  EXPECT_EQ(tree, platform::Json::parse(run.output));
  // The enumeration is an object in the tree, and Shade::Light is 1.
  EXPECT_EQ(tree["spot"]["shade"]["value__"], 1);
  // The stored array is longer than the list: 300 numbers sit in 512 slots. A reader must
  // therefore take the element count from "_size" and not from the array.
  EXPECT_EQ(tree["numbers"]["_items"].size(), 512u);
  EXPECT_EQ(tree["children"]["_items"][1], nullptr);
}

TEST(Records, ARecordReachedTwiceIsOneObjectInTheFileAndAfterReading) {
  auto root = Leaf(1, "root");
  auto shared = Leaf(2, "shared");
  root->next = shared;
  root->children = {shared, Leaf(3, "other"), shared};
  auto bytes = Records::Write(*root);
  auto graph = RecordParser::Parse(bytes);
  ASSERT_TRUE(graph);
  // Equal strings are written once even for separate nodes, so this count alone does not prove
  // that the node is shared. The pointer comparisons below do.
  EXPECT_EQ(CountObjects(*graph, RecordObject::Kind::String, "shared"), 1u);

  auto read = Records::Read<Node>(bytes);
  ASSERT_TRUE(read);
  // Comparing two Refs compares the pointers, so this holds only if both places got the very same
  // object after reading.
  EXPECT_EQ(read->next, read->children[0]);
  EXPECT_EQ(read->next, read->children[2]);
  EXPECT_NE(read->next, read->children[1]);
}

TEST(Records, EqualStringsAreWrittenOnceAndEmptyOnesAsNull) {
  auto root = Leaf(1, "same");
  root->children = {Leaf(2, "same"), Leaf(3, "")};
  root->words = {"same", ""};
  auto graph = RecordParser::Parse(Records::Write(*root));
  ASSERT_TRUE(graph);
  EXPECT_EQ(CountObjects(*graph, RecordObject::Kind::String, "same"), 1u);
  // The two labels and the word "same" share one string object. The empty label and the empty word
  // add none, so the total for the whole graph is also one.
  EXPECT_EQ(CountObjects(*graph, RecordObject::Kind::String), 1u);
}

// A file written before a member existed reads with it at zero; members the type no longer has
// are skipped; members are matched by name, not by place.
TEST(Records, MembersAreMatchedByName) {
  OldNode old;
  old.label = "old";
  old.number = 41;
  old.retired = 9;
  // The new type finds "number" and "label" although they are stored in the other order, and skips
  // "retired", which it does not declare.
  auto fromOld = Records::Read<Node>(Records::Write(old));
  ASSERT_TRUE(fromOld);
  EXPECT_EQ(fromOld->number, 41);
  EXPECT_EQ(fromOld->label, "old");
  EXPECT_FALSE(fromOld->flag);
  EXPECT_TRUE(fromOld->numbers.empty());
  EXPECT_TRUE(fromOld->colours.empty());

  auto fromNew = Records::Read<OldNode>(Records::Write(*FullNode()));
  ASSERT_TRUE(fromNew);
  EXPECT_EQ(fromNew->number, -123456);
  // The newer stream has no such member, so the default stays.
  EXPECT_EQ(fromNew->retired, 0);
}

TEST(Records, ACycleIsRefused) {
  auto a = Leaf(1, "a");
  auto b = Leaf(2, "b");
  a->next = b;
  b->next = a;
  // Writing a cycle succeeds, since the second visit becomes a reference to an object already
  // known. The refusal comes when reading.
  auto bytes = Records::Write(*a);
  // Each node owns the other through shared pointers, so without this reset neither would ever be
  // freed. It has to come after the write, which needs the cycle.
  b->next.reset();
  std::string error;
  EXPECT_FALSE(Records::Read<Node>(bytes, &error));
  EXPECT_NE(error.find("contains itself"), std::string::npos) << error;
}

TEST(Records, EveryTruncationReadsAsNull) {
  auto bytes = Records::Write(*FullNode());
  // Tries every proper prefix, from no bytes at all up to the stream lacking only its last byte.
  // The full length is left out because that one is valid.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_FALSE(Records::Read<Node>(cut)) << length;
  }
}

namespace {

// A record for streams made by hand: each case holds only the members it is about.
struct Bag {
  std::int32_t count = 0;
  std::string label;
  Shade shade{};
  Spot spot;
  List<std::int32_t> numbers;
  List<Ref<Bag>> bags;
  Ref<Bag> next;
  static void Describe(RecordSchema<Bag>& schema) {
    schema.Name("Bag");
    schema.Field("count", &Bag::count);
    schema.Field("label", &Bag::label);
    schema.Field("shade", &Bag::shade);
    schema.Field("spot", &Bag::spot);
    schema.Field("numbers", &Bag::numbers);
    schema.Field("bags", &Bag::bags);
    schema.Field("next", &Bag::next);
  }
};

// Built with the same RecordFormat helpers that name lists elsewhere, so the hand-made streams
// agree with the names the reader expects.
const std::string intList = RecordFormat::ListTypeName(RecordFormat::SystemFullName("System.Int32"));
const std::string bagList = RecordFormat::ListTypeName(RecordFormat::FullName("Bag"));

// For members that are not primitive. The class name matters only for the class types, since
// Stream::Class writes it for no others.
StreamMember Member(std::string name, BinaryType type, std::string className = {}) {
  return {std::move(name), type, PrimitiveType::None, std::move(className)};
}

// A Bag whose one member is a list of 32-bit integers with that size and those items.
std::vector<std::uint8_t> NumbersBag(std::int32_t size, std::int32_t length, PrimitiveType items = PrimitiveType::Int32,
                                     const std::string& listName = intList) {
  Stream s;
  // Object 1 is the Bag, its "numbers" refers to object 3, the list, and the list's "_items"
  // refers to object 4, the array. Each target is written after the record that refers to it.
  s.Header().Library().Class(1, "Bag", {Member("numbers", BinaryType::SystemClass, listName)}).Reference(3);
  s.Class(3, listName, {{"_items", BinaryType::PrimitiveArray, items, {}}, Int32Member("_size"), Int32Member("_version")}, 0);
  // The values follow the member order: the items reference, then "_size", then "_version", which
  // simply gets the same number. The size is independent of the array length, so a caller can make
  // the two disagree.
  s.Reference(4).I32(size).I32(size);
  s.Kind(RecordType::ArraySinglePrimitive).I32(4).I32(length).U8(static_cast<int>(items));
  // The item bytes count up from 0, so the first 32-bit item is 0x03020100 and each item shows
  // which bytes it was read from.
  for (int i = 0; i < length * RecordFormat::PrimitiveSize(items); ++i) s.U8(i);
  return s.End().bytes;
}

struct TypedCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::string reason;
};

std::vector<TypedCase> TypedCases() {
  Stream root = Stream().Header().Library();
  // Copies the shared prefix before adding to it. Stream methods change the object they are called
  // on, so without the copy each case would also contain the records of the cases before it.
  auto bag = [&](std::initializer_list<StreamMember> members) { return Stream(root).Class(1, "Bag", members); };
  Stream hugeList = bag({Member("bags", BinaryType::SystemClass, bagList)}).Reference(3);
  hugeList.Class(3, bagList, {Member("_items", BinaryType::Class, "Bag[]"), Int32Member("_size"), Int32Member("_version")}, 0);
  // The list claims 0x7FFFFFFF elements, and its array really has that many slots, filled by a
  // single run of nulls. The size check against the array passes, so the reader needs a separate
  // limit tied to the length of the input.
  hugeList.Reference(4).I32(0x7FFFFFFF).I32(0);
  hugeList.Kind(RecordType::BinaryArray).I32(4).U8(0).I32(1).I32(0x7FFFFFFF).U8(static_cast<int>(BinaryType::Class)).Text("Bag").I32(2);
  hugeList.Kind(RecordType::ObjectNullMultiple).I32(0x7FFFFFFF).End();
  // Two cases use Single items. If the list's own class name says Single, the list is refused; if
  // the name says Int32 and only the array differs, the array is. Inline values have negative ids
  // such as -3, and the self-containing Bag simply refers back to object 1.
  return {
      {"root of another type", Stream(root).Class(1, "Box", {Int32Member("count")}).I32(1).End().bytes, "not a Bag"},
      {"integer member given as a string", bag({Member("count", BinaryType::String)}).String(3, "7").End().bytes,
       "Bag.count: expected System.Int32"},
      {"string member given as a class", bag({Member("label", BinaryType::Object)}).Class(-3, "Spot", {}).End().bytes,
       "is not a string"},
      {"value type given as null", bag({Member("spot", BinaryType::Class, "Spot")}).Null().End().bytes,
       "expected a class, found null"},
      {"enumeration of another name", bag({Member("shade", BinaryType::Class, "Colour")}).Class(-3, "Colour", {Int32Member("value__")}).I32(1).End().bytes,
       "is not a Shade"},
      {"record containing itself", bag({Member("next", BinaryType::Class, "Bag")}).Reference(1).End().bytes,
       "contains itself"},
      {"list larger than its items", NumbersBag(5, 2), "list larger than its items"},
      {"list of another element type", NumbersBag(1, 1, PrimitiveType::Single, RecordFormat::ListTypeName(RecordFormat::SystemFullName("System.Single"))),
       "not a list of System.Int32"},
      {"list items of another type", NumbersBag(1, 1, PrimitiveType::Single), "expected an array of System.Int32"},
      {"list beyond what the input can hold", hugeList.bytes, "more list elements than the stream can hold"},
  };
}

}  // namespace

TEST(Records, WrongKindsAndHostileGraphsGiveNullAndSayWhere) {
  for (const auto& hostile : TypedCases()) {
    std::string error;
    EXPECT_FALSE(Records::Read<Bag>(hostile.bytes, &error)) << hostile.name;
    // Several reasons include the member or the expected type, so this also checks that the error
    // tells where the read went wrong.
    EXPECT_NE(error.find(hostile.reason), std::string::npos) << hostile.name << ": " << error;
  }
}

TEST(Records, HandMadeStreamsReadWhenTheyAreRight) {
  auto bag = Records::Read<Bag>(NumbersBag(3, 4));
  ASSERT_TRUE(bag);
  // Four items are stored but the size is 3, so the last one, 0x0F0E0D0C, is spare room and must
  // not appear.
  EXPECT_EQ(bag->numbers, (List<std::int32_t>{0x03020100, 0x07060504, 0x0B0A0908}));

  Stream nulls = Stream().Header().Library().Class(
      1, "Bag", {Member("numbers", BinaryType::SystemClass, intList), Member("next", BinaryType::Class, "Bag"), Int32Member("count")});
  // The values fill the members in order: null for "numbers", null for "next", then 9 for "count".
  // A null list reads as an empty one, and "label", which this stream does not mention, keeps its
  // default.
  auto empty = Records::Read<Bag>(nulls.Null().Null().I32(9).End().bytes);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->count, 9);
  EXPECT_TRUE(empty->numbers.empty());
  EXPECT_FALSE(empty->next);
  EXPECT_EQ(empty->label, "");
}
