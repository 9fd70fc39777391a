/*
 * Makes, parses and prints identifiers whose bytes are stored in the order their digits appear in
 * text, so Parse reverses ToString exactly.
 */
#include "platform/Guid.h"

#include <random>

namespace platform {

namespace {
constexpr char kDigits[] = "0123456789abcdef";

bool HyphenAt(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Guid Guid::NewGuid() {
  std::random_device device;
  Guid g;
  for (size_t i = 0; i < g._bytes.size(); i += 4) {
    std::uint32_t word = device();
    for (size_t k = 0; k < 4; ++k) g._bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  // Only the high half changes: 0xab becomes 0x4b.
  g._bytes[6] = static_cast<std::uint8_t>((g._bytes[6] & 0x0f) | 0x40);  // version 4
  // Only the top two bits change: 0xff becomes 0xbf.
  g._bytes[8] = static_cast<std::uint8_t>((g._bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  return g;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  Guid g;
  size_t nibble = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (HyphenAt(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    int v = HexValue(text[i]);
    if (v < 0) return std::nullopt;
    // The first digit of a pair fills the high half: "7f" gives 0x70, then 0x7f. The OR relies on
    // bytes starting at zero.
    g._bytes[nibble / 2] = static_cast<std::uint8_t>(g._bytes[nibble / 2] | (nibble % 2 ? v : v << 4));
    ++nibble;
  }
  return g;
}

std::string Guid::ToString() const {
  std::string s;
  s.reserve(36);
  for (size_t i = 0; i < _bytes.size(); ++i) {
    // Byte indices, not text positions: four bytes make eight digits, so the first hyphen lands at
    // position 8.
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += kDigits[_bytes[i] >> 4];
    s += kDigits[_bytes[i] & 0x0f];
  }
  return s;
}

}  // namespace platform
