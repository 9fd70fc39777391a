// The ground-plane functions the match calls many times per frame, on a batch of 1024 points
// spread over a pitch-sized field: one iteration is one call.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/color/ColorX.h"
#include "foundation/geometry/Area.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "platform/Random.h"

using platform::Vector3;

namespace {

const std::vector<Vector3>& Points() {
  // Built once on first use and from a fixed seed, so all cases in a run share the same points.
  // The ranges reach beyond the field's 54 by 36, so some points lie outside it.
  static const std::vector<Vector3> points = [] {
    platform::Random::SeedForTests(1);
    std::vector<Vector3> p(1024);
    for (Vector3& v : p) v = {platform::Random::Range(-60.0f, 60.0f), 0, platform::Random::Range(-40.0f, 40.0f)};
    return p;
  }();
  return points;
}

// The field of play as an authored polygon: twelve corners, clockwise.
PolygonArea Field() {
  PolygonArea area;
  // The sides bow outwards slightly, from 53 to 54 and from 35 to 36, so the shape is not a plain
  // rectangle.
  area.SetPoints({{-53, 0, -35}, {-54, 0, 0}, {-53, 0, 35}, {-20, 0, 35.5f}, {0, 0, 36}, {20, 0, 35.5f},
                  {53, 0, 35}, {54, 0, 0}, {53, 0, -35}, {20, 0, -35.5f}, {0, 0, -36}, {-20, 0, -35.5f}});
  return area;
}

// Taking the callable as a template parameter lets the compiler inline it, keeping call overhead
// out of very short timings.
template <class F>
void OverPoints(benchmark::State& state, F f) {
  const auto& points = Points();
  size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index and needs a batch size that is a power of two. The second index
    // uses i after the increment: the first call pairs points 0 and 7, the next 1 and 14. Their
    // difference is odd, so a point never meets itself.
    const Vector3& p = points[i++ & 1023];
    benchmark::DoNotOptimize(f(p, points[(i * 7) & 1023]));
  }
  state.SetItemsProcessed(state.iterations());
}

void SignedAngle(benchmark::State& s) {
  OverPoints(s, [](const Vector3& a, const Vector3& b) { return VectorXZ::SignedAngle(a, b); });
}
void RotateDirection(benchmark::State& s) {
  OverPoints(s, [](const Vector3& a, const Vector3& b) { return Geom::RotateDirection(a, b.x); });
}
void PointSegmentClosest(benchmark::State& s) {
  OverPoints(s, [](const Vector3& a, const Vector3& b) { return Geom::PointSegmentClosest(a, b, {0, 0, 0}, true); });
}
void SegmentSegmentIntersection(benchmark::State& s) {
  OverPoints(s, [](const Vector3& a, const Vector3& b) {
    Vector3 hit;
    return Geom::SegmentSegmentIntersection(a, b, {-30, 0, 5}, {30, 0, -5}, hit);
  });
}
void GetFollowPoint(benchmark::State& s) {
  OverPoints(s, [](const Vector3& a, const Vector3& b) {
    return Geom::GetFollowPoint(a, 7, b, {0.6f, 0, 0.8f}, 12);
  });
}
void PassLaneInArea(benchmark::State& s) {
  OverPoints(s, [](const Vector3& a, const Vector3& b) {
    // The lane is built inside the call, so the timing covers Create as well as the test.
    Area lane;
    lane.Create(a, b, 2, 6);
    return lane.InArea({0, 0, 0}, 1.5f);
  });
}
void FieldInArea(benchmark::State& s) {
  // Built once outside the loop, so only the query is timed.
  PolygonArea field = Field();
  OverPoints(s, [&](const Vector3& a, const Vector3&) { return field.InArea(a * 1.2f); });
}
void FieldInAreaWithRadius(benchmark::State& s) {
  PolygonArea field = Field();
  OverPoints(s, [&](const Vector3& a, const Vector3&) { return field.InArea(a * 1.2f, 0.5f); });
}
void FieldClampLine(benchmark::State& s) {
  PolygonArea field = Field();
  // The start shrinks to within 30 by 20, inside the field, while the end reaches up to 96 by 64,
  // so many lines cross the edge.
  OverPoints(s, [&](const Vector3& a, const Vector3& b) { return field.ClampLine(a * 0.5f, b * 1.6f, 0.1f); });
}
void WeightedChoice(benchmark::State& s) {
  // The rates add up to 100; the points are ignored and OverPoints serves only as the loop.
  const int rates[] = {40, 25, 15, 10, 5, 5};
  OverPoints(s, [&](const Vector3&, const Vector3&) { return Utils::RandomResult(rates); });
}
void ColourDistance(benchmark::State& s) {
  OverPoints(s, [](const Vector3& a, const Vector3& b) {
    // Dividing by the ranges' widths and adding a half maps the coordinates to colour channels
    // from 0 to 1: x = -60 gives 0, x = 60 gives 1.
    return ColorX::Distance({a.x / 120 + 0.5f, 0.5f, 0.2f}, {0.5f, b.z / 80 + 0.5f, 0.7f});
  });
}

}  // namespace

BENCHMARK(SignedAngle);
BENCHMARK(RotateDirection);
BENCHMARK(PointSegmentClosest);
BENCHMARK(SegmentSegmentIntersection);
BENCHMARK(GetFollowPoint);
BENCHMARK(PassLaneInArea);
BENCHMARK(FieldInArea);
BENCHMARK(FieldInAreaWithRadius);
BENCHMARK(FieldClampLine);
BENCHMARK(WeightedChoice);
BENCHMARK(ColourDistance);
