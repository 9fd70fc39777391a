/*
 * Works in two passes: team ids with country DE are gathered first, so that a player can then be
 * left out by his own country, club id or national team id.
 */
#include "ShippedNames.h"

#include <set>

Ref<NameDB> ShippedNames::Build(const World& world) {
  std::set<int> german;
  for (const auto& t : world.teams)
    if (t->country == "DE") german.insert(t->id);
  auto db = std::make_shared<NameDB>();
  db->dataVersion = std::string(NameDB::validDataVersion);
  for (const auto& p : world.players) {
    if (p->country == "DE" || german.count(p->ct_id) || german.count(p->nt_id)) continue;
    auto entry = std::make_shared<NameData>();
    entry->id = p->id;
    entry->type = DataType::Player;
    entry->name = p->name1;
    db->names.push_back(entry);
  }
  return db;
}
