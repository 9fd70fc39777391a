/*
 * Works through names one UTF-8 character at a time. Decode reports a size of at least one byte,
 * so the loops built on it move forward and end even on damaged text. Upper maps each character
 * and writes it back with Encode, while Compare first reduces both names to upper-case base
 * letters through Folded. No state is kept between calls.
 */
#include "data/NameText.h"

#include <cstdint>

namespace {

// One character of UTF-8 text: its code point and its length in bytes. A byte that starts no
// valid sequence stands for itself.
struct Char {
  char32_t code;
  std::size_t size;
};

// The position must lie inside the text. Example: the bytes C3 A9 have size 2, the lead keeps its
// low bits as 3, and (3 << 6) | 0x29 gives 0xE9, the letter é.
Char Decode(std::string_view text, std::size_t at) {
  auto lead = static_cast<std::uint8_t>(text[at]);
  // Size 0 marks a byte that cannot start a character: a continuation byte, or C0 and C1, which
  // could only begin overlong forms.
  std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (size <= 1 || at + size > text.size()) return {lead, 1};
  char32_t code = lead & (0x7F >> size);
  for (std::size_t k = 1; k < size; ++k) {
    auto next = static_cast<std::uint8_t>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, size};
}

void Encode(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Latin Extended-A keeps its capitals at even code points, but in two runs at odd ones.
bool CapitalIsOdd(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }

char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, which sits among the small letters and has no capital.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';
  if (c == 0x17F) return 'S';
  if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) {
    bool odd = c & 1;
    // Example: 0x101 is odd in an even-capital run and becomes 0x100, while 0x13A is even in an
    // odd-capital run and becomes 0x139.
    return (CapitalIsOdd(c) ? !odd : odd) ? c - 1 : c;
  }
  // The final sigma shares its capital with the ordinary one. It must be caught before the range
  // below, where subtracting 32 would give 0x3A2, which is no letter.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// The base letter of an upper-case Latin letter with an accent, for ordering.
char32_t BaseOf(char32_t c) {
  if (c < 0xC0 || c > 0x17F) return c;
  if (c <= 0xDD) {
    // The star stands for the multiplication sign at 0xD7, which is returned unchanged.
    static const char base[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUY";
    char b = base[c - 0xC0];
    return b == '*' ? c : static_cast<char32_t>(b);
  }
  struct Run {
    char32_t first, last;
    char base;
  };
  static const Run runs[] = {{0x100, 0x105, 'A'}, {0x106, 0x10D, 'C'}, {0x10E, 0x111, 'D'}, {0x112, 0x11B, 'E'},
                             {0x11C, 0x123, 'G'}, {0x124, 0x127, 'H'}, {0x128, 0x131, 'I'}, {0x134, 0x135, 'J'},
                             {0x136, 0x137, 'K'}, {0x139, 0x142, 'L'}, {0x143, 0x148, 'N'}, {0x14C, 0x151, 'O'},
                             {0x154, 0x159, 'R'}, {0x15A, 0x161, 'S'}, {0x162, 0x167, 'T'}, {0x168, 0x173, 'U'},
                             {0x174, 0x175, 'W'}, {0x176, 0x178, 'Y'}, {0x179, 0x17E, 'Z'}};
  for (const Run& run : runs)
    if (c >= run.first && c <= run.last) return static_cast<char32_t>(run.base);
  return c;
}

bool IsBlank(char32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0; }

std::u32string Folded(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    Char ch = Decode(text, at);
    // UpperOf has to run first, because BaseOf has no entry for small letters such as é (0xE9).
    // That letter becomes 0xC9 and then E.
    out += BaseOf(UpperOf(ch.code));
    at += ch.size;
  }
  return out;
}

}  // namespace

std::size_t NameText::Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += Decode(text, at).size) ++count;
  return count;
}

std::string NameText::Left(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) at += Decode(text, at).size;
  return std::string(text.substr(0, at));
}

// A negative limit counts as 0. Text that fits is returned with its blanks, and only a cut is
// trimmed: "Real Madrid" cut to 5 is "Real " and ends as "Real".
std::string NameText::Cut(std::string_view text, int maxLength) {
  std::size_t limit = maxLength < 0 ? 0 : static_cast<std::size_t>(maxLength);
  if (Length(text) <= limit) return std::string(text);
  return Trim(Left(text, limit));
}

std::string NameText::Trim(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(Decode(text, first).code)) first += Decode(text, first).size;
  std::size_t end = first;
  for (std::size_t at = first; at < text.size();) {
    Char ch = Decode(text, at);
    at += ch.size;
    // The end moves only past visible characters, so inner blanks stay and trailing ones drop off.
    // Text of blanks alone gives an empty string.
    if (!IsBlank(ch.code)) end = at;
  }
  return std::string(text.substr(first, end - first));
}

std::string NameText::Upper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    Char ch = Decode(text, at);
    // One byte with a code of 0x80 or more means decoding failed, and Encode would turn it into
    // two bytes.
    if (ch.size == 1 && ch.code >= 0x80) {
      out += text[at];  // a stray byte stays as it was
    } else {
      Encode(UpperOf(ch.code), out);
    }
    at += ch.size;
  }
  return out;
}

// Searching for the blank as a byte cannot split a character, since the bytes of longer UTF-8
// sequences are all 0x80 or above. Empty text gives one empty word.
std::vector<std::string> NameText::Split(std::string_view text) {
  std::vector<std::string> words;
  std::size_t from = 0;
  for (;;) {
    std::size_t blank = text.find(' ', from);
    words.emplace_back(text.substr(from, blank == std::string_view::npos ? std::string_view::npos : blank - from));
    if (blank == std::string_view::npos) return words;
    from = blank + 1;
  }
}

int NameText::Compare(std::string_view a, std::string_view b) {
  int folded = Folded(a).compare(Folded(b));
  if (folded != 0) return folded < 0 ? -1 : 1;
  // Settles names that differ only in case or accents: "Ozil" comes before "Özil" because 0x4F is
  // below 0xC3. The result is 0 only for identical text.
  int exact = a.compare(b);
  return exact < 0 ? -1 : exact > 0 ? 1 : 0;
}
