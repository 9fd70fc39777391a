#pragma once
#include "World.h"
#include "data/NameDB.h"

// The shipped names table: each player's full name (name1) as a names-database entry, except
// the players of Germany and of its clubs and national team, as the data converter builds it.
class ShippedNames {
 public:
  static Ref<NameDB> Build(const World& world);
};
