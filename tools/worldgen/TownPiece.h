#pragma once
#include <string>
#include <string_view>

// One piece of a town's name. In the pools of languages whose nouns have a gender the pieces
// say how they combine: a head is a noun (Villa, Puerto), an adjective that comes first (Nova,
// Belle), a saint's title (San, Santa) or a verb (Mira); a tail is an adjective with a form
// for each gender (Nuevo/Nueva), a noun (Esperanza) or a saint's name (Lucía). Free pieces
// (every piece of a pool without genders, and invariant adjectives and phrases such as Verde
// or "del Monte") go with a noun or with each other.
struct TownPiece {
  enum class Kind { Free, Noun, Adjective, Saint, Verb };
  enum class Gender { Any, Masculine, Feminine };
  std::string text;      // a two-form adjective's masculine form
  std::string feminine;  // its feminine form; empty for every other piece
  Kind kind = Kind::Free;
  Gender gender = Gender::Any;

  // A piece as the pools write it: "Villa=f" and "Puerto=m" are nouns, "Nova=af" an adjective
  // that comes first, "San=sm" and "Santa=sf" saints' titles before the saints' names "Justo=sm"
  // and "Lucía=sf", "Mira=v" a verb before a noun, "Nuevo/Nueva" a two-form adjective; a piece
  // without a mark is free. An underscore is a space.
  static TownPiece Parse(std::string_view written);
  // Whether this head takes that tail.
  bool Takes(const TownPiece& tail) const;
  // The form of this tail after that head.
  const std::string& FormAfter(const TownPiece& head) const;
};
