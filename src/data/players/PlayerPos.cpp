/*
 * Answers questions about positions from constant tables indexed by the enumeration's number and
 * from fixed sets of positions. Names, main positions and colours pass a bounds check before a
 * table is read, so a number outside the enumeration falls back to an empty text, None or the
 * first colour. The sets overlap: AM is central, an attacker and in the attacker group. Nothing
 * here keeps state, so the calls may come in any order.
 */
#include "data/players/PlayerPos.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "data/players/PlayerData.h"

namespace {
// The order must follow the numbers of FieldPos, because ToName uses the value as the index. A new
// position needs an entry here and at the same place in kFieldMain.
constexpr std::array<const char*, 13> kFieldNames = {
    "",          "Goalkeeper",        "Centre Back",      "Left Back",   "Right Back",  "Defensive Midfielder",
    "Centre Midfielder", "Left Midfielder", "Right Midfielder", "Attacking Midfielder", "Left Winger", "Right Winger",
    "Center Forward",
};
constexpr std::array<MainPos, 13> kFieldMain = {
    MainPos::None, MainPos::GK, MainPos::DF, MainPos::DF, MainPos::DF, MainPos::MF, MainPos::MF,
    MainPos::MF,   MainPos::MF, MainPos::MF, MainPos::FW, MainPos::FW, MainPos::FW,
};
constexpr std::array<const char*, 5> kMainNames = {"", "Goalkeeper", "Defender", "Midfielder", "Forward"};
constexpr std::array<const char*, 5> kMainShortNames = {"", "GK", "DEF", "MID", "FWD"};
constexpr std::array<const char*, 5> kMainColors = {"000000", "3FC473", "C4A442", "E84717", "17A6E8"};

template <class E, std::size_t N>
bool InTable(E value, const std::array<const char*, N>&) {
  // The unsigned cast turns a negative number into a huge index, so the one comparison rejects
  // both ends: for the field names -1 fails just as 13 does.
  auto index = static_cast<std::size_t>(value);
  return index < N;
}

bool OneOf(FieldPos pos, std::initializer_list<FieldPos> set) {
  return std::find(set.begin(), set.end(), pos) != set.end();
}
}  // namespace

std::string PlayerPos::ToName(MainPos pos) { return InTable(pos, kMainNames) ? kMainNames[std::size_t(pos)] : ""; }

std::string PlayerPos::ToName(FieldPos pos) { return InTable(pos, kFieldNames) ? kFieldNames[std::size_t(pos)] : ""; }

std::string PlayerPos::ToShortName(MainPos pos) {
  return InTable(pos, kMainShortNames) ? kMainShortNames[std::size_t(pos)] : "";
}

MainPos PlayerPos::GetMainPos(FieldPos pos) {
  auto index = static_cast<std::size_t>(pos);
  return index < kFieldMain.size() ? kFieldMain[index] : MainPos::None;
}

platform::Color PlayerPos::GetColor(MainPos pos) {
  // A main position outside the table takes the colour of entry 0, the same as MainPos::None.
  ColorX c{std::string(InTable(pos, kMainColors) ? kMainColors[std::size_t(pos)] : kMainColors[0])};
  return {c.r, c.g, c.b, c.a};
}

bool PlayerPos::IsCentral(FieldPos pos) {
  return OneOf(pos, {FieldPos::GK, FieldPos::CB, FieldPos::DM, FieldPos::CM, FieldPos::AM, FieldPos::CF});
}

bool PlayerPos::IsWinger(FieldPos pos) {
  return OneOf(pos, {FieldPos::LB, FieldPos::RB, FieldPos::LM, FieldPos::RM, FieldPos::LW, FieldPos::RW});
}

bool PlayerPos::IsLeftWinger(FieldPos pos) { return OneOf(pos, {FieldPos::LB, FieldPos::LM, FieldPos::LW}); }

bool PlayerPos::IsRightWinger(FieldPos pos) { return OneOf(pos, {FieldPos::RB, FieldPos::RM, FieldPos::RW}); }

bool PlayerPos::IsAttacker(FieldPos pos) { return OneOf(pos, {FieldPos::AM, FieldPos::LW, FieldPos::RW, FieldPos::CF}); }

bool PlayerPos::InDefenderGroup(FieldPos pos) { return OneOf(pos, {FieldPos::GK, FieldPos::CB, FieldPos::DM}); }

bool PlayerPos::InAttackerGroup(FieldPos pos) { return OneOf(pos, {FieldPos::AM, FieldPos::CF}); }

PosGroup PlayerPos::GetGroup(FieldPos pos) {
  // The groups are narrower than IsAttacker and the main positions: LW counts as an attacker there
  // but gets None here, as do CM and the full backs.
  if (InDefenderGroup(pos)) return PosGroup::Defender;
  return InAttackerGroup(pos) ? PosGroup::Attacker : PosGroup::None;
}

FieldPos PlayerPos::StrToFieldPos(const std::string& str) {
  std::string upper = str;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes outside ASCII can be where char is signed.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // CF has to stay the highest number, or positions added after it would not be found.
  for (int i = 1; i <= static_cast<int>(FieldPos::CF); ++i)
    if (upper == ToString(static_cast<FieldPos>(i))) return static_cast<FieldPos>(i);
  return FieldPos::None;
}

int PlayerPos::GetCount(const List<Ref<PlayerData>>& players, std::span<const FieldPos> positions) {
  return static_cast<int>(std::count_if(players.begin(), players.end(), [&](const Ref<PlayerData>& p) {
    // Null entries are skipped, and a player counts once even if positions lists his position
    // twice.
    return p && std::find(positions.begin(), positions.end(), p->fieldPos) != positions.end();
  }));
}

int PlayerPos::GetCount(const List<Ref<PlayerData>>& players, std::span<const MainPos> positions) {
  return static_cast<int>(std::count_if(players.begin(), players.end(), [&](const Ref<PlayerData>& p) {
    return p && std::find(positions.begin(), positions.end(), p->mainPos) != positions.end();
  }));
}
