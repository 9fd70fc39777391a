#pragma once
#include <string>
#include <string_view>
#include <vector>

// Text rules for the names of organisations, teams and players, which are UTF-8: lengths and
// cuts count characters, not bytes, and upper case covers the Latin, Greek and Cyrillic
// letters the database uses.
class NameText {
 public:
  static std::size_t Length(std::string_view text);
  // The first count characters (all of them when there are fewer).
  static std::string Left(std::string_view text, std::size_t count);
  // Longer than maxLength characters: cut to maxLength and trimmed of surrounding blanks.
  static std::string Cut(std::string_view text, int maxLength);
  static std::string Trim(std::string_view text);
  static std::string Upper(std::string_view text);
  // Split at every blank; neighbouring blanks give empty words.
  static std::vector<std::string> Split(std::string_view text);
  // Orders names as a reader would: ignoring case and accents first, then by their bytes.
  static int Compare(std::string_view a, std::string_view b);
};
