#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The names no name of the world may come near, read from the generator's list of names to
// avoid (data/avoided-names.txt): real clubs, competitions, famous people, the towns of known
// clubs and places no club may be named after. Names compare as whole words, without case or
// accents.
class RealNames {
 public:
  // The list the generator reads; an unreadable list stops the generator.
  static const RealNames& Avoided();
  static RealNames Parse(std::string_view text);

  // The first avoided name (folded) that text contains as whole words: an avoided word or
  // name, a real club's full name, or a famous person's name in either order of its two
  // words ("Moon Jae-in" and "Jae-in Moon"). Empty when there is none.
  std::string FoundIn(std::string_view text) const;
  // The real club (as listed) whose town is the town of the club name: what is left without
  // the usual words of club names, numbers and suffixes ("TSV Rosenheim" and the listed
  // "TSV 1860 Rosenheim" share Rosenheim). Empty when there is none.
  std::string ClubWithTownOf(std::string_view clubName) const;
  // The town of a club name as compared, folded.
  std::string TownOf(std::string_view clubName) const;

 private:
  struct Club {
    std::string name;
    std::string town;
  };
  void Avoid(const std::string& folded);

  // Every avoided name by its words joined with single blanks (separators aside), to the name
  // as listed (folded); a person's two words appear in both orders.
  std::unordered_map<std::string, std::string> _avoided;
  std::size_t _longest = 0;  // in words
  std::vector<Club> _clubs;
  std::vector<std::string> _clubWords;  // folded; "-spor" is a suffix
};
