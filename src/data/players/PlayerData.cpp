/*
 * Loads the shipped players once and builds team squads from copies of them, so that changes to a
 * squad member leave the shipped list alone. Initialize fills the shared _players list and has to
 * run before GetPlayers can find anyone. The sized GetPlayers sorts the cheapest first, cuts, then
 * sorts again for the caller. The short name, age, boots and portrait are worked out on first use
 * and kept in the player; code that changes the accessories must also clear the kept boots, as
 * SetAccessories and MakeAccessoriesValid do.
 */
#include "data/players/PlayerData.h"

#include <algorithm>

#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerDataList.h"
#include "data/players/PlayerPos.h"
#include "foundation/RecordCodec.h"
#include "foundation/ResourcesManager.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

List<Ref<PlayerData>> PlayerData::_players;
PlayerData::PhotoMaker PlayerData::_photoMaker = nullptr;

namespace {
// A three-way comparison that needs only operator<. Callers swap the arguments to get descending
// order.
template <class T>
int Ascending(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

std::string TrimSpaces(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// In UTF-8 the bytes after the first of a multi-byte character have the form 10xxxxxx, so counting
// the other bytes counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length in bytes of the first count characters of UTF-8 text.
std::size_t BytesOfCharacters(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  // Stops at the lead byte of the character after the last wanted one, so a cut there never splits
  // a character. A two-byte letter followed by "b" gives 2 for count 1; a text with fewer
  // characters gives its full size.
  for (std::size_t seen = 0; i < text.size(); ++i)
    if (!IsContinuationByte(text[i]) && seen++ == count) break;
  return i;
}

std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Two spaces in a row yield an empty piece, and an empty text yields one empty piece, so the
// result is never empty.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    std::size_t space = text.find(' ', from);
    pieces.push_back(text.substr(from, space == std::string::npos ? std::string::npos : space - from));
    if (space == std::string::npos) return pieces;
    from = space + 1;
  }
}

// Shortens the first word to its initial: "Aa Bb Cc" becomes "A. Bb Cc". A single word stays as it
// is, and whatever results is cut to 16 characters.
std::string BuildShortName(const std::string& shown) {
  std::vector<std::string> pieces = SplitAtSpaces(TrimSpaces(shown));
  std::string name = shown;
  if (pieces.size() >= 2) {
    name = pieces[0].substr(0, BytesOfCharacters(pieces[0], 1)) + ". ";
    // Each word brings a trailing space; the trim below removes the last one.
    for (std::size_t i = 1; i < pieces.size(); ++i) name += pieces[i] + " ";
    name = TrimSpaces(name);
  }
  if (CharacterCount(name) > 16) name.resize(BytesOfCharacters(name, 16));
  return name;
}

// The number of players of a position that the squad cut drops.
int DropCount(FieldPos pos, int count) {
  if (pos == FieldPos::None) return 0;
  if (PlayerPos::IsCentral(pos)) {
    if (count > 6) return 3;
    if (count == 6) return 2;
    if (count == 5) return 1;
    return count == 4 && (pos == FieldPos::DM || pos == FieldPos::AM) ? 1 : 0;
  }
  if (count > 4) return 3;
  if (count == 4) return 2;
  return count == 3 ? 1 : 0;
}

std::int32_t StatsCount(const PlayerStats& s, StatsType type) {
  switch (type) {
    case StatsType::Goal: return s.goals;
    case StatsType::Assist: return s.assists;
    case StatsType::Saves: return s.saves;
    case StatsType::YellowCard: return s.ycards;
    case StatsType::RedCard: return s.rcards;
  }
  return 0;
}

constexpr platform::Color kGoalkeeperShirt{0, 1, 0, 1};

// Null when the child is missing, so callers test the result before using it.
template <class T>
T* FindPart(const platform::Transform& parent, const std::string& path) {
  platform::Transform* child = parent.Find(path);
  return child ? child->object().GetComponent<T>() : nullptr;
}

void SortBy(List<Ref<PlayerData>>& players, int (PlayerData::*compare)(const PlayerData&) const) {
  // The stable sort keeps players that compare equal in their earlier order, which makes the squad
  // cut repeatable for the same list.
  std::stable_sort(players.begin(), players.end(),
                   [compare](const Ref<PlayerData>& a, const Ref<PlayerData>& b) { return ((*a).*compare)(*b) < 0; });
}
}  // namespace

void PlayerData::Initialize() {
  Ref<PlayerDataList> list = ResourcesManager::LoadData<PlayerDataList>("Data/players");
  _players = list ? list->players : List<Ref<PlayerData>>();
  // GetPlayers dereferences the entries without a test, so null ones must go here.
  std::erase(_players, nullptr);
  for (const Ref<PlayerData>& player : _players) player->MakeAccessoriesValid();
}

void PlayerData::Describe(RecordSchema<PlayerData>& schema) {
  schema.Name("PlayerData");
  schema.Field("ct_id", &PlayerData::ct_id);
  schema.Field("nt_id", &PlayerData::nt_id);
  schema.Field("birth", &PlayerData::birth);
  schema.Field("height", &PlayerData::height);
  schema.Field("price", &PlayerData::price);
  schema.Field("ovr", &PlayerData::ovr);
  schema.Field("head", &PlayerData::head);
  schema.Field("skin", &PlayerData::skin);
  schema.Field("hair", &PlayerData::hair);
  schema.Field("num1", &PlayerData::num1);
  schema.Field("num2", &PlayerData::num2);
  schema.Field("foot", &PlayerData::foot);
  schema.Field("mainPos", &PlayerData::mainPos);
  schema.Field("fieldPos", &PlayerData::fieldPos);
  schema.Field("teamId", &PlayerData::teamId);
  schema.Field("squadNum", &PlayerData::squadNum);
  schema.Field("captain", &PlayerData::captain);
  schema.Field("injured", &PlayerData::injured);
  schema.Field("injuryType", &PlayerData::injuryType);
  schema.Field("recoveryTime", &PlayerData::recoveryTime);
  schema.Field("attributes", &PlayerData::attributes);
  schema.Field("stats", &PlayerData::stats);
  schema.Field("accessories", &PlayerData::accessories);
  DescribeBase(schema);
}

List<Ref<PlayerData>> PlayerData::GetPlayers(const TeamData& team) {
  List<Ref<PlayerData>> players;
  // A team with a ref_id takes its players from the team referred to. With id 900 and ref_id 12 it
  // gets the players of 12, but their copies carry teamId 900.
  std::int32_t wanted = team.ref_id > 0 ? team.ref_id : team.id;
  bool isClub = team.type == TeamType::Club;
  // Any other team type has no players here and gets an empty list.
  if (!isClub && team.type != TeamType::National) return players;
  for (const Ref<PlayerData>& shipped : _players) {
    if ((isClub ? shipped->ct_id : shipped->nt_id) != wanted) continue;
    Ref<PlayerData> copy = shipped->Clone();
    copy->teamId = team.id;
    // A player has two shirt numbers, num1 for his club and num2 for his national team.
    copy->squadNum = isClub ? shipped->num1 : shipped->num2;
    players.push_back(copy);
  }
  return players;
}

// Cuts a team's players towards squadSize. Goalkeepers are held to gkLimit even when the squad is
// small enough. Each other position is visited once and drops at most DropCount players, so the
// result can stay above squadSize.
List<Ref<PlayerData>> PlayerData::GetPlayers(const TeamData& team, int squadSize, int gkLimit) {
  List<Ref<PlayerData>> players = GetPlayers(team);
  // The removals below take the first player found at a position, so this order makes them drop
  // the cheapest.
  SortBy(players, &PlayerData::CompareToPosAndLowPrice);
  ApplyPosLimit(players, FieldPos::GK, gkLimit);
  if (static_cast<int>(players.size()) > squadSize) {
    // Following the enum's order, defenders are cut before midfielders and forwards, and the loop
    // ends as soon as the size fits.
    for (int p = static_cast<int>(FieldPos::None); p <= static_cast<int>(FieldPos::CF); ++p) {
      auto pos = static_cast<FieldPos>(p);
      if (pos == FieldPos::GK) continue;
      int count = static_cast<int>(std::count_if(players.begin(), players.end(),
                                                 [pos](const Ref<PlayerData>& x) { return x->fieldPos == pos; }));
      RemovePlayers(players, squadSize, pos, DropCount(pos, count));
      if (static_cast<int>(players.size()) <= squadSize) break;
    }
  }
  // The cut needed low prices first; the caller gets each position with its dearest player first.
  SortBy(players, &PlayerData::CompareToPosAndPrice);
  return players;
}

// Removes from the front until at most limit players hold the position, so the order of the list
// decides who stays.
void PlayerData::ApplyPosLimit(List<Ref<PlayerData>>& players, FieldPos pos, int limit) {
  auto atPos = [pos](const Ref<PlayerData>& x) { return x && x->fieldPos == pos; };
  while (std::count_if(players.begin(), players.end(), atPos) > limit)
    players.erase(std::find_if(players.begin(), players.end(), atPos));
}

// Ends early when the list is down to limit or nobody is left at the position. With 27 players, a
// limit of 25 and removeCount 3, only two go.
void PlayerData::RemovePlayers(List<Ref<PlayerData>>& players, int limit, FieldPos pos, int removeCount) {
  for (int i = 0; i < removeCount && static_cast<int>(players.size()) > limit; ++i) {
    auto found = std::find_if(players.begin(), players.end(), [pos](const Ref<PlayerData>& x) { return x && x->fieldPos == pos; });
    if (found == players.end()) return;
    players.erase(found);
  }
}

Ref<PlayerData> PlayerData::Clone() const {
  // The member-wise copy shares the objects behind its Refs with the original. The lines below
  // replace the attributes, stats and accessories, so that a squad member doesn't write into the
  // shipped player.
  auto copy = std::make_shared<PlayerData>(*this);
  copy->attributes = std::make_shared<PlayerAttributes>();
  copy->stats = {};
  // SetAccessories also clears the copied boots, which would otherwise still be the original's.
  copy->SetAccessories(PlayerAccessory::CreateDefaults(isGoalkeeper()));
  return copy;
}

int PlayerData::CompareTo(const PlayerData& other) const { return Ascending(fieldPos, other.fieldPos); }

// The swapped price arguments put the dearer player first within a position.
int PlayerData::CompareToPosAndPrice(const PlayerData& other) const {
  int byPos = CompareTo(other);
  return byPos != 0 ? byPos : Ascending(other.price, price);
}

int PlayerData::CompareToPosAndLowPrice(const PlayerData& other) const {
  int byPos = CompareTo(other);
  return byPos != 0 ? byPos : Ascending(price, other.price);
}

int PlayerData::CompareToPosAndOvr(const PlayerData& other) const {
  int byPos = CompareTo(other);
  return byPos != 0 ? byPos : Ascending(other.ovr, ovr);
}

int PlayerData::CompareToOvr(const PlayerData& other) const { return Ascending(other.ovr, ovr); }

int PlayerData::CompareToPrice(const PlayerData& other) const { return Ascending(other.price, price); }

// Ranks by the count of one statistic in one competition, highest first. On a tie the player with
// fewer appearances leads: 5 goals in 3 games come before 5 in 4.
int PlayerData::CompareToStats(const PlayerData& other, const OrgData& org, StatsType type) const {
  Ref<PlayerStats> mine = GetStats(org), theirs = other.GetStats(org);
  // False sorts before true, so players with an entry come before those without, and two without
  // tie.
  if (!mine || !theirs) return Ascending(!mine, !theirs);
  if (type < StatsType::Goal || type > StatsType::RedCard) return 0;
  int byCount = Ascending(StatsCount(*theirs, type), StatsCount(*mine, type));
  return byCount != 0 ? byCount : Ascending(mine->apps, theirs->apps);
}

Ref<PlayerStats> PlayerData::GetStats(const OrgData& org) const {
  for (const Ref<PlayerStats>& s : stats)
    if (s && s->orgId == org.id) return s;
  return nullptr;
}

// Puts a fresh entry in the old one's place instead of clearing it, so a Ref taken earlier still
// shows the old numbers. A player without an entry for the competition gets none.
void PlayerData::ResetStats(const OrgData& org) {
  for (Ref<PlayerStats>& s : stats)
    if (s && s->orgId == org.id) {
      s = std::make_shared<PlayerStats>(org);
      return;
    }
}

std::int32_t PlayerData::GetTotalApps() const {
  std::int32_t total = 0;
  for (const Ref<PlayerStats>& s : stats)
    if (s) total += s->apps;
  return total;
}

// Without a competition only an injury counts. With one, a missing entry means that he isn't
// suspended there.
bool PlayerData::IsMatchFit(const Ref<OrgData>& org) const {
  if (injured) return false;
  if (!org) return true;
  Ref<PlayerStats> entry = GetStats(*org);
  return !entry || !entry->suspended;
}

void PlayerData::ResetInjuryStatus() {
  injured = false;
  injuryType = 0;
  recoveryTime = 0;
}

const std::string& PlayerData::shortName() {
  // An empty string marks a short name that hasn't been built yet.
  if (_shortName.empty()) _shortName = BuildShortName(name());
  return _shortName;
}

std::string PlayerData::shortNameC() { return captain ? shortName() + "  (C)" : shortName(); }

std::int32_t PlayerData::age() {
  // Only years are subtracted, so a player born in 2000 counts as 20 through the whole of 2020.
  // Zero or less means not yet worked out.
  if (_age <= 0) _age = platform::DateTime::Now().year() - birth;
  return _age;
}

std::string PlayerData::mainPosName() const { return PlayerPos::ToName(mainPos); }

std::string PlayerData::fieldPosName() const { return PlayerPos::ToName(fieldPos); }

bool PlayerData::isCentral() const { return PlayerPos::IsCentral(fieldPos); }

bool PlayerData::isWinger() const { return PlayerPos::IsWinger(fieldPos); }

bool PlayerData::isLeftWinger() const { return PlayerPos::IsLeftWinger(fieldPos); }

bool PlayerData::isRightWinger() const { return PlayerPos::IsRightWinger(fieldPos); }

// Returns the first match, or null. Boots have to be asked for with kit 0, where MakeValid puts
// them.
Ref<PlayerAccessory> PlayerData::GetItem(AccessoryType type, std::int32_t kitId) const {
  for (const Ref<PlayerAccessory>& item : accessories)
    if (item && item->type == type && item->kitId == kitId) return item;
  return nullptr;
}

// item is set even when the result is false because the item is inactive; it is null only when
// there is none.
bool PlayerData::GetItem(AccessoryType type, std::int32_t kitId, bool onlyActive, Ref<PlayerAccessory>& item) const {
  item = GetItem(type, kitId);
  return item && (!onlyActive || item->active);
}

bool PlayerData::IsItemActive(AccessoryType type, std::int32_t kitId) const {
  Ref<PlayerAccessory> item = GetItem(type, kitId);
  return item && item->active;
}

bool PlayerData::IsItemActive(AccessoryType type, std::int32_t kitId, std::int32_t kind) const {
  Ref<PlayerAccessory> item = GetItem(type, kitId);
  return item && item->active && item->kind == kind;
}

platform::Color PlayerData::GetItemColor(AccessoryType type, std::int32_t kitId) const {
  Ref<PlayerAccessory> item = GetItem(type, kitId);
  return item ? item->GetColor() : platform::Color::White();
}

const Ref<PlayerAccessory>& PlayerData::boots() {
  // A failed search leaves _boots null, so the next call searches again.
  if (!_boots) _boots = GetItem(AccessoryType::Boots, 0);
  return _boots;
}

// Without a maker the result is an empty Photo that isn't kept, so a later call can still succeed
// once one is set.
Photo PlayerData::photo() {
  if (_photo) return *_photo;
  if (!_photoMaker) {
    platform::Log::Warning("portrait of player " + std::to_string(id) + ": nothing makes portraits");
    return {};
  }
  _photo = _photoMaker(*this);
  return *_photo;
}

void PlayerData::ApplyPhoto(platform::Image* img, platform::Color bodyColor) {
  // The row overload passes on whatever it finds, which may be null.
  if (!img) return;
  Photo parts = photo();
  img->sprite = parts.head;
  if (auto* hair = FindPart<platform::Image>(img->transform(), "hair")) {
    // An empty sprite leaves the child's own, so that a missing image never shows as a plain block.
    if (parts.hair) hair->sprite = parts.hair;
    hair->color = parts.hairColor;
  }
  if (auto* body = FindPart<platform::Graphic>(img->transform(), "body")) body->color = bodyColor;
}

void PlayerData::ApplyPhoto(const platform::Component& row, platform::Color bodyColor) {
  ApplyPhoto(FindPart<platform::Image>(row.transform(), "photo"), bodyColor);
}

void PlayerData::ApplyPhoto(const platform::Component& row) {
  ApplyPhoto(row, isGoalkeeper() ? kGoalkeeperShirt : platform::Color::White());
}

void PlayerData::SetAccessories(List<Ref<PlayerAccessory>> items) {
  accessories = std::move(items);
  // The kept boots belong to the replaced list and must be looked up anew.
  _boots = nullptr;
}

// Returns how many items were dropped or altered, each counted once.
int PlayerData::MakeAccessoriesValid() {
  int changed = 0;
  for (auto it = accessories.begin(); it != accessories.end();) {
    if (!*it) {
      // erase gives the iterator to the next item, so the loop must not advance as well.
      it = accessories.erase(it);
      ++changed;
      continue;
    }
    // MakeValid changes the item in place, so a copy is needed to see whether kitId or kind moved.
    PlayerAccessory before = **it;
    if (!(*it)->MakeValid()) {
      it = accessories.erase(it);
      ++changed;
      continue;
    }
    if (before.kitId != (*it)->kitId || before.kind != (*it)->kind) ++changed;
    ++it;
  }
  if (changed > 0) {
    // The kept boots may be an item that was just dropped.
    _boots = nullptr;
    platform::Log::Warning("player " + std::to_string(id) + ": " + std::to_string(changed) +
                           " accessories out of range were corrected or dropped");
  }
  return changed;
}
