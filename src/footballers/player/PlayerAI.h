#pragma once
#include <memory>
#include <vector>

#include "footballers/player/KickData.h"
#include "footballers/player/PassType.h"
#include "foundation/geometry/Area.h"
#include "match/field/GoalDirections.h"
#include "platform/Component.h"
#include "platform/Math.h"

class AreaData;
class Ball;
class Goal;
class Pitch;
class Player;
class PositionManager;
class Team;

// The footballer's calculations for the ball: which way the computer's dribbler goes, which
// pass is on, where a shot is aimed and how it misses, and the speed and elevation of every
// kick. Each kick request it answers is made fresh; null means the option is not there and the
// caller tries its next one. It keeps nothing between calls: every answer reads the live
// positions and the game's one random generator. The pass side is PlayerAIPasses.cpp, the shot
// side PlayerAIShots.cpp.
class PlayerAI : public platform::Component {
 public:
  using Kick = std::shared_ptr<KickData>;

  Player* player() const { return _player; }
  // Looked up on each use.
  Ball* ball() const;
  Pitch* pitch() const;
  Team* team() const;
  Team* rivalTeam() const;
  Goal* goal() const;
  Goal* rivalGoal() const;
  Player* rivalGoalkeeper() const;
  PositionManager* pm() const;
  AreaData* area() const;
  // A copy of the own goal's directions: forward is the side's attacking direction.
  GoalDirections directions() const;

  // ---- dribbling ----
  // The direction to dribble in: the target direction when it is free, else the last one, a
  // free turn sideways, a turn back, and in the end the target or the attacking direction.
  // targetArea, scanLength and scanWidth tell the caller what was scanned, for its drawing.
  platform::Vector3 GetDribblingDirection(platform::Vector3 targetDirection, platform::Vector3 lastDirection,
                                          int maxFrontAngle, Area& targetArea, float& scanLength, float& scanWidth);
  // The scan corridor's length and width by his band of the pitch, shorter for an amateur side.
  void GetAreaSize(float& length, float& width, bool isFwd) const;
  // The percentage chance of trying sideways turns: higher up the pitch.
  int GetFrontRate() const;
  bool DirectionIsAvailable(platform::Vector3 direction, float length, float width) const;
  // Inside dribbling2 with fewer than 3 rivals (the keeper not counted) in the widening run ahead.
  bool FwdMovingIsAvailable() const;
  Area CreateArea(platform::Vector3 direction, float length, float width) const;
  // A rival neither falling nor stumbling inside area.
  bool ScanRival(const Area& area) const;
  // 0, 1, -1, 2, -2, ... n, -n for n = maxAngle / unitAngle rounded half to even; just 0 for a
  // step that is not positive.
  static std::vector<int> GetAngles(float maxAngle, float unitAngle);

  // ---- passes chosen by the computer ----
  Kick GetPassData(platform::Vector3 scanDirection, float scanAngle, float minDistance, float maxDistance,
                   bool exemptLastOwner);
  Kick GetAttackPasData(platform::Vector3 scanDirection, float scanAngle, float minDistance, float maxDistance);
  Kick GetGoalPassData(int level);
  Kick GetEscapePassData();
  Kick GetCrossAPassData();
  Kick GetCrossBPassData();
  Kick GetLongPassData(int probability);
  Kick GetFreekickPassData();
  // A through pass when the receiver is in thrPass, else to his feet; a lob when both ground
  // passes are blocked and he is more than 15 m away.
  Kick GetPlayerPassData(Player* p, PassType type, int level);
  std::vector<Player*> GetPassPlayers(platform::Vector3 scanDirection, float scanAngle, float minDistance,
                                      float maxDistance, float backDistance, float frontDistance,
                                      const Player* exempt) const;
  // Half the time judged 0.6 m further back, so a receiver level with the line may count as on.
  bool IsOffside(const Player& p) const;

  // ---- passes asked for by the user ----
  // A pass to the team-mate nearest the aimed point, or a ball into space there.
  Kick GetUserPassData(bool isLob, float shotStrength, platform::Vector3 shotDirection, float scanAngle,
                       float scanRadius, float minDistance, float maxDistance);
  Kick GetUserCrossPassData(bool isLob);
  // His position + shotDirection × clamp(strength × max, min, max).
  platform::Vector3 GetShotPoint(platform::Vector3 shotDirection, float shotStrength, float minShotDistance,
                                 float maxShotDistance) const;
  bool IsShotPointValid(platform::Vector3 viewDirection, platform::Vector3 shotPoint, float angleLimit) const;

  // ---- shots ----
  // The rival goal's aim points, the one farthest from the keeper's side first.
  std::vector<platform::Vector3> GetGoalTargets() const;
  platform::Vector3 GetBestGoalTarget() const;
  Kick GetGoalShotData(platform::Vector3 shotDirection, float viewAngle);
  Kick GetGoalShotOrPassData(int shotForceProbability, int level);
  Kick GetFarGoalShotData1(int probability);
  Kick GetFarGoalShotData2();
  Kick GetFwdShotData(platform::Vector3 direction, float distance, float radius);
  Kick GetGkPassOrShotData(int shortPassProbability);
  Kick GetPenaltyShotData();
  Kick GetFreekickShotData();
  // The aim point nearest where the user's aim crosses the goal line; the zero vector for an aim
  // more than 120 degrees off the attacking direction.
  platform::Vector3 GetUserGoalTarget(platform::Vector3 shotDirection) const;
  Kick GetUserGoalShotData(platform::Vector3 shotDirection);

  // Adjustments of a request just made.
  void MakeTrickGoalShot(KickData& data) const;
  // The aiming error of a shot in play: wider with distance, a poor finisher, an awkward body
  // angle, a narrow angle and a close rival.
  void AddGoalShotDeflection(KickData& data) const;
  void AddShootoutDeflection(KickData& data) const;

  // ---- kick speeds (m/s) and elevations (degrees) ----
  static void GetNormalShotParams(const KickData& data, bool isShort, float& speed, float& angle);
  void GetGoalShotParams(const KickData& data, float& speed, float& angle) const;
  void GetPenaltyShotParams(float& speed, float& angle) const;
  void GetFreekickShotParams(const KickData& data, float& speed, float& angle) const;
  // minValue + clamp((maxValue − minValue) × strength × multiplier, 0, maxValue − minValue).
  static float StrengthToValue(float strength, float multiplier, float minValue, float maxValue);
  // 0, 1 or 2, weighted by a falling, a humped and a rising band over [0, maxDistance].
  static int SelectRandomABC(float distance, float maxDistance, int aMin, int aMax, int bMin, int bMax, int cMin,
                             int cMax);

  void OnCreate() override;

 private:
  // The finishing that scales his aiming error: reduced when injured, never below 1.
  int GetFinishing() const;
  // Moves the aim outwards by up to e and writes the diagnostic line.
  void DeflectShot(KickData& data, float e, int band, int finishing) const;
  // A ground or lobbed goal shot at target.
  Kick GoalShot(platform::Vector3 target, bool isLob);
  bool RivalIn(const Area& area) const;
  void ShowGizmos(std::vector<Area> areas) const;

  Player* _player = nullptr;
};
