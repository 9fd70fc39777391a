#pragma once
#include <string>

namespace stadiumgen {

// Writes the stadium's textures, models, sounds, scenes and templates under contentRoot, the
// same bytes on every run; false when a file cannot be written.
bool Generate(const std::string& contentRoot);

}  // namespace stadiumgen
