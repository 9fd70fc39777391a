/*
 * Splits version texts at the dots and compares the numbers from left to right, so "1.10" ranks
 * above "1.9".
 */
#include "foundation/DataVersion.h"

#include <charconv>
#include <vector>

namespace {
std::vector<long> Numbers(const std::string& v) {
  std::vector<long> out;
  size_t from = 0;
  // Equality is let in so that a trailing dot yields a last empty piece: "1." gives {1, 0}.
  while (from <= v.size()) {
    size_t dot = v.find('.', from);
    std::string part = v.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    long n = 0;
    auto r = std::from_chars(part.data(), part.data() + part.size(), n);
    // The whole piece must parse: "2b" stops before its end and counts as 0.
    out.push_back(r.ec == std::errc() && r.ptr == part.data() + part.size() ? n : 0);
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return out;
}
}  // namespace

int DataVersion::Compare(const std::string& a, const std::string& b) {
  std::vector<long> pa = Numbers(a), pb = Numbers(b);
  for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}
