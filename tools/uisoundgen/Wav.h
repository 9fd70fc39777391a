#pragma once
#include <cstdint>
#include <vector>

namespace uisoundgen {

// A mono 16-bit PCM WAV file of samples in [-1, 1] (clipped beyond).
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace uisoundgen
