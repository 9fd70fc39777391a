/*
 * Builds a team's sheet for a match and settles the kits worn. Create fills the squad, the
 * positioning and, on request, the lists of kits to choose from; ChooseJerseys needs the sheets of
 * both sides and so comes after it. MakeShootoutGameSquad rewrites the squad of a sheet already
 * made. The captain is a flag on the player objects, which the sheet shares with the team, so it
 * outlives the sheet.
 */
#include "data/TeamInfo.h"

#include <algorithm>
#include <limits>

#include "data/Formation.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "foundation/color/ColorX.h"
#include "platform/Random.h"

namespace {
// A goalkeeper kit should stand out from both outfield kits: the one whose nearer distance to
// them is largest; the earlier on ties.
Ref<Jersey> FarGkJersey(const List<Ref<Jersey>>& kits, platform::Color c1, platform::Color c2) {
  Ref<Jersey> best;
  float bestDistance = std::numeric_limits<float>::lowest();
  for (const Ref<Jersey>& kit : kits) {
    if (!kit) continue;
    platform::Color c = kit->firstColor();
    // The nearer of the two distances counts: a kit at 0.2 and 0.9 scores 0.2 and loses to one at
    // 0.4 and 0.5, which scores 0.4.
    float d = std::min(ColorX::Distance(c, c1), ColorX::Distance(c, c2));
    if (d > bestDistance) best = kit, bestDistance = d;
  }
  return best;
}

// Skips null entries; null when the list holds no kit at all.
Ref<Jersey> FirstKit(const List<Ref<Jersey>>& kits) {
  auto it = std::find_if(kits.begin(), kits.end(), [](const Ref<Jersey>& k) { return k != nullptr; });
  return it == kits.end() ? nullptr : *it;
}
}  // namespace

Ref<TeamInfo> TeamInfo::Create(TeamData& team, bool createJersey, const Ref<OrgData>& org) {
  auto info = std::make_shared<TeamInfo>();
  team.info = info;
  info->strength = team.strength;
  bool isUser = User::IsUserTeam(team);
  if (isUser) {
    info->squad = Formation::GetUserSquad();
    Formation::ReplaceUnfitPlayers(info->squad, team.players, org);
    // Named after the replacements, so the name fits the squad that will play.
    info->formationName = Formation::GetLineUpName(info->squad);
    const Ref<TeamTactics>& tactics = TeamTactics::data;
    // The loaded tactics may be absent or belong to another team; the sliders then start from the
    // defaults.
    bool own = tactics && tactics->teamId == team.id;
    info->defensivePos = own ? tactics->defensivePos : TeamTactics::CreateDefaultPositioningData();
    info->offensivePos = own ? tactics->offensivePos : TeamTactics::CreateDefaultPositioningData();
  } else {
    // The number drawn is cast straight to the enumeration, so the formations must be numbered
    // from 0 without gaps.
    auto formation = static_cast<FormationType>(platform::Random::Range(0, Formation::typeCount));
    info->squad = Formation::MakeSquad(team.players, formation);
    Formation::ReplaceUnfitPlayers(info->squad, team.players, org);
    info->formationName = Formation::GetName(formation);
    info->defensivePos = TeamTactics::CreateDefaultPositioningData();
    info->offensivePos = TeamTactics::CreateDefaultPositioningData();
    // A captain of an earlier sheet who does not play now must not lead this side too.
    for (const Ref<PlayerData>& p : team.players)
      if (p) p->captain = false;
    // Has to follow the replacements, or a player who lost his slot could be named. It clears the
    // flag within the squad only, hence the loop over the whole team before it.
    info->DefineCaptain();
  }
  if (!createJersey) return info;
  // The lists share their kit objects with the loaded profile. A user's team without a loaded
  // profile goes on to the stored file like any other team.
  if (isUser && TeamProfile::data) {
    info->jerseys = TeamProfile::data->GetJerseys();
    info->gkJerseys = TeamProfile::data->GetGkJerseys();
  } else if (Ref<TeamProfile> profile = TeamProfile::LoadProfile(team)) {
    // Ids below 3 pass, so a stored kit with id 3 or higher is not offered here.
    for (const Ref<Jersey>& kit : profile->GetJerseys())
      if (kit && kit->isPlayer() && kit->id < 3) info->jerseys.push_back(kit);
    for (const Ref<Jersey>& kit : profile->GetGkJerseys())
      if (kit && kit->isGk()) info->gkJerseys.push_back(kit);
  }
  // Each list falls back by itself: a profile with outfield kits but no goalkeeper kits keeps the
  // former and gets new ones for the latter.
  if (info->jerseys.empty()) info->jerseys = team.CreateJerseys();
  if (info->gkJerseys.empty()) info->gkJerseys = team.CreateGkJerseys();
  return info;
}

void TeamInfo::ChooseJerseys(TeamInfo& home, TeamInfo& away) {
  home.jersey = FirstKit(home.jerseys);
  away.jersey = home.jersey ? Jersey::GetFarJersey(*home.jersey, away.jerseys) : FirstKit(away.jerseys);
  platform::Color c1 = home.jersey ? home.jersey->firstColor() : platform::Color{1, 1, 1, 1};
  // A side without a kit still needs a colour to measure against: white for the home side, the
  // home colour for the away side.
  platform::Color c2 = away.jersey ? away.jersey->firstColor() : c1;
  home.gkJersey = FarGkJersey(home.gkJerseys, c1, c2);
  away.gkJersey = FarGkJersey(away.gkJerseys, c1, c2);
}

void TeamInfo::DefineCaptain() {
  Ref<PlayerData> oldest;
  for (PlayerSquadInfo& entry : squad) {
    if (!entry.player) continue;
    entry.player->captain = false;
    // Strictly older is required to take over: ages 31, 34, 34 give the second entry. An empty
    // squad names nobody.
    if (!oldest || entry.player->age() > oldest->age()) oldest = entry.player;
  }
  if (oldest) oldest->captain = true;
}

void TeamInfo::MakeShootoutGameSquad(TeamInfo& sheet, const TeamData& team) {
  // Size and goalkeeper are taken from the old squad, so both must be read before it is cleared.
  std::size_t size = sheet.squad.size();
  auto keeper = std::find_if(sheet.squad.begin(), sheet.squad.end(),
                             [](const PlayerSquadInfo& e) { return e.player && e.player->isGoalkeeper(); });
  List<Ref<PlayerData>> order;
  if (keeper != sheet.squad.end()) order.push_back(keeper->player);
  List<Ref<PlayerData>> outfield;
  for (const Ref<PlayerData>& p : team.players)
    if (p && !p->isGoalkeeper()) outfield.push_back(p);
  auto finishing = [](const Ref<PlayerData>& p) { return p->attributes ? p->attributes->finishing : 0; };
  // Stable, so players of equal finishing stay in the team's order; one without attributes counts
  // as 0.
  std::stable_sort(outfield.begin(), outfield.end(),
                   [&](const Ref<PlayerData>& a, const Ref<PlayerData>& b) { return finishing(a) > finishing(b); });
  order.insert(order.end(), outfield.begin(), outfield.end());
  // With 11 entries, a goalkeeper and 20 outfield players, the goalkeeper and the ten best
  // finishers remain. A team with too few players gives a shorter squad.
  if (order.size() > size) order.resize(size);
  sheet.squad.clear();
  for (const Ref<PlayerData>& p : order) sheet.squad.push_back({p, PlayerTactics::Create(*p)});
}
