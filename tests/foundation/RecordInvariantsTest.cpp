#include <gtest/gtest.h>

#include <functional>

#include "foundation/RecordCodec.h"
#include "foundation/RecordGraph.h"
#include "foundation/RecordReader.h"
#include "foundation/RecordSchema.h"

namespace {

struct Twice {
  int a = 0;
  static void Describe(RecordSchema<Twice>& s) {
    s.Name("Twice");
    s.Field("a", &Twice::a);
    s.Field("a", &Twice::a);
  }
};

struct Plain {
  int a = 0;
  static void Describe(RecordSchema<Plain>& s) {
    s.Name("Plain");
    s.Field("a", &Plain::a);
  }
};

// Release builds compile the checks out; the sanitizer build, a debug one, runs these.
#ifndef NDEBUG

// The reader's and the member tables' invariants: a broken one would read a value into the
// wrong member or past the end of an object's values.
TEST(RecordInvariantsDeathTest, BrokenInvariantsStopTheDebugBuild) {
  struct Case {
    const char* invariant;
    std::function<void()> breakIt;
  };
  const Case cases[] = {
      {"a member table names each member once", [] { RecordSchema<Twice>::Get(); }},
      {"member slots are worked out for classes of the graph being read",
       [] {
         RecordGraph graph;
         RecordReader reader(graph, 0);
         RecordClassInfo elsewhere;  // never parsed into this graph
         elsewhere.name = "Plain";
         elsewhere.memberNames = {"a"};
         RecordObject object;
         object.classInfo = &elsewhere;
         Plain out;
         ReadRecordObject(reader, object, out);
       }},
      {"a class object holds one value per member of its class",
       [] {
         RecordGraph graph;
         RecordClassInfo shape;
         shape.name = "Plain";
         shape.memberNames = {"a"};
         RecordObject object;  // its one value left out
         object.classInfo = &graph.AddClass(shape);
         RecordReader reader(graph, 0);
         Plain out;
         ReadRecordObject(reader, object, out);
       }},
      {"every Leave matches a successful Enter",
       [] {
         RecordGraph graph;
         RecordReader reader(graph, 0);
         reader.Leave();
       }},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.breakIt(), c.invariant) << c.invariant;
}

#endif

}  // namespace
