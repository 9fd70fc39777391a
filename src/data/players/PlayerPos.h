#pragma once
#include <initializer_list>
#include <span>
#include <string>

#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "data/players/PosGroup.h"
#include "foundation/Ref.h"
#include "platform/Math.h"

class PlayerData;

// Names, groups, colours and tests of the two position enumerations. Numbers outside the
// enumerations have no name, no main position and are in no group.
class PlayerPos {
 public:
  static std::string ToName(MainPos pos);
  static std::string ToName(FieldPos pos);
  static std::string ToShortName(MainPos pos);
  static MainPos GetMainPos(FieldPos pos);
  static platform::Color GetColor(MainPos pos);
  static platform::Color GetColor(MainPos pos, float a) { return GetColor(pos).WithAlpha(a); }

  static bool IsGoalkeeper(MainPos pos) { return pos == MainPos::GK; }
  static bool IsGoalkeeper(FieldPos pos) { return pos == FieldPos::GK; }
  static bool IsDefender(MainPos pos) { return pos == MainPos::DF; }
  static bool IsMidfielder(MainPos pos) { return pos == MainPos::MF; }
  static bool IsForward(MainPos pos) { return pos == MainPos::FW; }

  static bool IsCentreBack(FieldPos pos) { return pos == FieldPos::CB; }
  static bool IsDefMidfielder(FieldPos pos) { return pos == FieldPos::DM; }
  static bool IsAttMidfielder(FieldPos pos) { return pos == FieldPos::AM; }
  static bool IsCentral(FieldPos pos);
  static bool IsWinger(FieldPos pos);
  static bool IsLeftWinger(FieldPos pos);
  static bool IsRightWinger(FieldPos pos);
  static bool IsAttacker(FieldPos pos);
  static bool InDefenderGroup(FieldPos pos);
  static bool InAttackerGroup(FieldPos pos);
  static PosGroup GetGroup(FieldPos pos);

  // The position named by the text in any case ("lw" gives LW); None when nothing matches.
  static FieldPos StrToFieldPos(const std::string& str);

  // The number of players whose field position (or main position) is one of positions.
  static int GetCount(const List<Ref<PlayerData>>& players, std::span<const FieldPos> positions);
  static int GetCount(const List<Ref<PlayerData>>& players, std::span<const MainPos> positions);
  static int GetCount(const List<Ref<PlayerData>>& players, std::initializer_list<FieldPos> positions) {
    return GetCount(players, std::span<const FieldPos>(positions.begin(), positions.size()));
  }
  static int GetCount(const List<Ref<PlayerData>>& players, std::initializer_list<MainPos> positions) {
    return GetCount(players, std::span<const MainPos>(positions.begin(), positions.size()));
  }
};
