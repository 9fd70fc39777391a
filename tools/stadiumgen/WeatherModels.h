#pragma once
#include <string>

namespace stadiumgen {

inline std::string ConfettiLayer(int i) { return "confetti" + std::to_string(i + 1); }

// weather.glb: the rain ("rainDrops"), two layers of snow ("snowA", "snowB") and the confetti
// burst's layers, with the clips that move them: "rainFall" and "snowFall" loop, "confettiBurst"
// plays once.
bool WriteWeather(const std::string& path);

}  // namespace stadiumgen
