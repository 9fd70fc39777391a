/*
 * Collects one side's goals, cards and totals and turns the goals into scorer lines. Goals are
 * stored with a player id, and the name is looked up when GetGoals builds its text, grouping by
 * player. Piece formats a single goal and TrimEnd removes the separator left after the last one.
 * Cards are tied to a Player pointer and are not among the described fields.
 */
#include "data/TeamMatchStats.h"

#include <algorithm>
#include <cmath>

#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "foundation/RecordCodec.h"

namespace {
// A piece ends in a comma and a space so that pieces can be joined directly: a penalty in minute
// 67 gives "67' (P), ". Outside the first two modes the minute is left out.
std::string Piece(GameMode mode, const GoalInfo& goal) {
  switch (mode) {
    case GameMode::None:
    case GameMode::Match: {
      std::string minute = std::to_string(goal.minute);
      switch (goal.action) {
        case GoalAction::OwnGoal: return minute + "' (OG), ";
        case GoalAction::Penalty: return minute + "' (P), ";
        case GoalAction::GoldenGoal: return minute + "' (GG), ";
        default: return minute + "', ";
      }
    }
    case GameMode::AttackAndDefend: return " (AG), ";
    case GameMode::FreeKicks: return " (FK), ";
    case GameMode::Penalties: return " (P), ";
  }
  return "";
}

// Works on its own copy: "12', 67' (P), " becomes "12', 67' (P)".
std::string TrimEnd(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
  return text;
}
}  // namespace

void TeamMatchStats::Describe(RecordSchema<TeamMatchStats>& schema) {
  schema.Name("TeamMatchStats");
  schema.Field("possession", &TeamMatchStats::possession);
  schema.Field("shots", &TeamMatchStats::shots);
  schema.Field("onTarget", &TeamMatchStats::onTarget);
  schema.Field("passes", &TeamMatchStats::passes);
  schema.Field("passesComp", &TeamMatchStats::passesComp);
  schema.Field("goals", &TeamMatchStats::goals);
}

void TeamMatchStats::AddGoal(const PlayerData& player, std::int32_t minute, GoalAction action) {
  goals.push_back(std::make_shared<GoalInfo>(player.id, minute, action));
}

void TeamMatchStats::AddCard(Player* player, std::int32_t minute, CardType card) {
  // Matched by pointer, so a footballer has one entry at most: cards in minutes 30 and 70 leave a
  // single entry with minute 70.
  for (const Ref<CardInfo>& entry : cards)
    if (entry->player == player) {
      entry->minute = minute;
      entry->card = card;
      return;
    }
  cards.push_back(std::make_shared<CardInfo>(player, minute, card));
}

void TeamMatchStats::UpdateData(const Totals& own, const Totals& rival) {
  // The values are replaced, not added to, so own must hold the sums for the whole match so far;
  // repeated calls do no harm to the counts.
  shots = own.shots;
  onTarget = own.onTarget;
  passes = own.passes;
  passesComp = own.passesComp;
  possession = GetPossession(own.dribblingTime, rival.dribblingTime);
}

std::int32_t TeamMatchStats::GetPossession(float ownDribblingTime, float rivalDribblingTime) {
  // Times of 1 or less, infinities and NaN all become 1, which keeps the divisor at 2 or more. Two
  // sides without any dribbling get 50 each.
  auto atLeastOne = [](float seconds) { return std::isfinite(seconds) && seconds > 1 ? seconds : 1.0f; };
  float own = atLeastOne(ownDribblingTime), rival = atLeastOne(rivalDribblingTime);
  // Rounding halves to even keeps the two shares at 100 together: times of 10 and 70 give 12.5 and
  // 87.5, which become 12 and 88.
  return static_cast<std::int32_t>(std::nearbyint(100 * own / (own + rival)));
}

List<std::string> TeamMatchStats::GetGoals(GameMode mode, TeamData* team, std::initializer_list<GoalAction> actions) const {
  // A list rather than a map, because the lines must follow the order of the first matching goals
  // and not the ids.
  List<std::pair<std::int32_t, std::string>> byPlayer;
  for (const Ref<GoalInfo>& goal : goals) {
    if (!goal || std::find(actions.begin(), actions.end(), goal->action) == actions.end()) continue;
    auto entry = std::find_if(byPlayer.begin(), byPlayer.end(), [&](const auto& e) { return e.first == goal->playerId; });
    if (entry == byPlayer.end()) entry = byPlayer.insert(byPlayer.end(), {goal->playerId, ""});
    entry->second += Piece(mode, *goal);
  }
  List<std::string> lines;
  for (const auto& [playerId, text] : byPlayer) {
    // The scorer of an own goal belongs to the rival, so his name needs the rival's team here.
    // Without a team or a match the line reads "Unknown".
    Ref<PlayerData> player = team ? team->GetPlayer(playerId) : nullptr;
    lines.push_back((player ? player->shortName() : std::string("Unknown")) + " " + TrimEnd(text));
  }
  return lines;
}
