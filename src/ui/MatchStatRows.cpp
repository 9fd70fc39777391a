/*
 * Turns two sides' figures into display rows: Build picks the rows by game mode and keeps plain
 * numbers, and each row works out its bar and texts when asked.
 */
#include "ui/MatchStatRows.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

float MatchStatRow::bar() const {
  // With 3 against 1 the bar is 3 / 4 = 0.75. Without the casts the integer division would give 0.
  int total = home + away;
  return total <= 0 ? 0.5f : static_cast<float>(home) / static_cast<float>(total);
}

std::string MatchStatRow::homeText() const { return std::to_string(home) + (percent ? "%" : ""); }
// The sign leads on this side, so 55 against 45 reads "55%" and "%45", mirrored.
std::string MatchStatRow::awayText() const { return (percent ? "%" : "") + std::to_string(away); }

std::vector<MatchStatRow> MatchStatRows::Build(GameMode mode, const MatchSideFigures& h, const MatchSideFigures& a) {
  // The other modes get Shots, On Target and Saves, and FreeKicks adds Blocked last.
  bool normal = mode == GameMode::Match || mode == GameMode::AttackAndDefend;
  using Kind = MatchStatRow::Kind;
  std::vector<MatchStatRow> rows;
  auto add = [&rows](const char* title, Kind kind, int home, int away, bool percent = false) {
    rows.push_back({Upper(title), kind, home, away, percent});
  };
  if (normal) add("Possession", Kind::Play, h.possession, a.possession, true);
  add("Shots", Kind::Play, h.shots, a.shots);
  add("On Target", Kind::Play, h.onTarget, a.onTarget);
  if (normal) {
    add("Passes", Kind::Play, h.passes, a.passes);
    add("Passes Completed", Kind::Play, h.passesComp, a.passesComp);
    add("Tackles", Kind::Stoppage, h.tackles, a.tackles);
    add("Corners", Kind::Stoppage, h.corners, a.corners);
    add("Offsides", Kind::Stoppage, h.offsides, a.offsides);
    add("Fouls", Kind::Stoppage, h.fouls, a.fouls);
  }
  // Both colours are summed: two yellows and a red count as 3.
  if (mode == GameMode::Match)
    add("Cards", Kind::Cards, h.yellowCards + h.redCards, a.yellowCards + a.redCards);
  if (!normal) add("Saves", Kind::Play, h.saves, a.saves);
  if (mode == GameMode::FreeKicks) add("Blocked", Kind::Play, h.blocked, a.blocked);
  return rows;
}
