/*
 * Loads the line movement entries for attack and defence and publishes the latest created instance
 * as current.
 */
#include "match/team/PD.h"

#include <string>

#include "platform/ContentReader.h"
#include "platform/Log.h"

PD* PD::current = nullptr;

namespace {
void ReadLines(const platform::ContentReader& r, const char* key, std::vector<PositionData>& out) {
  const platform::Json* list = r.List(key);
  // A missing key leaves the list as it was, while an empty list clears it.
  if (!list) return;
  out.clear();
  for (const platform::Json& entry : *list) {
    PositionData line;
    line.Read(r.Entry(entry));
    if (line.position == MainPos::None) {
      platform::Log::Warning(std::string("PD: a line of ") + key + " names no position; left out");
      continue;
    }
    out.push_back(line);
  }
}
}  // namespace

void PD::Read(const platform::ContentReader& r) {
  ReadLines(r, "positionsA", positionsA);
  ReadLines(r, "positionsD", positionsD);
}

void PD::OnCreate() { current = this; }

void PD::OnDestroy() {
  // Another PD may have taken over since, and its registration must survive.
  if (current == this) current = nullptr;
}
