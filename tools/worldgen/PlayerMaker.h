#pragma once
#include "Country.h"
#include "NameMaker.h"
#include "WorldRandom.h"
#include "data/players/PlayerData.h"

// Makes one footballer: name, looks, age, build, foot, rating near his team's strength, the
// attributes the game derives from that rating, and a market value.
class PlayerMaker {
 public:
  static constexpr int kCurrentYear = 2025;

  explicit PlayerMaker(NameMaker& names) : _names(names) {}

  Ref<PlayerData> Make(FieldPos fieldPos, const Country& country, int teamStrength, WorldRandom& random);

  // The attributes the game draws for a rating and position (the rules of careers).
  static void SetAttributes(PlayerData& player, WorldRandom& random);
  static int CalcRate(int ovr, float rate, int minDiff, int maxDiff, WorldRandom& random);
  static int Price(int ovr, int age, WorldRandom& random);

 private:
  static void SetLooks(PlayerData& player, const Country& country, WorldRandom& random);
  static void SetBuild(PlayerData& player, WorldRandom& random);
  static Foot PickFoot(FieldPos fieldPos, WorldRandom& random);

  NameMaker& _names;
};
