#pragma once
#include <vector>

#include "app/AppType.h"
#include "data/Side.h"
#include "data/players/FieldPos.h"
#include "match/GameAction.h"
#include "match/team/BallPointData.h"
#include "match/team/PlayerPointData.h"
#include "match/team/PointColor.h"
#include "platform/Component.h"

// The set-piece spots of the match. The scene holds one manager per edition, each with a
// PointGroup of markers per kind of restart, laid out once for one standard situation. As the
// scene starts, before any restart is made, the manager of the running edition turns its markers into the two static
// lists of records and removes them; the other edition's manager removes itself.
//
// Queries take the asking team's side (1 or 2), the restart's wing and its kind, and give the
// records turned about the pitch's centre and mirrored across its long axis to fit (ConvertData):
//   Centre, Penalty, FreekickCenter: laid out for the taker on side 1; turned when he is on 2.
//   Corner, FreekickWing: laid out for the taker on side 1 at the right wing; turned as above,
//     mirrored for the left wing.
//   Out (goal kick): laid out for an asker on side 1 at the left wing, taking it or not; turned
//     for an asker on side 2, mirrored for the right wing.
// The stored records never change.
class PointManager : public platform::Component {
 public:
  static std::vector<BallPointData> ballPoints;
  static std::vector<PlayerPointData> playerPoints;

  // The edition whose spots this manager holds.
  AppType appType = AppType::KVZ;
  // The laying-out view only: the group shown, which sides, the marker sizes and colours.
  GameAction action = GameAction::None;
  bool showAttack = true;
  bool showDefense = true;
  float ballSize = 0.3f;
  float playerSize = 0.5f;
  platform::Color ballColor{1, 1, 1, 1};
  platform::Color ballOwnerColor{1, 0.85f, 0, 1};
  platform::Color GoalkeeperColor{0.1f, 0.9f, 0.3f, 1};
  std::vector<PointColor> colors;

  // Before the match scene loads: both lists new and empty.
  static void Initialize();
  // Start-up state again: no points.
  static void Reset() {
    ballPoints.clear();
    playerPoints.clear();
  }

  // The first ball spot of the action (all zero when none), for the taking side.
  static BallPointData GetBallPoint(int side, Side wing, GameAction action);
  static bool HasBallPoint(GameAction action);
  // The taker's spot of the action (all zero when none).
  static PlayerPointData GetBallOwnerPoint(int side, Side wing, GameAction action);
  // The goalkeeper's spot of the side taking the restart or of the other one (all zero when none).
  static PlayerPointData GetGoalkeeperPoint(int side, Side wing, GameAction action, bool isAttacking);
  // Every other spot of that side, in authored order.
  static std::vector<PlayerPointData> GetPlayersPoint(int side, Side wing, GameAction action, bool isAttacking);
  // Turns and mirrors one record's position and field positions to fit the asker.
  static void ConvertData(int side, Side wing, GameAction action, bool isAttacking, platform::Vector3& position,
                          std::vector<FieldPos>& fields);

  // The laying-out view: whether a player's marker is drawn, and its colour.
  bool IsShown(const PlayerPointData& point) const;
  platform::Color GetColor(const PlayerPointData& point) const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  void CollectPoints();
};
