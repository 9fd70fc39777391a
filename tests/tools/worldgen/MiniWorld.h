/*
 * Builds small in-memory worlds for the worldgen tests. Organisations, teams and players are
 * appended to one shared world, and the returned references point at the stored objects, so a test
 * can change a field after adding them. An organisation comes first, since a team takes its id; a
 * team comes before its squad, which copies the team's id, type, country and region.
 */
#pragma once
// Small worlds for the generator's rules: a few organisations and teams, squads that break no
// rule, so that one change breaks exactly what a test means to break.
#include <string>
#include <utility>
#include <vector>

#include "../../../tools/worldgen/NameMaker.h"
#include "../../../tools/worldgen/World.h"

class MiniWorld {
 public:
  World world;

  // The id is the number of organisations already stored plus one, so the first gets 1. That id is
  // what Team and Club expect as org1.
  Ref<OrgData> Org(const std::string& code, OrgType type, TeamType teamType, Region region, const std::string& country,
                   int teamCount, int roundCount = 2, int level = 1) {
    auto o = std::make_shared<OrgData>();
    o->id = static_cast<int>(world.orgs.size()) + 1;
    o->code = code;
    o->type = type;
    o->teamType = teamType;
    o->region = region;
    o->country = country;
    o->teamCount = teamCount;
    o->roundCount = roundCount;
    o->level = level;
    o->name1 = o->name2 = code + " Test League";
    world.orgs.push_back(o);
    return o;
  }

  // The caller picks the id, and nothing here rejects a duplicate; FindTeam would then return the
  // one added first.
  Ref<TeamData> Team(int id, TeamType type, const std::string& country, Region region, int org1, int strength) {
    auto t = std::make_shared<TeamData>();
    t->id = id;
    t->type = type;
    t->country = country;
    t->region = region;
    t->org1_id = org1;
    t->strength = strength;
    // A club with id 7 becomes "Redford Town 7", so clubs differ in name by id; any other type is
    // named after its country.
    t->name1 = t->name2 = type == TeamType::Club ? "Redford Town " + std::to_string(id) : country + " Nation";
    t->j1_name = t->j2_name = "plain";
    t->j1_c1 = t->j1_c3 = "C8102E";
    t->j1_c2 = t->j1_c4 = "F2F2F2";
    t->j2_c1 = t->j2_c3 = "1D4FA3";
    t->j2_c2 = t->j2_c4 = "F2F2F2";
    world.teams.push_back(t);
    return t;
  }
  Ref<TeamData> Club(int id, const std::string& country, int org1, int strength) {
    return Team(id, TeamType::Club, country, Region::Europe, org1, strength);
  }

  // Sixteen players who fill every formation: two goalkeepers, three centre backs, one of each
  // other position; distinct prices and numbers, one captain.
  void Squad(const Ref<TeamData>& team) {
    // The order matters: the index sets shirt number, price and captain. Index 8, the first CM, is
    // captain and wears number 9; prices run from 100000 for the first goalkeeper to 175000 for
    // the CF.
    const std::vector<std::pair<FieldPos, MainPos>> positions = {
        {FieldPos::GK, MainPos::GK}, {FieldPos::GK, MainPos::GK}, {FieldPos::CB, MainPos::DF},
        {FieldPos::CB, MainPos::DF}, {FieldPos::CB, MainPos::DF}, {FieldPos::LB, MainPos::DF},
        {FieldPos::RB, MainPos::DF}, {FieldPos::DM, MainPos::MF}, {FieldPos::CM, MainPos::MF},
        {FieldPos::CM, MainPos::MF}, {FieldPos::LM, MainPos::MF}, {FieldPos::RM, MainPos::MF},
        {FieldPos::AM, MainPos::MF}, {FieldPos::LW, MainPos::FW}, {FieldPos::RW, MainPos::FW},
        {FieldPos::CF, MainPos::FW}};
    // Clubs and other teams use separate fields for membership and shirt number, so the team's
    // type must be final before its squad is made.
    bool club = team->type == TeamType::Club;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      auto p = std::make_shared<PlayerData>();
      // Ids run on across the whole world, so a second squad starts at 17.
      p->id = static_cast<int>(world.players.size()) + 1;
      (club ? p->ct_id : p->nt_id) = team->id;
      (club ? p->num1 : p->num2) = static_cast<int>(i) + 1;
      p->fieldPos = positions[i].first;
      p->mainPos = positions[i].second;
      p->foot = Foot::Right;
      p->price = 100000 + static_cast<int>(i) * 5000;
      p->ovr = 70;
      p->birth = 1998;
      p->height = 182;
      p->head = 3;
      p->skin = 1;
      p->hair = 2;
      p->captain = i == 8;
      p->country = team->country;
      p->region = team->region;
      p->name1 = "Sam Holtby";
      // Derived from name1 so that the two names stay consistent.
      p->name2 = NameMaker::ShortForm(p->name1);
      world.players.push_back(p);
    }
  }

  Ref<OrgData> FindOrg(const std::string& code) const {
    for (const auto& o : world.orgs)
      if (o->code == code) return o;
    return nullptr;
  }
  Ref<TeamData> FindTeam(int id) const {
    for (const auto& t : world.teams)
      if (t->id == id) return t;
    return nullptr;
  }
};
