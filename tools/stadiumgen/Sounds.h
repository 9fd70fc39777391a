#pragma once
#include <string>

namespace stadiumgen {

// The match's sounds, synthesised: kicks, a hit on the goal frame, a hit on the boards, the
// net, the crowd's murmur, its reactions and its goal cheers. Writes WAV files into folder.
bool WriteSounds(const std::string& folder);

}  // namespace stadiumgen
