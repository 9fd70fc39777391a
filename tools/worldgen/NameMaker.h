#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "NamePool.h"
#include "WorldRandom.h"

// Makes the names of people and clubs from the pools, each at most once in the world and none
// that comes near a real name.
class NameMaker {
 public:
  // The game's short names and display names keep 16 characters.
  static constexpr std::size_t kShortLength = 16;
  // What a caller asks of a club name besides being new and fictional (a free code, say).
  using Wanted = std::function<bool(const std::string&)>;

  std::string PersonName(const NamePool& pool, WorldRandom& random);
  std::string ClubName(const NamePool& pool, WorldRandom& random, const Wanted& wanted = {});
  // The short form the game builds for a player (B. Ardley), which the shipped records keep
  // as their default shown name; the game cuts it to 16 characters.
  static std::string ShortForm(std::string_view name);
  // Whether the short form keeps its words whole within 16 characters.
  static bool ShortFormFits(std::string_view name);
  // A player's name of first name, surname and second surname (which may be empty) whose
  // short form fits: both surnames when they fit, else the first alone; empty when even that
  // does not fit.
  static std::string Fitted(const std::string& first, const std::string& surname, const std::string& second);
  // The three-letter code the game shows for a team of that name (North City is NCI).
  static std::string TeamCode(std::string_view name);
  // The display-length name the game shows for a team of that name: whole words within 16
  // characters (Athletic Club Riverside Union is Athletic Club).
  static std::string DisplayName(std::string_view name);

 private:
  static std::string Town(const NamePool& pool, WorldRandom& random);
  static std::string Join(const std::string& head, const std::string& tail);
  static std::string UncutShortForm(std::string_view name);
  bool Accept(const std::string& name, std::set<std::string>& used, std::size_t maxLength);

  std::set<std::string> _people;
  std::set<std::string> _clubs;
};
