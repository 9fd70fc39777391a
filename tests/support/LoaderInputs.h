#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The game's loaders of outside bytes, each fed one input the way the fuzz targets of
// tests/fuzz and the regression test of their found inputs feed it. A loader may refuse any
// input; it must never crash, throw, read out of bounds or act undefined on one, and what it
// reads must write and read back.
class LoaderInputs {
 public:
  using Feed = void (*)(const std::uint8_t* data, std::size_t size);
  struct Loader {
    const char* name;  // of the fuzz target, and of its folder of found inputs in tests/data/fuzz
    Feed feed;
  };

  static const std::vector<Loader>& All();
  static const Loader* Find(std::string_view name);

  // The content loader reads with the component types of Engine::current: the caller makes an
  // engine on the game's content folder and registers the game's types first.
  static void Records(const std::uint8_t* data, std::size_t size);
  static void JsonRecords(const std::uint8_t* data, std::size_t size);
  static void Preferences(const std::uint8_t* data, std::size_t size);
  static void Gltf(const std::uint8_t* data, std::size_t size);
  static void Image(const std::uint8_t* data, std::size_t size);
  static void Sound(const std::uint8_t* data, std::size_t size);
  static void AnimatorController(const std::uint8_t* data, std::size_t size);
  static void Content(const std::uint8_t* data, std::size_t size);
};
