#pragma once
#include <memory>
#include <vector>

#include "data/TeamData.h"
#include "data/TeamMatchStats.h"
#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "footballers/player/EscapePoint.h"
#include "foundation/Ref.h"
#include "match/field/GoalDirections.h"
#include "match/team/AttackInfo.h"
#include "match/team/SortType.h"
#include "match/team/SubstitutionInfo.h"
#include "data/TeamInfo.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Area;
class AreaData;
class Ball;
class GameSystem;
class Goal;
class Pitch;
class Player;
class PositionManager;
class PolygonArea;

namespace platform {
class Material;
}

// One side of the match: its record and statistics, its footballers, the goal and zones it
// defends in the current half, the switches of its computer play and its current role holders.
// It drives its positioning and its footballers each frame, answers the questions others ask
// about its players, and scales values by difficulty for the computer side.
class Team : public platform::Component {
 public:
  static Team* homeTeam;
  static Team* awayTeam;
  static Team* userTeam;
  static Team* computerTeam;
  static std::vector<Team*> teams;
  // Start-up state again: no teams.
  static void Reset();

  int id = 0;
  Team* rivalTeam = nullptr;
  std::shared_ptr<platform::Material> logoMat;
  std::shared_ptr<platform::Material> jerseyMat;
  std::shared_ptr<platform::Material> gkJerseyMat;
  bool positioningActive = true;
  bool helperActive = true;
  bool escapeActive = true;
  bool pressActive = true;
  bool pressCloserActive = true;
  bool tackleActive = true;
  bool slidingActive = true;
  bool dribblingActive = true;
  bool shotingActive = true;
  bool goBallActive = true;
  bool gkAbondonActive = true;
  Ref<TeamData> data;
  Ref<TeamMatchStats> stats;
  // The team sheet of this match: who plays where, the kits worn and the positioning sliders.
  Ref<TeamInfo> info;
  PositionManager* pm = nullptr;
  std::vector<Player*> players;
  std::vector<Player*> allPlayers;
  std::vector<Player*> shooterPlayers;
  std::vector<Player*> shootingPlayers;
  std::vector<SubstitutionInfo> substitutions;
  Player* goalkeeper = nullptr;
  Player* press1Player = nullptr;
  Player* press2Player = nullptr;
  Player* stopperPlayer = nullptr;
  Player* ballPlayer = nullptr;
  Player* shooterPlayer = nullptr;
  std::vector<Player*> helperPlayers;
  std::vector<Player*> escapePlayers;
  std::vector<EscapePoint> escapePoints;
  int side = 0;
  Goal* goal = nullptr;
  AreaData* area = nullptr;
  Player* assistPlayer = nullptr;
  float lastSlidingTime = 0;
  std::vector<FieldPos> lpos;
  std::vector<FieldPos> rpos;
  std::vector<FieldPos> cpos;
  float helperPlayerSelectTime = 0;
  float escapePlayerSelectTime = 0;
  float pressPlayerSelectTime = 0;
  float stopperPlayerSelectTime = 0;
  float pressResetTime = 0;
  std::vector<Player*> exemptPressPlayers;

  // Sides and control.
  bool isHomeTeam() const { return _isHomeTeam; }
  bool isAwayTeam() const { return !_isHomeTeam; }
  bool isUserTeam() const { return _isUserTeam; }
  bool isComputerTeam() const { return !_isUserTeam; }
  bool isUserControl() const;
  bool isComputerControl() const;
  bool isAutoControl() const;
  bool touchControlActive() const;
  // Difficulty weakens only the computer side: the user's side is always pro.
  bool isPro() const;
  bool isSemiPro() const;
  bool isAmateur() const;
  // In play: the ball's owner is one of ours; at a stoppage: we take the restart.
  bool isAttacking() const;
  bool isDefending() const { return !isAttacking(); }
  bool isSoloPress() const { return press1Player && !press2Player; }
  bool isMultiPress() const { return press1Player && press2Player; }
  // The own goal's directions; zero without a goal.
  GoalDirections directions() const;
  Goal* rivalGoal() const { return rivalTeam ? rivalTeam->goal : nullptr; }
  AreaData* rivalArea() const { return rivalTeam ? rivalTeam->area : nullptr; }
  // First and second colour of the kit worn; white and black without a sheet or kit.
  platform::Color color1() const;
  platform::Color color2() const;
  Ball* ball() const;
  Pitch* pitch() const;
  GameSystem* system() const;

  // Before the match scene loads: a new empty list of teams.
  static void Initialize();

  // Match start, tactics, sides and attack-and-defend.
  void OnGameStarted();
  void OnTacticsChanged();
  void OnSideChanged();
  void OnAttackDefendStarted(bool isAttack);
  // Shootouts: the kickers' order (outfield players by finishing, the keeper last) and the next
  // kicker in it, round after round.
  void OnShootoutStarted();
  void SelectNextShooterPlayer();

  // Roster.
  void AddPlayer(Player& player);
  void ExitPlayer(Player& player);

  // proValue for a pro side, the mean for a semi-pro computer side, else amateurValue.
  float GetDifValue(float amateurValue, float proValue) const;
  // The mean rounds half to even.
  int GetDifValue(int amateurValue, int proValue) const;

  // Queries on the players on the pitch (players); the first in list order wins ties.
  int GetPlayerCount(FieldPos pos) const;
  int GetPlayerCount(FieldPos pos1, FieldPos pos2) const;
  int GetPlayerCount(FieldPos pos1, FieldPos pos2, FieldPos pos3) const;
  std::vector<Player*> GetPlayers(MainPos pos) const;
  std::vector<Player*> GetPlayers(MainPos pos1, MainPos pos2) const;
  int GetMyPlayerCount(const Area& area, const Player* exempt) const;
  int GetRivalPlayerCount(const Area& area, const Player* exempt) const;
  bool ScanMyPlayers(const Area& area, const Player* exempt1, const Player* exempt2) const;
  bool ScanMyPlayers(platform::Vector3 point, float radius, const Player* exempt1, const Player* exempt2) const;
  bool ScanRivalPlayers(const Area& area, const Player* exempt1, const Player* exempt2) const;
  bool ScanRivalPlayers(platform::Vector3 point, float radius, const Player* exempt1, const Player* exempt2) const;
  Player* GetNearMyPlayer(platform::Vector3 point, const std::vector<Player*>& exempts = {}) const;
  Player* GetNearMyPlayerByPos(platform::Vector3 point, const std::vector<Player*>& exempts,
                               const std::vector<FieldPos>& positions) const;
  Player* GetNearRivalPlayer(platform::Vector3 point) const;
  // Null when every player on the pitch is exempt.
  Player* GetRandomMyPlayer(const std::vector<Player*>& exempts) const;
  Player* FindBallPlayer(const Player* exempt) const;
  Player* GetBallPlayer() const;

  // Pressing: the one or two players who go at the rival on the ball. A computer side renews
  // them after a short wait (longer the weaker it is); the keeper never presses.
  void SelectPressPlayers();
  void DefinePressPlayers(std::vector<Player*> exempts);
  void FindPressPlayers(Player*& player1, Player*& player2, std::vector<Player*> exempts) const;
  // The one who reaches the attacker's way soonest: the least distance to his press point.
  Player* GetBestPressPlayer(platform::Vector3 attackPoint, platform::Vector3 attackDirection, float attackSpeed,
                             const std::vector<Player*>& exempts) const;
  // Where the attacker, running from attackPoint along attackDirection at attackSpeed, will be
  // when the player at his top speed can reach his way.
  static platform::Vector3 GetPressPoint(const Player& player, platform::Vector3 attackPoint,
                                         platform::Vector3 attackDirection, float attackSpeed);
  // The roles besides pressing. The ball player(s) of a free ball; the stopper between the ball
  // and the goal, renewed every half second; the helpers who offer themselves (at most limit);
  // the user's pressing rotation by the Select key; the presser at a restart the rival takes;
  // the rival's facing as his press direction.
  void SelectBallPlayers();
  void SelectStopperPlayer();
  void DefineStopperPlayer();
  // 65 % of the way from the own goal to the attack point, at least 6 m out.
  platform::Vector3 GetStopperPoint() const;
  void SelectHelperPlayers(int limit);
  void SelectNextPressPlayer(bool reset);
  void SelectNextPressPlayerSys();
  platform::Vector3 GetRivalPressDirection(const Player& rival) const;

  // Escape runs into the gaps of the rival back line while a team-mate dribbles towards goal.
  void SelectEscapePlayers();
  void DefineEscapePlayers();
  void CreateAndMatchEscapePoints();
  // One target per gap between the rival defenders and one per wing, nearest the ball first.
  std::vector<EscapePoint> CreateEscapePoints() const;
  // Matches each free target to the nearest allowed candidate whose own nearest free target it
  // is; matched candidates leave the list.
  void MatchEscapePoints(std::vector<EscapePoint>& points, std::vector<Player*>& candidates);
  static Player* GetNearPlayer(const EscapePoint& point, const std::vector<Player*>& candidates);
  // An empty target (id 0) when none is free for him.
  static EscapePoint GetNearPoint(const Player& player, const std::vector<EscapePoint>& points);

  std::vector<Player*> SortMyPlayers(SortType type, platform::Vector3 point, const std::vector<Player*>& exempts) const;
  // Stable: equal distances keep their order.
  static void SortPlayers(SortType type, platform::Vector3 point, std::vector<Player*>& list);
  // Over everyone who has played in this match.
  Player* FindPlayer(const PlayerData* data) const;
  bool IsPlayedPlayer(const PlayerData* data) const;
  bool IsSuspended(const PlayerData* data) const;

  // Substitutions.
  void AddSubstitution(const Ref<PlayerData>& oldPlayer, const Ref<PlayerData>& newPlayer);
  void UpdateSubstitution(const Ref<PlayerData>& oldPlayer, const Ref<PlayerData>& newPlayer);
  SubstitutionInfo* GetSubstitution(const PlayerData* player);
  bool IsSubstitutionPlayer(const PlayerData* player) const;
  bool IsExitingPlayer(const PlayerData* player) const;
  bool IsEnteringPlayer(const PlayerData* player) const;
  bool isSubstitutionFull() const;

  // Authored: "id", "rivalTeam", the behaviour switches by name, and the three materials as
  // material objects { "shader", "color", "texture" }.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterAnimation() override;
  void OnDestroy() override;

  // The per-frame steps, also run by OnFrame and OnAfterAnimation.
  void DoUpdate();
  void DoLateUpdate();

 private:
  float GetHelperReach(const Player& p, const AttackInfo& attack, bool stopped) const;
  template <class Pred>
  int CountPlayers(Pred pred) const;

  bool _isHomeTeam = false;
  bool _isUserTeam = false;
};
