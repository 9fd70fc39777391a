#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/CardInfo.h"
#include "data/GameMode.h"
#include "data/GoalInfo.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;
class PlayerData;
class TeamData;
struct ShootoutInfo;

// One side's statistics of one match.
class TeamMatchStats {
 public:
  std::int32_t possession = 0;
  std::int32_t shots = 0;
  std::int32_t onTarget = 0;
  std::int32_t passes = 0;
  std::int32_t passesComp = 0;
  List<Ref<GoalInfo>> goals;  // own goals of rival players included

  // Not saved: counted during the match only.
  std::int32_t corners = 0;
  List<Ref<CardInfo>> cards;
  List<Ref<ShootoutInfo>> shootouts;  // the side's shootout kicks or attack rounds, in order

  // A side's counts, summed over its footballers by the match.
  struct Totals {
    std::int32_t shots = 0, onTarget = 0, passes = 0, passesComp = 0;
    float dribblingTime = 0;
  };

  static void Describe(RecordSchema<TeamMatchStats>& schema);

  // Shots, shots on target, passes and completed passes become the side's own sums; the
  // possession follows from both sides' dribbling times.
  void UpdateData(const Totals& own, const Totals& rival);

  int score() const { return static_cast<int>(goals.size()); }
  // A goal credited to this side; for an own goal, player is the rival who scored it.
  void AddGoal(const PlayerData& player, std::int32_t minute, GoalAction action);
  // A footballer's first card adds an entry; a later one replaces its minute and card.
  void AddCard(Player* player, std::int32_t minute, CardType card);
  // Ball possession in whole percent from the two sides' dribbling times, each at least 1 s,
  // rounded half to even.
  static std::int32_t GetPossession(float ownDribblingTime, float rivalDribblingTime);

  // Scorer lines of team's players for the goals whose action is one of actions, in the order
  // of each player's first goal: "B. Ardley 12', 67' (P)".
  List<std::string> GetGoals(GameMode mode, TeamData* team, std::initializer_list<GoalAction> actions) const;
};
