/*
 * Writes organisations, teams and players as JSON text and reads organisation ids back from such
 * text. The three public writers hand ListJson a converter for their record type, and the
 * converters end with Base for the shared fields. OrgIds takes the opposite way and needs just the
 * code and id of an entry.
 */
#include "JsonExport.h"

#include "platform/Json.h"

namespace {
using Object = nlohmann::ordered_json;

template <class E>
int Value(E e) {
  return static_cast<int>(e);
}

// Called last by the record converters, which puts the shared fields after the record's own.
void Base(Object& o, const DataObj& r) {
  o["id"] = r.id;
  o["region"] = Value(r.region);
  o["country"] = r.country;
  o["name1"] = r.name1;
  o["name2"] = r.name2;
}

Object Attributes(const PlayerAttributes& a) {
  Object o;
  o["goalkeeping"] = a.goalkeeping;
  o["positioning"] = a.positioning;
  o["tackling"] = a.tackling;
  o["passing"] = a.passing;
  o["finishing"] = a.finishing;
  o["ballControl"] = a.ballControl;
  o["dribbling"] = a.dribbling;
  o["speed"] = a.speed;
  o["acceleration"] = a.acceleration;
  o["condition"] = a.condition;
  o["morale"] = a.morale;
  o["aggression"] = a.aggression;
  return o;
}

Object Org(const OrgData& r) {
  Object o;
  o["type"] = Value(r.type);
  o["teamType"] = Value(r.teamType);
  o["teamCount"] = r.teamCount;
  o["roundCount"] = r.roundCount;
  o["level"] = r.level;
  o["rating"] = r.rating;
  o["code"] = r.code;
  Base(o, r);
  return o;
}

Object Player(const PlayerData& r) {
  Object o;
  o["ct_id"] = r.ct_id;
  o["nt_id"] = r.nt_id;
  o["birth"] = r.birth;
  o["height"] = r.height;
  o["price"] = r.price;
  o["ovr"] = r.ovr;
  o["head"] = r.head;
  o["skin"] = r.skin;
  o["hair"] = r.hair;
  o["num1"] = r.num1;
  o["num2"] = r.num2;
  o["foot"] = Value(r.foot);
  o["mainPos"] = Value(r.mainPos);
  o["fieldPos"] = Value(r.fieldPos);
  o["teamId"] = r.teamId;
  o["squadNum"] = r.squadNum;
  o["captain"] = r.captain;
  o["injured"] = r.injured;
  o["injuryType"] = r.injuryType;
  o["recoveryTime"] = r.recoveryTime;
  // A player without attributes gets null here, since a default Object holds null until a key is
  // assigned.
  o["attributes"] = r.attributes ? Attributes(*r.attributes) : Object();
  // Stats and accessories are written as empty lists whatever the record holds, as are a team's
  // players.
  o["stats"] = Object::array();
  o["accessories"] = Object::array();
  Base(o, r);
  return o;
}

Object Team(const TeamData& r) {
  Object o;
  o["ref_id"] = r.ref_id;
  o["org1_id"] = r.org1_id;
  o["org2_id"] = r.org2_id;
  o["type"] = Value(r.type);
  o["strength"] = r.strength;
  o["j1_name"] = r.j1_name;
  o["j1_c1"] = r.j1_c1;
  o["j1_c2"] = r.j1_c2;
  o["j1_c3"] = r.j1_c3;
  o["j1_c4"] = r.j1_c4;
  o["j2_name"] = r.j2_name;
  o["j2_c1"] = r.j2_c1;
  o["j2_c2"] = r.j2_c2;
  o["j2_c3"] = r.j2_c3;
  o["j2_c4"] = r.j2_c4;
  o["rank"] = r.rank;
  o["groupId"] = r.groupId;
  o["isEliminated"] = r.isEliminated;
  o["players"] = Object::array();
  Base(o, r);
  return o;
}

template <class T, class F>
std::string ListJson(const ::List<Ref<T>>& records, F toJson) {
  std::string out = "{\"list\":[\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Without an indent, dump gives a single line, which makes one record a line. Records must not
    // be null, and their strings must be valid UTF-8, or dump throws.
    out += toJson(*records[i]).dump();
    // The last record takes no comma, and an empty list still yields valid JSON.
    out += i + 1 < records.size() ? ",\n" : "\n";
  }
  return out + "]}\n";
}
}  // namespace

std::string JsonExport::Orgs(const ::List<Ref<OrgData>>& orgs) { return ListJson(orgs, Org); }
std::string JsonExport::Teams(const ::List<Ref<TeamData>>& teams) { return ListJson(teams, Team); }
std::string JsonExport::Players(const ::List<Ref<PlayerData>>& players) { return ListJson(players, Player); }

std::map<std::string, int> JsonExport::OrgIds(const std::string& json) {
  std::map<std::string, int> ids;
  // With exceptions turned off, broken text gives a discarded value, which is not an object, so
  // the check below returns an empty map.
  platform::Json doc = platform::Json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) return ids;
  for (const auto& o : doc["list"])
    if (o.is_object() && o.contains("code") && o["code"].is_string() && o.contains("id") && o["id"].is_number_integer())
      ids[o["code"].get<std::string>()] = o["id"].get<int>();
  return ids;
}
