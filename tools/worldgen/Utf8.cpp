/*
 * Handles UTF-8 text by characters where it matters and by bytes elsewhere. Length, Cut and Fold
 * step through the text with CharSize, which reads only the lead byte. Fold brings names to a
 * common form for comparison by replacing accented Latin letters through two tables and then
 * lowering ASCII letters.
 */
#include "Utf8.h"

std::size_t Utf8::CharSize(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  // A stray continuation byte or invalid lead counts as one character, so loops that step by this
  // size always advance.
  return 1;
}

std::size_t Utf8::Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += CharSize(static_cast<unsigned char>(text[i]))) ++count;
  return count;
}

std::string Utf8::Cut(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) i += CharSize(static_cast<unsigned char>(text[i]));
  // A character cut short at the end of the text can push i past it; without the min, substr could
  // throw.
  return std::string(text.substr(0, std::min(i, text.size())));
}

std::string Utf8::First(std::string_view text) { return Cut(text, 1); }

std::string Utf8::Trim(std::string_view text) {
  std::size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(b, e - b + 1));
}

std::vector<std::string> Utf8::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    // Empty pieces are kept, so "a,,b" gives three and an empty text gives one empty piece.
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return pieces;
}

std::string Utf8::Lower(std::string_view text) {
  std::string out(text);
  // Only ASCII letters change; the bytes of longer characters lie above that range and stay
  // intact.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

namespace {
using namespace std::string_view_literals;
// The plain letters of U+00C0 to U+017F, in order ('-' where there is none).
constexpr std::string_view kLatin1 = "aaaaaaaceeeeiiiidnooooo-ouuuuyts"   // U+00C0 .. U+00DF
                                     "aaaaaaaceeeeiiiidnooooo-ouuuuyty"sv;  // U+00E0 .. U+00FF
constexpr std::string_view kExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuu"
    "uuuuuuwwyyyzzzzzzs"sv;
// The code point is the index into these tables, so a missing or extra letter would shift all that
// follow.
static_assert(kLatin1.size() == 0x40 && kExtendedA.size() == 0x80);
}  // namespace

std::string Utf8::Fold(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t size = CharSize(lead);
    if (size == 2 && i + 1 < text.size()) {
      // Joins the payload bits of both bytes: É is C3 89, so 3 * 64 + 9 = 0xC9, and entry 9 of the
      // first table is e.
      unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      char plain = code >= 0xC0 && code < 0x100   ? kLatin1[code - 0xC0]
                   : code >= 0x100 && code < 0x180 ? kExtendedA[code - 0x100]
                                                   : '-';
      if (plain != '-') {
        // One character becomes two letters here, so folded text can differ in length from the
        // original.
        out += code == 0xDF ? std::string("ss") : std::string(1, plain);
        i += 2;
        continue;
      }
    }
    // Whatever has no plain letter is copied unchanged, including a separate combining accent.
    // Substr stops at the end of the text if the last character is incomplete.
    out.append(text.substr(i, size));
    i += size;
  }
  return Lower(out);
}
