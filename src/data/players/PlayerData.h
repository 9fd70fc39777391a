#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/DataObj.h"
#include "data/players/AccessoryType.h"
#include "data/players/FieldPos.h"
#include "data/players/Foot.h"
#include "data/players/MainPos.h"
#include "data/players/Photo.h"
#include "data/players/PlayerAccessory.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerStats.h"
#include "data/players/StatsType.h"
#include "foundation/Ref.h"
#include "platform/Math.h"

template <class T>
class RecordSchema;
class OrgData;
class TeamData;

namespace platform {
class Component;
class Image;
}  // namespace platform

// A footballer: the shipped database's entry, or a team's own copy of it.
class PlayerData : public DataObj {
 public:
  std::int32_t ct_id = 0;
  std::int32_t nt_id = 0;
  std::int32_t birth = 0;
  std::int32_t height = 0;
  std::int32_t price = 0;
  std::int32_t ovr = 0;
  std::int32_t head = 0;
  std::int32_t skin = 0;
  std::int32_t hair = 0;
  std::int32_t num1 = 0;
  std::int32_t num2 = 0;
  Foot foot{};
  MainPos mainPos{};
  FieldPos fieldPos{};
  std::int32_t teamId = 0;
  std::int32_t squadNum = 0;
  bool captain = false;
  bool injured = false;
  std::int32_t injuryType = 0;
  std::int32_t recoveryTime = 0;
  Ref<PlayerAttributes> attributes;
  List<Ref<PlayerStats>> stats;
  List<Ref<PlayerAccessory>> accessories;

  // Not saved: caches of the age, of the boots (the accessory of kit 0) and of the portrait.
  std::int32_t _age = 0;
  Ref<PlayerAccessory> _boots;
  std::optional<Photo> _photo;

  static void Describe(RecordSchema<PlayerData>& schema);

  // The shipped player list, loaded once at start-up.
  static List<Ref<PlayerData>> _players;
  static void Initialize();
  // Start-up state again: no players loaded, no photo maker.
  static void Reset() {
    _players = {};
    _photoMaker = nullptr;
  }

  // Squads. The shipped list itself (shared, not copies).
  static const List<Ref<PlayerData>>& GetPlayers() { return _players; }
  // New copies of the team's shipped players (those of the team its ref_id names, when set).
  static List<Ref<PlayerData>> GetPlayers(const TeamData& team);
  // The team's players cut to at most gkLimit goalkeepers, then towards squadSize by dropping
  // the cheapest of the most crowded positions; by position, then the most valuable first.
  static List<Ref<PlayerData>> GetPlayers(const TeamData& team, int squadSize, int gkLimit);
  // While more than limit players play pos, drops the first of them.
  static void ApplyPosLimit(List<Ref<PlayerData>>& players, FieldPos pos, int limit);
  // Up to removeCount times, while more than limit players remain, drops the first one at pos.
  static void RemovePlayers(List<Ref<PlayerData>>& players, int limit, FieldPos pos, int removeCount);
  // A copy with its own zeroed attributes, no statistics and new default accessories; it shares
  // nothing with the original.
  Ref<PlayerData> Clone() const;

  // Orders: -1 puts this player first.
  int CompareTo(const PlayerData& other) const;
  int CompareToPosAndPrice(const PlayerData& other) const;
  int CompareToPosAndLowPrice(const PlayerData& other) const;
  int CompareToPosAndOvr(const PlayerData& other) const;
  int CompareToOvr(const PlayerData& other) const;
  int CompareToPrice(const PlayerData& other) const;
  // The count of type in org descending, then appearances ascending. A player without an entry
  // for org comes after one with an entry.
  int CompareToStats(const PlayerData& other, const OrgData& org, StatsType type) const;

  // Statistics and fitness.
  Ref<PlayerStats> GetStats(const OrgData& org) const;
  void ResetStats(const OrgData& org);
  std::int32_t GetTotalApps() const;
  // Injured players are not; otherwise fit unless banned in org (no org, no entry: fit).
  bool IsMatchFit(const Ref<OrgData>& org) const;
  void ResetInjuryStatus();

  // Names: "B. Ardley" for Ben Ardley, at most 16 characters.
  const std::string& shortName() override;
  std::string shortNameC();
  void OnNameChanged() override { _shortName.clear(); }
  std::int32_t age();
  std::string mainPosName() const;
  std::string fieldPosName() const;
  bool isGoalkeeper() const { return mainPos == MainPos::GK; }
  bool isDefender() const { return mainPos == MainPos::DF; }
  bool isMidfielder() const { return mainPos == MainPos::MF; }
  bool isForward() const { return mainPos == MainPos::FW; }
  bool isDefensiveMidfielder() const { return fieldPos == FieldPos::DM; }
  bool isAttackingMidfielder() const { return fieldPos == FieldPos::AM; }
  bool isCentral() const;
  bool isWinger() const;
  bool isLeftWinger() const;
  bool isRightWinger() const;

  // Accessories: the first of that type for that kit.
  Ref<PlayerAccessory> GetItem(AccessoryType type, std::int32_t kitId) const;
  bool GetItem(AccessoryType type, std::int32_t kitId, bool onlyActive, Ref<PlayerAccessory>& item) const;
  bool IsItemActive(AccessoryType type, std::int32_t kitId) const;
  bool IsItemActive(AccessoryType type, std::int32_t kitId, std::int32_t kind) const;
  // The item's colour; opaque white when he has none.
  platform::Color GetItemColor(AccessoryType type, std::int32_t kitId) const;
  const Ref<PlayerAccessory>& boots();
  // The portrait parts of his looks, made on first use by the registered maker and kept.
  using PhotoMaker = Photo (*)(const PlayerData& data);
  // The player-model loader registers its own maker when it is created.
  static void SetPhotoMaker(PhotoMaker maker) { _photoMaker = maker; }
  Photo photo();
  // img shows his face, its child "hair" his hair in its colour and its child "body" the shirt
  // in bodyColor. The row forms draw into the row's child image "photo"; without a colour the
  // shirt is green for a goalkeeper, white otherwise.
  void ApplyPhoto(platform::Image* img, platform::Color bodyColor);
  void ApplyPhoto(const platform::Component& row, platform::Color bodyColor);
  void ApplyPhoto(const platform::Component& row);

  // Replaces the accessories, dropping the cached boots.
  void SetAccessories(List<Ref<PlayerAccessory>> items);
  // Brings accessories read from a file into range, dropping those that cannot be worn; the
  // number of items changed or dropped.
  int MakeAccessoriesValid();

 private:
  static PhotoMaker _photoMaker;
};
