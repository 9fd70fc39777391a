#pragma once
#include <string>

#include "data/FormationType.h"
#include "data/OrgData.h"
#include "data/PlayerSquadInfo.h"
#include "data/players/PlayerData.h"
#include "data/players/TacticalPoint.h"
#include "foundation/Ref.h"

// Turns a formation type into the pitch slots of the tactics board and fills them with players:
// the computer side's squad from its whole player list, the user's from his line-up.
class Formation {
 public:
  static constexpr int typeCount = 5;

  // "4 - 1 - 4 - 1" for _4_1_4_1; empty for a value that is no formation.
  static std::string GetName(FormationType formation);
  // The formation's slots found on the board, by field position (equal positions in table
  // order). The shootout edition plays every formation on the same eight slots. A value that is
  // no formation, or ids the board lacks, give fewer (or no) slots.
  static List<Ref<TacticalPoint>> GetPoints(FormationType formation);
  // One entry per slot, in slot order, for the best player not yet chosen; a slot nobody can
  // fill (the list is short, or only goalkeepers are left) stays empty. Sorted by field position.
  static List<PlayerSquadInfo> MakeSquad(const List<Ref<PlayerData>>& players, FormationType formation);
  // The best player for a slot among players not in excluding: a forward's slot takes the most
  // valuable forward, else an attacking midfielder; any other slot the most valuable of its field
  // position, else of its main position; else the first outfield player of that order. Null when
  // nobody, or only goalkeepers, are left.
  static Ref<PlayerData> FindBestPlayer(const List<Ref<PlayerData>>& players, const List<Ref<PlayerData>>& excluding,
                                        const TacticalPoint& point);
  // The user's line-up as the board holds it (the user's stored tactics for User::team): one
  // entry per slot placed; a player who left the team or is placed twice gives his slot to the
  // best player left. Without a usable line-up (none, another team's, or not a full side) the
  // board's default: _4_4_2 filled by FindBestPlayer. Sorted by field position.
  static List<PlayerSquadInfo> GetUserSquad();
  // Before a match: each squad player not fit to play in org (injured, or banned there) gives
  // his slot to the first fit player off the squad, in field-position order, of the slot's
  // field position, else of its main position, else any outfield player; he stays when nobody
  // fits. The entries keep their slots and order.
  static void ReplaceUnfitPlayers(List<PlayerSquadInfo>& squad, const List<Ref<PlayerData>>& players,
                                  const Ref<OrgData>& org);
  // The name the board shows for a line-up, from the slots' field positions (the keeper not
  // counted): defenders, then DM, midfield and AM when there is a DM; defenders, midfield, AM
  // and forwards when there are CMs and AMs; else defenders, midfield with AM, and forwards.
  static std::string GetLineUpName(const List<PlayerSquadInfo>& squad);
  // A developer aid: logs the slot ids of the user's line-up in field-position order, as a row
  // for the formation table.
  static void PrintCurrentTacticalPoints();

  // The game tells whether it runs as the shootout edition; without it, the full game.
  static void SetEditionCheck(bool (*isShootoutEdition)());

 private:
  static bool (*_isShootoutEdition)();
};
