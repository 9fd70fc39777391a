#include "competitions/RankInfo.h"

#include "foundation/util/ScreenValues.h"

namespace {
int Descending(int a, int b) { return a == b ? 0 : (a > b ? -1 : 1); }
}  // namespace

int RankInfo::CompareTo(const RankInfo& other) const {
  if (int c = Descending(points, other.points)) return c;
  if (int c = Descending(gd, other.gd)) return c;
  return Descending(gf, other.gf);
}

bool RankInfo::Equals(const RankInfo& other) const {
  return points == other.points && gd == other.gd && gf == other.gf;
}

std::string RankInfo::GoalDifference() const { return (gd > 0 ? "+" : "") + std::to_string(gd); }

int RankInfo::CompareToName(const RankInfo& other) const {
  if (!team || !other.team) return team ? -1 : (other.team ? 1 : 0);
  return team->CompareTo(*other.team);
}

void RankInfo::AddMatch(int score, int rivalScore) {
  ++played;
  gf += score;
  ga += rivalScore;
  gd = gf - ga;
  if (score > rivalScore) {
    ++won;
    points += 3;
  } else if (score == rivalScore) {
    ++drawn;
    points += 1;
  } else {
    ++lost;
  }
}

void RankInfo::AddValues(const platform::Component* obj, const std::string& path, bool isShortName,
                         bool isUpperName) const {
  ScreenValues::Set(obj, path + "rank", std::to_string(rank) + ".");
  ScreenValues::Set(obj, path + "played", std::to_string(played));
  ScreenValues::Set(obj, path + "won", std::to_string(won));
  ScreenValues::Set(obj, path + "drawn", std::to_string(drawn));
  ScreenValues::Set(obj, path + "lost", std::to_string(lost));
  ScreenValues::Set(obj, path + "gf", std::to_string(gf));
  ScreenValues::Set(obj, path + "ga", std::to_string(ga));
  ScreenValues::Set(obj, path + "gd", GoalDifference());
  ScreenValues::Set(obj, path + "points", std::to_string(points));
  if (!team) return;
  ScreenValues::Set(obj, path + "logo", team->logo());
  ScreenValues::Set(obj, path + "name", team->GetName(isShortName, isUpperName, 15, false));
}
