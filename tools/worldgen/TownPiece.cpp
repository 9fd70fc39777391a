/*
 * Reads the written form of a town piece and decides which head and tail may stand together. Parse
 * turns the mark or the slash into a kind and a gender, Takes compares these for a pair, and
 * FormAfter then picks the spelling that agrees with the head.
 */
#include "TownPiece.h"

#include <stdexcept>

namespace {
std::string Spaced(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}
}  // namespace

TownPiece TownPiece::Parse(std::string_view written) {
  TownPiece piece;
  std::size_t mark = written.find('=');
  std::string_view text = written.substr(0, mark);
  if (mark != std::string_view::npos) {
    std::string_view tag = written.substr(mark + 1);
    bool saint = tag.size() == 2 && tag[0] == 's', adjective = tag.size() == 2 && tag[0] == 'a';
    // The blank stands for an empty tag, so "Villa=" ends in the error below.
    char gender = tag.empty() ? ' ' : tag.back();
    if (tag == "v") {
      piece.kind = Kind::Verb;
    } else if ((tag.size() == 1 || saint || adjective) && (gender == 'm' || gender == 'f')) {
      piece.kind = saint ? Kind::Saint : adjective ? Kind::Adjective : Kind::Noun;
      piece.gender = gender == 'm' ? Gender::Masculine : Gender::Feminine;
    } else {
      throw std::runtime_error("the town piece \"" + std::string(written) + "\" has an unknown mark");
    }
  }
  std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    // Every accepted mark has changed the kind by now, so Free means that there was none.
    if (piece.kind != Kind::Free)
      throw std::runtime_error("the town piece \"" + std::string(written) + "\" is marked and has two forms");
    // The gender stays Any, which is how Takes recognises a two-form adjective as a tail.
    piece.kind = Kind::Adjective;
    piece.feminine = Spaced(text.substr(slash + 1));
    text = text.substr(0, slash);
  }
  piece.text = Spaced(text);
  return piece;
}

bool TownPiece::Takes(const TownPiece& tail) const {
  switch (kind) {
    case Kind::Free:
    case Kind::Noun:
      // An adjective with a fixed gender is refused as a tail, as it can only come first.
      return tail.kind == Kind::Free || tail.kind == Kind::Noun || (tail.kind == Kind::Adjective && tail.gender == Gender::Any);
    case Kind::Adjective:
      return tail.kind == Kind::Noun && tail.gender == gender;
    case Kind::Saint:
      return tail.kind == Kind::Saint && tail.gender == gender;
    case Kind::Verb:
      return tail.kind == Kind::Noun;
  }
  return false;
}

const std::string& TownPiece::FormAfter(const TownPiece& head) const {
  // After "Villa=f" the piece "Nuevo/Nueva" gives "Nueva", after "Puerto=m" it gives "Nuevo". The
  // reference points into this piece and lives as long as it does.
  return head.gender == Gender::Feminine && !feminine.empty() ? feminine : text;
}
