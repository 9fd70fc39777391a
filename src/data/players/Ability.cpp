/*
 * Turns a player's overall rating and position into random attribute values, and a rating into a
 * colour. The attribute methods pick a rate and a spread, some of them through ByMainPos, and
 * CalcRate makes the draw. Nothing is stored: a second call for the same player draws again, so a
 * caller has to keep the result.
 */
#include "data/players/Ability.h"

#include <algorithm>
#include <cmath>

#include "data/players/PlayerData.h"
#include "platform/Random.h"

namespace {
// The rate of a position-dependent attribute by main position (GK, DF, MF, FW); a player
// without a main position gets 0.
int ByMainPos(const PlayerData& p, float gk, float df, float mf, float fw) {
  float rate = 0;
  switch (p.mainPos) {
    case MainPos::GK: rate = gk; break;
    case MainPos::DF: rate = df; break;
    case MainPos::MF: rate = mf; break;
    case MainPos::FW: rate = fw; break;
    default: return 0;
  }
  // With ovr 80 and a rate of 0.95 the centre is 76, and the draw gives 71 to 80.
  return Ability::CalcRate(p.ovr, rate, -5, 5);
}

// Only the rate for main position DF depends on this: at ovr 80 a full-back centres on 72 in
// dribbling and passing, another defender on 64.
bool IsWideBack(const PlayerData& p) { return p.fieldPos == FieldPos::LB || p.fieldPos == FieldPos::RB; }
}  // namespace

platform::Color Ability::GetColor(int value) {
  const char* hex = value <= 24 ? "FF4106" : value <= 49 ? "FF8806" : value <= 69 ? "FFD006" : value <= 84 ? "B3B81F" : "58C020";
  ColorX c{std::string(hex)};
  return {c.r, c.g, c.b, 1};
}

int Ability::CalcRate(int ovr, float rate, int minDiff, int maxDiff) {
  float r = static_cast<float>(ovr) * rate;
  return CalcRate(static_cast<int>(std::nearbyint(r)), minDiff, maxDiff);
}

int Ability::CalcRate(int point, int minDiff, int maxDiff) {
  // Widened to 64 bits so that an extreme point plus the spread cannot overflow before the limits
  // apply.
  long long lo = static_cast<long long>(point) + minDiff;
  long long hi = static_cast<long long>(point) + maxDiff;
  if (lo < 2) lo = 1;
  if (hi > 100) hi = 100;
  if (lo > 100) lo = 100;  // a rating far beyond the scale, read from a damaged file
  return platform::Random::Range(static_cast<int>(lo), static_cast<int>(std::max(hi, -1000000LL)));
}

// Outfield players draw from fixed ranges that ignore ovr: a DF gets 15 to 24, as the upper end is
// excluded.
int Ability::CalcGoalkeeping(const PlayerData& p) {
  switch (p.mainPos) {
    case MainPos::GK: return CalcRate(p.ovr, 0.95f, -3, 6);
    case MainPos::DF: return platform::Random::Range(15, 25);
    case MainPos::MF: return platform::Random::Range(10, 20);
    case MainPos::FW: return platform::Random::Range(5, 15);
    default: return 0;
  }
}

int Ability::CalcPositioning(const PlayerData& p) { return CalcRate(p.ovr, 0.95f, -5, 5); }

int Ability::CalcTackling(const PlayerData& p) { return ByMainPos(p, 0.25f, 0.95f, 0.85f, 0.75f); }

int Ability::CalcDribbling(const PlayerData& p) { return ByMainPos(p, 0.3f, IsWideBack(p) ? 0.9f : 0.8f, 0.95f, 0.9f); }

int Ability::CalcPassing(const PlayerData& p) { return ByMainPos(p, 0.6f, IsWideBack(p) ? 0.9f : 0.8f, 0.95f, 0.9f); }

int Ability::CalcFinishing(const PlayerData& p) {
  // A DM gets 0.7 whatever his main position, which for an MF is below the usual 0.8.
  if (p.mainPos != MainPos::None && p.fieldPos == FieldPos::DM) return ByMainPos(p, 0.7f, 0.7f, 0.7f, 0.7f);
  return ByMainPos(p, 0.4f, 0.7f, p.fieldPos == FieldPos::AM ? 0.9f : 0.8f, 0.95f);
}

int Ability::CalcSpeed(const PlayerData& p) { return CalcRate(p.ovr, 0.95f, -3, 3); }

int Ability::CalcAcceleration(const PlayerData& p) { return CalcRate(p.ovr, 0.95f, -3, 3); }

int Ability::CalcCondition(const PlayerData& p) { return CalcRate(p.ovr, 0.95f, -4, 4); }

int Ability::CalcStamina(const PlayerData& p) { return CalcRate(p.ovr, 0.95f, -4, 4); }

int Ability::CalcMorale(const PlayerData& p) { return CalcRate(p.ovr, 0.95f, -4, 4); }

int Ability::CalcAggression(const PlayerData& p) { return CalcRate(p.ovr, 0.95f, -4, 4); }
