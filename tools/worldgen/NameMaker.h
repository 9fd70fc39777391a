#pragma once
#include <set>
#include <string>
#include <string_view>

#include "NamePool.h"
#include "WorldRandom.h"

// Makes the names of people and clubs from the pools, each at most once in the world and none
// that contains a real name.
class NameMaker {
 public:
  std::string PersonName(const NamePool& pool, WorldRandom& random);
  std::string ClubName(const NamePool& pool, WorldRandom& random);
  // The short form the game builds for a player (B. Ardley), which the shipped records keep
  // as their default shown name.
  static std::string ShortForm(std::string_view name);

 private:
  static std::string Town(const NamePool& pool, WorldRandom& random);
  static std::string Join(const std::string& head, const std::string& tail);
  bool Accept(const std::string& name, std::set<std::string>& used, std::size_t maxLength);

  std::set<std::string> _people;
  std::set<std::string> _clubs;
};
