/*
 * Holds what the player pages share: filling the squad list, drawing a player's details and
 * getting from a row back to its player. FillSquad stores the player in each row it adds, and
 * RowPlayer reads him from there, so click handlers and ReloadNames need no index into the squad.
 * Where a value is optional, a yes or no is written to the path first and the image only if there
 * is one.
 */
#include "menus/PlayerPages.h"

#include <algorithm>

#include "data/TeamProfile.h"
#include "data/User.h"
#include "data/players/Ability.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerPos.h"
#include "data/players/PlayerStats.h"
#include "footballers/PlayerLoader.h"
#include "platform/Texture.h"
#include "ui/GridControl.h"
#include "ui/Icon.h"
#include "ui/RowControl.h"
#include "ui/UI.h"

using namespace platform;

namespace {
std::string Upper(std::string s) {
  // std::toupper needs a value in the unsigned char range, so negative chars are converted first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

Ref<PlayerData> PlayerPages::RowPlayer(const RowControl* row) {
  // A null row, or one whose data is not a player, gives null instead of failing.
  const Ref<PlayerData>* p = row ? row->data.As<Ref<PlayerData>>() : nullptr;
  return p ? *p : nullptr;
}

// Prefers the first colour of the home kit for the player's role. Without a profile or such a kit,
// keepers get green and the others white.
Color PlayerPages::BodyColor(const PlayerData& p) {
  if (const Ref<TeamProfile>& profile = TeamProfile::data)
    if (Ref<Jersey> kit = profile->GetHomeJersey(p.isGoalkeeper())) return kit->firstColor();
  return p.isGoalkeeper() ? Color(0, 1, 0, 1) : Color::White();
}

bool PlayerPages::InSquad(int index) { return index >= 0 && index < kLineUpSize; }

void PlayerPages::FillSquad(GridControl* grid, bool withStats, bool withAttributes) {
  if (!grid) return;
  grid->ClearRows();
  // If both flags are set the statistics header wins, although the values of both groups are still
  // added to the rows.
  grid->SetHeaderText(withStats ? "SQUAD            APPS  GOALS" : withAttributes ? "SQUAD                     AGE  OVR" : "SQUAD");
  if (!User::team) return;
  Ref<GameData> game = User::game1();
  for (const Ref<PlayerData>& p : User::team->players) {
    if (!p) continue;
    Color pos = PlayerPos::GetColor(p->mainPos);
    RowValues values{{"posColor", pos},
                     {"fieldPos", std::string(ToString(p->fieldPos))},
                     {"mainPos", Upper(PlayerPos::ToShortName(p->mainPos))},
                     {"name", p->shortNameC()},
                     {"squad", false}};
    // Figures come from the first game's competition; with no such game or no stats for the player
    // they are all zero and the goal and card icons are off.
    if (withStats) {
      Ref<PlayerStats> stats = game && game->org ? p->GetStats(*game->org) : nullptr;
      int goals = stats ? stats->goals : 0, y = stats ? stats->ycards : 0, r = stats ? stats->rcards : 0;
      values["injury"] = p->injured;
      values["apps"] = stats ? static_cast<int>(stats->apps) : 0;
      values["goals"] = goals;
      values["assists"] = stats ? static_cast<int>(stats->assists) : 0;
      values["ycards"] = y;
      values["rcards"] = r;
      values["iconGoal"] = goals > 0;
      values["iconYcard"] = y > 0;
      values["iconRcard"] = r > 0;
    }
    if (withAttributes) {
      values["age"] = static_cast<int>(p->age());
      values["condition"] = p->attributes ? static_cast<int>(p->attributes->condition) : 0;
      values["morale"] = p->attributes ? static_cast<int>(p->attributes->morale) : 0;
      values["ovr/value"] = static_cast<int>(p->ovr);
      values["ovr"] = Ability::GetColor(p->ovr);
    }
    // The player travels with the row as its data, which is what RowPlayer later reads.
    RowControl* row = grid->AddRow(values, UIItem(p));
    if (!row) continue;
    if (withStats) {
      Ref<PlayerStats> stats = game && game->org ? p->GetStats(*game->org) : nullptr;
      auto card = Icon::GetCardIcon(stats ? stats->cardSuspension : CardType::None);
      UI::SetValue(row, "card", static_cast<bool>(card));
      if (card) UI::SetValue(row, "card", card);
    }
    // The marker starts as false for each row and is turned on and tinted with the position colour
    // only for the first kLineUpSize rows, indexes 0 to kLineUpSize - 1.
    if (InSquad(row->index)) {
      UI::SetValue(row, "squad", true);
      UI::SetValue(row, "squad", pos);
    }
    p->ApplyPhoto(*row, BodyColor(*p));
  }
}

void PlayerPages::SetIcon(const Component* parent, const std::string& path, const std::shared_ptr<Sprite>& icon) {
  // The path gets false when there is no icon, so one left from the previously viewed player does
  // not stay on.
  UI::SetValue(parent, path, static_cast<bool>(icon));
  if (icon) UI::SetValue(parent, path, icon);
}

void PlayerPages::FillDetails(const Component* page, PlayerData& p) {
  UI::SetValue(page, "details/name/text", p.name());
  auto num = PlayerLoader::GetSquadNumTexture(p.squadNum);
  // Image and text are alternatives: the number's texture is used when there is one, otherwise
  // numText is turned on. The text is written in both cases, so it matches the player whichever is
  // shown.
  UI::SetValue(page, "details/name/num", static_cast<bool>(num));
  if (num) UI::SetValue(page, "details/name/num", num);
  UI::SetValue(page, "details/name/numText", !num);
  UI::SetValue(page, "details/name/numText", std::to_string(p.squadNum));
  UI::SetValue(page, "details/info/ovr/value", static_cast<int>(p.ovr));
  UI::SetValue(page, "details/info/ovr", Ability::GetColor(p.ovr));
  SetIcon(page, "details/info/foot", Icon::GetFootIcon(p));
  UI::SetValue(page, "details/info/pos", PlayerPos::GetColor(p.mainPos));
  UI::SetValue(page, "details/info/pos/value", std::string(ToString(p.fieldPos)));
  UI::SetValue(page, "details/info/pos/name", p.fieldPosName());
}

void PlayerPages::ReloadNames(GridControl* grid) {
  if (!grid) return;
  // Updates the rows in place, which keeps selection and scrolling; rows without a player are
  // passed over.
  for (RowControl* row : grid->rows)
    if (Ref<PlayerData> p = RowPlayer(row)) UI::SetValue(row, "name", p->shortNameC());
}
