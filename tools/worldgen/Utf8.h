#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text helpers that count characters as the game's names do: one per code point (every name
// the generator makes lies in the basic plane, so code points and the game's characters agree).
class Utf8 {
 public:
  static std::size_t Length(std::string_view text);
  // The first count characters.
  static std::string Cut(std::string_view text, std::size_t count);
  static std::string First(std::string_view text);
  static std::string Trim(std::string_view text);
  // Pieces between single spaces; empty pieces of double spaces are kept.
  static std::vector<std::string> Split(std::string_view text, char separator);
  // ASCII letters lower-cased, everything else unchanged.
  static std::string Lower(std::string_view text);
  // Lower case without accents, for comparing names as a reader does: the accented Latin
  // letters become their plain letters (Erdoğan, Erdogan and ERDOGAN agree).
  static std::string Fold(std::string_view text);

 private:
  static std::size_t CharSize(unsigned char lead);
};
