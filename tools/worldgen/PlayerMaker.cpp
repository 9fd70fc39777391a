/*
 * Builds a player in one pass from a position, a country, a team strength and a random source.
 * Make sets the position first, because the foot, build and attribute steps read it, and the
 * rating before the attributes scaled from it. The price comes last, as it needs the rating and
 * the birth year. The steps share one random source, so reordering them changes which draw each
 * one gets.
 */
#include "PlayerMaker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Looks.h"
#include "NamePools.h"
#include "data/players/PlayerPos.h"

namespace {
// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2, where lround would
// give 3.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

Ref<PlayerData> PlayerMaker::Make(FieldPos fieldPos, const Country& country, int teamStrength, WorldRandom& random) {
  const NamePool* pool = NamePools::Find(country.pool);
  if (!pool) throw std::runtime_error("country " + country.code + " names the unknown name pool " + country.pool);
  auto p = std::make_shared<PlayerData>();
  p->country = country.code;
  p->region = country.region;
  p->name1 = _names.PersonName(*pool, random);
  p->name2 = NameMaker::ShortForm(p->name1);
  p->fieldPos = fieldPos;
  p->mainPos = PlayerPos::GetMainPos(fieldPos);
  p->foot = PickFoot(fieldPos, random);
  SetLooks(*p, country, random);
  SetBuild(*p, random);
  // Twenty points of strength add one to the base: strength 400 gives 45 + 20 = 65, which the draw
  // then shifts.
  int base = static_cast<int>(std::lround(45 + teamStrength * 0.05));
  p->ovr = std::clamp(base + random.Range(-7, 8), 35, 97);
  p->attributes = std::make_shared<PlayerAttributes>();
  SetAttributes(*p, random);
  p->price = Price(p->ovr, kCurrentYear - p->birth, random);
  return p;
}

// Relies on Make having rejected an unknown pool, so the lookup here is dereferenced directly.
void PlayerMaker::SetLooks(PlayerData& p, const Country& country, WorldRandom& random) {
  const NamePool* pool = NamePools::Find(country.pool);
  // A weight list may be longer than the set of looks: surplus indexes fall on the last one.
  p.skin = std::min(random.Weighted(pool->skinWeights), Looks::kSkinCount - 1);
  p.hair = std::min(random.Weighted(pool->hairWeights), Looks::kHairCount - 1);
  p.head = random.Chance(6) ? 0 : random.Range(1, Looks::kHeadCount);
}

void PlayerMaker::SetBuild(PlayerData& p, WorldRandom& random) {
  // Summing three draws favours middle ages over the extremes, counting up from 17.
  int age = 17 + random.Range(0, 8) + random.Range(0, 8) + random.Range(0, 4);
  if (p.fieldPos == FieldPos::GK) age = std::min(age + random.Range(0, 3), 38);
  p.birth = kCurrentYear - age;
  switch (p.fieldPos) {
    case FieldPos::GK:
      p.height = random.Range(184, 200);
      break;
    case FieldPos::CB:
      p.height = random.Range(181, 198);
      break;
    case FieldPos::CF:
      p.height = random.Range(174, 196);
      break;
    default:
      p.height = random.Range(167, 191);
      break;
  }
}

// One roll is cut by cumulative limits: 85 gives Right for a left-sided position, but Left for a
// right-sided or central one.
Foot PlayerMaker::PickFoot(FieldPos p, WorldRandom& random) {
  int roll = random.Range(0, 100);
  bool left = p == FieldPos::LB || p == FieldPos::LM || p == FieldPos::LW;
  bool right = p == FieldPos::RB || p == FieldPos::RM || p == FieldPos::RW;
  if (left) return roll < 70 ? Foot::Left : roll < 90 ? Foot::Right : Foot::Both;
  if (right) return roll < 80 ? Foot::Right : roll < 90 ? Foot::Left : Foot::Both;
  return roll < 68 ? Foot::Right : roll < 90 ? Foot::Left : Foot::Both;
}

// Scales the rating, then draws around the result: rating 80 at rate 0.95 gives 76, so offsets of
// -5 and 5 pass 71 and 81 to Range.
int PlayerMaker::CalcRate(int ovr, float rate, int minDiff, int maxDiff, WorldRandom& random) {
  int r = RoundHalfEven(static_cast<float>(ovr) * rate);
  int lo = r + minDiff, hi = r + maxDiff;
  if (lo < 2) lo = 1;
  if (hi > 100) hi = 100;
  return random.Range(lo, hi);
}

void PlayerMaker::SetAttributes(PlayerData& p, WorldRandom& random) {
  PlayerAttributes& a = *p.attributes;
  bool wideBack = p.fieldPos == FieldPos::LB || p.fieldPos == FieldPos::RB;
  auto byMain = [&](float gk, float df, float mf, float fw) {
    switch (p.mainPos) {
      case MainPos::GK:
        return gk;
      case MainPos::DF:
        return df;
      case MainPos::MF:
        return mf;
      default:
        return fw;
    }
  };
  // An outfield player's goalkeeping ignores the rating; only a keeper's grows with it.
  switch (p.mainPos) {
    case MainPos::GK:
      a.goalkeeping = CalcRate(p.ovr, 0.95f, -3, 6, random);
      break;
    case MainPos::DF:
      a.goalkeeping = random.Range(15, 25);
      break;
    case MainPos::MF:
      a.goalkeeping = random.Range(10, 20);
      break;
    default:
      a.goalkeeping = random.Range(5, 15);
      break;
  }
  // Dribbling and ball control share this rate but draw separately, so they can differ.
  float dribble = byMain(0.3f, wideBack ? 0.9f : 0.8f, 0.95f, 0.9f);
  float finish = p.fieldPos == FieldPos::DM   ? 0.7f
                 : p.fieldPos == FieldPos::AM ? 0.9f
                                              : byMain(0.4f, 0.7f, 0.8f, 0.95f);
  a.positioning = CalcRate(p.ovr, 0.95f, -5, 5, random);
  a.tackling = CalcRate(p.ovr, byMain(0.25f, 0.95f, 0.85f, 0.75f), -5, 5, random);
  a.dribbling = CalcRate(p.ovr, dribble, -5, 5, random);
  a.ballControl = CalcRate(p.ovr, dribble, -5, 5, random);
  a.passing = CalcRate(p.ovr, byMain(0.6f, wideBack ? 0.9f : 0.8f, 0.95f, 0.9f), -5, 5, random);
  a.finishing = CalcRate(p.ovr, finish, -5, 5, random);
  a.speed = CalcRate(p.ovr, 0.95f, -3, 3, random);
  a.acceleration = CalcRate(p.ovr, 0.95f, -3, 3, random);
  a.condition = CalcRate(p.ovr, 0.95f, -4, 4, random);
  a.morale = CalcRate(p.ovr, 0.95f, -4, 4, random);
  a.aggression = CalcRate(p.ovr, 0.95f, -4, 4, random);
}

// Each rating point adds 15%, so five points roughly double the value. Rating 65 at age 25 with a
// Unit draw of 0.5 gives about 491,000, rounded to the nearest 5,000 as 490,000.
int PlayerMaker::Price(int ovr, int age, WorldRandom& random) {
  double factor = age <= 21 ? 1.3 : age <= 28 ? 1.0 : age <= 31 ? 0.7 : 0.4;
  double value = 30000.0 * std::pow(1.15, ovr - 45) * factor * (0.85 + 0.3 * random.Unit());
  int step = value >= 1000000 ? 50000 : 5000;
  int price = static_cast<int>(std::lround(value / step)) * step;
  return std::max(price, 25000);
}
