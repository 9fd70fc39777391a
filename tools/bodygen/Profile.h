/*
 * Interpolates rows of a table with a cubic curve that passes through each row and flattens out at
 * both ends.
 */
#pragma once
#include <array>
#include <initializer_list>
#include <vector>

namespace bodygen {

// A table of measurements along one coordinate (the first column), read smoothly in between.
template <int N>
class Profile {
 public:
  using Row = std::array<float, N>;
  // Needs at least one row, with first columns strictly rising, since At divides by their
  // differences.
  Profile(std::initializer_list<Row> rows) : _rows(rows) {}

  Row At(float key) const {
    const auto& r = _rows;
    // Keys outside the table get the end row unchanged, including its own key.
    if (key <= r.front()[0]) return r.front();
    if (key >= r.back()[0]) return r.back();
    size_t i = 0;
    while (i + 2 < r.size() && r[i + 1][0] <= key) ++i;
    const Row &p1 = r[i], &p2 = r[i + 1];
    const Row& p0 = i > 0 ? r[i - 1] : p1;
    const Row& p3 = i + 2 < r.size() ? r[i + 2] : p2;
    float t = (key - p1[0]) / (p2[0] - p1[0]);
    Row out{};
    out[0] = key;
    for (int c = 1; c < N; ++c) {
      // Slope from the neighbouring rows, scaled to this interval so that uneven spacing stays
      // smooth.
      float m1 = i > 0 ? (p2[c] - p0[c]) / (p2[0] - p0[0]) * (p2[0] - p1[0]) : 0;
      float m2 = i + 2 < r.size() ? (p3[c] - p1[c]) / (p3[0] - p1[0]) * (p2[0] - p1[0]) : 0;
      float t2 = t * t, t3 = t2 * t;
      out[c] = (2 * t3 - 3 * t2 + 1) * p1[c] + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2[c] + (t3 - t2) * m2;
    }
    return out;
  }

 private:
  std::vector<Row> _rows;
};

}  // namespace bodygen
