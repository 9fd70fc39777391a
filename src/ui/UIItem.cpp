/*
 * Reads a whole string as a decimal int, giving 0 for anything else.
 */
#include "ui/UIItem.h"

#include <charconv>

int UIItem::ParseInt(const std::string& s) {
  int v = 0;
  const char* begin = s.data();
  // from_chars rejects a leading plus, so it is skipped: "+7" gives 7, "7a" gives 0.
  if (!s.empty() && s.front() == '+') ++begin;
  auto r = std::from_chars(begin, s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}
