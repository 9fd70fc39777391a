#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A 128-bit identifier. New ones are random (version 4) and come from the system's random
// source, not from the game's generator, so seeding that for a test never repeats them.
class Guid {
 public:
  Guid() = default;  // all zeros
  static Guid NewGuid();
  // The 36-character form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in either case; nullopt otherwise.
  static std::optional<Guid> Parse(std::string_view text);

  // 32 lower-case hexadecimal digits in groups 8-4-4-4-12 joined by hyphens.
  std::string ToString() const;
  const std::array<std::uint8_t, 16>& bytes() const { return _bytes; }
  bool isEmpty() const { return *this == Guid(); }
  bool operator==(const Guid&) const = default;

 private:
  std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace platform
