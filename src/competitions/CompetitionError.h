#pragma once
#include <stdexcept>
#include <string>

// A competition that the organisations and teams at hand cannot make into one that ends: the
// message names the organisation and what it lacks.
class CompetitionError : public std::runtime_error {
 public:
  explicit CompetitionError(const std::string& message) : std::runtime_error(message) {}
};
