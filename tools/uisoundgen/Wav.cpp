/*
 * Builds the whole file in memory byte by byte, low byte first whatever the host's byte order: a
 * 44-byte header, then two bytes per sample.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>

namespace uisoundgen {

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
  std::vector<std::uint8_t> out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  auto byteRate = static_cast<std::uint32_t>(rate) * 2;
  tag("RIFF");
  // This size counts what follows the field itself: 44 header bytes less the first 8, plus the
  // data, so 40 for two samples.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(byteRate);
  u16(2);   // bytes per frame
  u16(16);  // bits per sample
  tag("data");
  u32(dataBytes);
  for (float v : samples) {
    // Clamping first keeps the result inside int16_t: 1.5 times 32767 would not fit. -1 becomes
    // -32767.
    auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    u16(static_cast<std::uint16_t>(s));
  }
  return out;
}

}  // namespace uisoundgen
