/*
 * Makes prices and shirt numbers unique by changing the shared player objects in place, while the
 * order of the squad list stays as it was. A clashing price climbs in fixed steps until it is
 * free. Numbers are dealt by position and then price, first from the position's list and otherwise
 * at random.
 */
#include "SquadRules.h"

#include <algorithm>
#include <set>

namespace {
constexpr int kPriceStep = 5000;

bool PriceTaken(int price, const List<Ref<PlayerData>>& players, const PlayerData& self) {
  // The player himself is skipped by address; otherwise his own price would always count as taken.
  return std::any_of(players.begin(), players.end(),
                     [&](const Ref<PlayerData>& p) { return p.get() != &self && p->price == price; });
}
}  // namespace

void SquadRules::DistinctPrices(List<Ref<PlayerData>>& squad) {
  // The first holder keeps the price and later ones move: three players at 100000 end at 100000,
  // 105000 and 110000.
  std::set<int> used;
  for (auto& p : squad) {
    while (used.count(p->price)) p->price += kPriceStep;
    used.insert(p->price);
  }
}

void SquadRules::DistinctPrices(List<Ref<PlayerData>>& squad, const std::map<int, List<Ref<PlayerData>>>& clubs) {
  // Static because mates may refer to it when the player's club is not in the map.
  static const List<Ref<PlayerData>> kNone;
  // Here each player is checked against the whole squad, including those still to come, so of two
  // equal prices the first one rises. A raised price is free in both lists, so earlier results
  // hold.
  for (auto& p : squad) {
    auto club = clubs.find(p->ct_id);
    const List<Ref<PlayerData>>& mates = club == clubs.end() ? kNone : club->second;
    while (PriceTaken(p->price, squad, *p) || PriceTaken(p->price, mates, *p)) p->price += kPriceStep;
  }
}

const std::vector<int>& SquadRules::Preferred(FieldPos pos) {
  // Tried from left to right, so order is preference. Some numbers serve two positions, such as 16
  // for DM and CM.
  static const std::map<FieldPos, std::vector<int>> numbers = {
      {FieldPos::GK, {1, 13, 25, 12, 31}}, {FieldPos::CB, {4, 5, 15, 23, 24, 33}},
      {FieldPos::LB, {3, 21, 26}},         {FieldPos::RB, {2, 22, 27}},
      {FieldPos::DM, {6, 16, 20, 34}},     {FieldPos::CM, {8, 14, 18, 16}},
      {FieldPos::LM, {11, 17, 32}},        {FieldPos::RM, {7, 19, 28}},
      {FieldPos::AM, {10, 20, 28}},        {FieldPos::LW, {11, 17, 29}},
      {FieldPos::RW, {7, 19, 30}},         {FieldPos::CF, {9, 18, 29, 99}},
  };
  static const std::vector<int> none;
  auto it = numbers.find(pos);
  return it == numbers.end() ? none : it->second;
}

void SquadRules::AssignNumbers(List<Ref<PlayerData>>& squad, bool national, WorldRandom& random) {
  // The best players of a position take its usual numbers first.
  List<Ref<PlayerData>> order = squad;
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a->fieldPos != b->fieldPos ? a->fieldPos < b->fieldPos : a->price > b->price;
  });
  // Caps random numbers for both kinds of team, but listed numbers only for national ones: a
  // club's CF can get 99.
  int highest = national ? 26 : 40;
  std::set<int> used;
  for (auto& p : order) {
    int number = 0;
    // Chance is drawn only for a number that is free and allowed, so reordering these tests would
    // change the random sequence.
    for (int n : Preferred(p->fieldPos))
      if (!used.count(n) && n <= (national ? highest : 99) && random.Chance(85)) {
        number = n;
        break;
      }
    while (number == 0 || used.count(number)) number = random.Range(2, highest + 1);
    // The draw above repeats until it hits a free number, so the squad must leave one within the
    // range.
    used.insert(number);
    (national ? p->num2 : p->num1) = number;
  }
}
