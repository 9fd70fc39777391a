/*
 * Keeps the cards, ban and totals of one player in one competition and describes them for the
 * record codec. AddCard feeds two kinds of counter: yellows runs towards the next ban and is
 * cleared by each ban, while ycards and rcards only grow.
 */
#include "data/players/PlayerStats.h"

#include "data/OrgData.h"
#include "foundation/RecordCodec.h"

void PlayerStats::Describe(RecordSchema<PlayerStats>& schema) {
  schema.Name("PlayerStats");
  schema.Field("orgId", &PlayerStats::orgId);
  schema.Field("yellows", &PlayerStats::yellows);
  schema.Field("suspended", &PlayerStats::suspended);
  schema.Field("suspensionTime", &PlayerStats::suspensionTime);
  schema.Field("cardSuspension", &PlayerStats::cardSuspension);
  schema.Field("apps", &PlayerStats::apps);
  schema.Field("goals", &PlayerStats::goals);
  schema.Field("assists", &PlayerStats::assists);
  schema.Field("saves", &PlayerStats::saves);
  schema.Field("ycards", &PlayerStats::ycards);
  schema.Field("rcards", &PlayerStats::rcards);
}

PlayerStats::PlayerStats(const OrgData& org) : orgId(org.id) {}

namespace {
// Replaces a running ban instead of adding to it: a ban of 1 match followed by a red card leaves
// 2, not 3.
void Ban(PlayerStats& s, std::int32_t matches, CardType card) {
  s.yellows = 0;
  s.suspended = true;
  s.suspensionTime = matches;
  s.cardSuspension = card;
}
}  // namespace

void PlayerStats::AddCard(CardType card) {
  switch (card) {
    case CardType::Yellow:
      ++ycards;
      if (++yellows >= 4) Ban(*this, 1, CardType::Yellow);
      break;
    case CardType::SYellow:
      ++rcards;
      Ban(*this, 1, CardType::SYellow);
      break;
    case CardType::Red:
      ++rcards;
      Ban(*this, 2, CardType::Red);
      break;
    default:
      // Any other card value adds nothing to the totals, but a count already at 4 or more still
      // becomes a ban.
      if (yellows >= 4) Ban(*this, 1, CardType::Yellow);
      break;
  }
}

void PlayerStats::ResetCardStatus() {
  yellows = 0;
  suspended = false;
  suspensionTime = 0;
  cardSuspension = CardType::None;
}
