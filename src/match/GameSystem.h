#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competitions/Points.h"
#include "data/CardType.h"
#include "data/GoalAction.h"
#include "data/players/FoulType.h"
#include "match/GameAction.h"
#include "match/GameEvent.h"
#include "match/GameState.h"
#include "match/Half.h"
#include "match/ShootoutStatus.h"
#include "match/Whistle.h"
#include "match/ball/BallState.h"
#include "match/team/PlayerPointData.h"
#include "data/Side.h"
#include "match/replay/PlaybackInfo.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Weak.h"

namespace platform {
class AudioClip;
class AudioSource;
class MeshRenderer;
}  // namespace platform
class Ball;
class GameSettings;
class Goal;
class MatchHud;
class Pitch;
class Player;
class Referee;
class Team;
class UITimer;

// The rules driver of the match: its start in each mode, the play/stop gate every footballer
// reads, the current stoppage, the clock with its halves, stoppage and extra time, the watch of
// the ball for goals and for leaving the pitch, the restarts, the scores, the whistle and the
// three pitch markers. Registers as Game::system.
//
// Its work is spread over files by concern: GameSystem.cpp (creation, the frame, the gate, the
// start, scores, whistle and settings), GameSystemClock.cpp (the clock, halves and the break
// between them), GameSystemRestarts.cpp (the ball watch and the stoppages), GameSystemGoals.cpp
// and GameSystemMarkers.cpp.
class GameSystem : public platform::Component {
 public:
  // A half's end waits for the ball to leave a dangerous zone at most this many game minutes past
  // its stoppage time.
  static constexpr float kMaxHalfEndDelay = 3;
  // Seconds of match time between the end of a half and the next kick-off.
  static constexpr float kBreakTime = 3.5f;
  // Seconds of match time from the final whistle of a mode other than a match to its end.
  static constexpr float kModeEndTime = 4.5f;

  Team* team1 = nullptr;
  Team* team2 = nullptr;
  // The HUD's two countdown bars; each takes its role at kick-off.
  platform::Weak<UITimer> timer1;
  platform::Weak<UITimer> timer2;
  platform::MeshRenderer* spotArea = nullptr;
  platform::MeshRenderer* shotTarget = nullptr;
  platform::MeshRenderer* wallLine = nullptr;
  // Indexed by Whistle; the None entry is empty.
  std::vector<std::shared_ptr<platform::AudioClip>> whistleSounds;
  bool timeActive = true;
  bool areasActive = true;
  bool goalActive = true;
  bool foulsActive = true;
  bool offsideActive = true;
  platform::AudioSource* audio = nullptr;
  std::shared_ptr<GameEvent> lastEvent;
  // Every official of the match; the officials add themselves.
  std::vector<Referee*> referees;
  Team* kickOffTeam = nullptr;
  Referee* referee = nullptr;
  bool refereeAction = false;
  Half half = Half::None;
  bool isActive = false;
  bool isPenalty = false;
  bool isPenalties = false;
  bool isSerialModeActive = false;
  bool isTimeStarted = false;
  bool isPositioning = false;
  bool offisdePlaybackActive = false;
  Team* attackingTeam = nullptr;
  Goal* activeGoal = nullptr;
  ShootoutStatus shootoutStatus = ShootoutStatus::None;
  float shootoutStartTime = 0;
  float shootoutEndTime = 0;
  float shootoutDuration = 0;
  bool isShootoutStarted = false;
  bool isShootoutCompleted = false;

  Ball* ball() const;
  Pitch* pitch() const;
  Team* defendingTeam() const;
  Player* shooterPlayer() const;
  Player* activeGk() const;
  bool isShootoutModeActive() const;
  bool isPenaltyModeActive() const { return isPenalty || isPenalties; }
  bool isShootoutContinues() const { return isShootoutStarted && !isShootoutCompleted; }
  bool isGameContinue() const { return _gameContinue; }
  bool isGameStop() const { return !_gameContinue; }
  float gameContinueTime() const { return _gameContinueTime; }
  bool isCentre() const;
  bool isExit() const;
  GoalAction lastGoalAction() const { return _lastGoalAction; }
  // The match has been played out: no half follows the last final whistle (the pause menu
  // decides it when the scene has one).
  bool isFullTime() const;
  // The ball's last position inside the pitch's ball area.
  platform::Vector3 activeBallPosition() const { return _activeBallPos; }

  // The play/stop gate.
  void ContinueGame();
  void StopGame();
  bool IsState(GameState state) const;
  bool IsAction(GameAction action) const { return isGameStop() && LastAction(action); }
  bool IsAction(GameAction a1, GameAction a2) const { return IsAction(a1) || IsAction(a2); }
  bool IsAction(GameAction a1, GameAction a2, GameAction a3) const { return IsAction(a1, a2) || IsAction(a3); }
  bool IsAction(GameAction a1, GameAction a2, GameAction a3, GameAction a4) const {
    return IsAction(a1, a2, a3) || IsAction(a4);
  }
  // The same, and for toleranceTime seconds after play resumed.
  bool IsAction(float toleranceTime, GameAction action) const;
  bool IsAction(float toleranceTime, GameAction a1, GameAction a2) const {
    return IsAction(toleranceTime, a1) || IsAction(toleranceTime, a2);
  }
  bool IsAction(float toleranceTime, GameAction a1, GameAction a2, GameAction a3) const {
    return IsAction(toleranceTime, a1, a2) || IsAction(toleranceTime, a3);
  }

  // Match start and halves. StartGame is ignored once active.
  void StartGame();
  void StartFirstHalf() { StartHalf(Half::First); }
  void StartSecondHalf() { StartHalf(Half::Second); }
  void StartFirstExtraHalf() { StartHalf(Half::FirstExtra); }
  void StartSecondExtraHalf() { StartHalf(Half::SecondExtra); }
  void StartHalf(Half value);
  void EndHalf(GameState state, GameAction action);
  void AfterEndHalf();

  // Clock: real seconds of play map onto 45 game minutes per half.
  void ResetTime(Half value);
  void DoTime();
  void CheckTimeEvents();
  void DefineExtraTime();
  // The ball is far from both goals as its current or last owner sees them.
  bool BallInPassiveArea() const;
  // "m:ss".
  std::string GetTime() const;
  // The whole minute, never below 1.
  int GetMinute() const;
  std::string GetMinuteStr() const { return std::to_string(GetMinute()) + "'"; }
  void SetMinutes(int minutes);
  // The shootout after a level extra time. Until its kicks are taken on the pitch the series
  // ends as it begins: the match is over, level.
  void StartPenalties();
  float minute() const { return _minute; }
  int extraTime() const { return _extraTime; }
  // Real seconds of one half.
  float halfTime() const { return _halfTime; }
  // The half's base minute: 45, 90, 105, 120 for halves 1 to 4, 0 otherwise.
  static int HalfEndMinute(Half value);

  // Statistics pop-ups and the HUD that shows them.
  void ShowPosStats();
  // Sums the footballers' counts into both sides' statistics.
  void UpdateStats();
  void AddHud(MatchHud& hud);
  void RemoveHud(MatchHud& hud);
  const std::vector<MatchHud*>& huds() const { return _huds; }
  // The user's side earned experience of this kind: its price goes to the match's experience
  // and the HUD redraws the counter.
  void AddXP(Points type);

  // Scores: "home - away" with the separator.
  std::string GetScore(char separator) const;
  void GetScore(int& homeScore, int& awayScore) const;
  // The same of the shootout: the kicks that went in.
  std::string GetShootoutScore(char separator) const;
  void GetShootoutScore(int& homeScore, int& awayScore) const;

  // Restarts: the ball watch and the stoppages.
  void CheckAreaEvents();
  void CreateEvent(GameState state, GameAction action, Side wing, Team* useTeam, Team* otherTeam,
                   Player* actionPlayer, Player* otherPlayer);
  void DefineUseInfo();
  // The assistant who flags the current restart, or none.
  Referee* GetSideReferee() const;

  // Set pieces: the set-up, one side on its spots, the player for a spot, a player put on his
  // spot, the ball given to the taker, the wall, and the finish of each kind.
  void DoSetupPoints();
  void SetupPlayerPoints(Team& team, Side wing, GameAction action, bool isAttacking);
  // The nearest player of the team on the pitch by sortType who is not exempt, preferring the
  // first of fields that anybody holds; none when nobody is left.
  static Player* FindPlayer(const Team& team, const PlayerPointData& data, const std::vector<Player*>& exempts);
  static Player* FindPlayer(const Team& team, SortType sortType, platform::Vector3 position,
                            const std::vector<FieldPos>& fields, const std::vector<Player*>& exempts);
  void SetPlayerPosition(Player& player, platform::Vector3 position, platform::Vector3 lookPoint);
  void SetBallOwner(Player& ballOwner, platform::Vector3 ballPosition, BallState ballState);
  // The wall of a free kick from ballPoint at goal: one point 9.5 m out towards the nearer
  // half of the goal, or a line of men 0.6 m apart from the ball-goal line towards the nearer
  // post; at least minCount points.
  static std::vector<platform::Vector3> GetWallPoints(const Goal& goal, platform::Vector3 ballPoint, int minCount,
                                                      platform::Vector3& wallCenter, platform::Vector3& wallDirection);
  void SetupFreekickPosition();
  void AfterKickoff();
  void AfterCentre();
  void AfterCorner();
  void AfterFreekick();
  // Everybody on the pitch not busy with the restart starts an idle posture, or a warm-up with
  // warmActive.
  void StartPlayersIdleAction(bool warmActive);
  void StartTime();
  void StartTime(float time);
  void PlayerReady();
  void PlayerReady(float time);
  // The shootout taker is ready, with the camera joystick shown for a user's.
  void ShooterReady();
  bool IsPlayerWaitDone(float waitTime) const;
  void DropBall();
  void StopPlayersMoving(Team& team);

  // Fouls, cards and offside (GameSystemFouls.cpp).
  // The referee's hook on a foul: the offender and the card he is to be shown (None for none).
  // While it is set the match leaves showing the card to it, and a card holds the restart until
  // it calls EndRefereeAction.
  std::function<void(Player& offender, CardType card)> onFoul;
  // fouledPlayer committed the foul on rivalPlayer: a free kick at the spot or a penalty, perhaps
  // a card, always a stoppage.
  void CreateFoulEvent(Player* fouledPlayer, Player* rivalPlayer, FoulType foulType);
  // Draws the offender's card, books it on his counters and suspends a sent-off player; true
  // when there is a card.
  bool CheckCardStatus(Player* fouledPlayer, bool isPenalty, FoulType foulType, CardType& card);
  // The referee has shown his card: the restart goes on.
  void EndRefereeAction();
  // Each frame until the card is shown; then the sent-off player leaves and the restart goes on.
  platform::Routine WaitForRefereeAction();
  // The free kick against a player caught offside, at his position when the pass was made; the
  // frozen review of the pass follows.
  void CreateOffsideEvent(Player* player, float recordTime);
  void StartOffsidePlayback();
  // Ends the offside review: a second call does nothing.
  void StopOffsidePlayback();
  const PlaybackInfo& offsidePlayback() const { return _offsidePlayback; }
  // The players standing by at a stoppage: each one but the ball's owner, the keepers, the wall,
  // the first pressers and the helpers warms up (when warmUps) or else strikes a pose, each by
  // an even chance.
  void StartStoppageActions(bool warmUps);

  // Goals.
  Player* GetScorerPlayer(Team& scorerTeam) const;
  void AfterGoal(Goal& goal, Team& scorerTeam, Player* scorerPlayer);
  void StartReplay();

  // Markers.
  float spotRadius() const;
  void SetSpotRadius(float r);
  void ShowSpotArea(bool show);
  bool InSpotArea(platform::Vector3 point) const;
  void ShowWallLine(platform::Vector3 position, platform::Vector3 directin, float length);
  void HideWallLine();
  void SetShotTargetPosition(platform::Vector3 position);
  void HideShotTarget();
  platform::Vector3 GetShotTargetPosition() const;

  // Shootout kicks: the user's swipe kick begins; the ball has left the shooter's foot.
  void OnUserShootoutBegin();
  void OnShootoutStarted();

  // Penalties, shootouts and the shootout modes (GameSystemShootout.cpp).
  enum class SeriesStep { Next, SuddenDeath, End };
  // What a series does after an attempt, given the shootout scores a and b, the attempts p and q
  // of team1 and team2, the regular rounds, whether sudden death runs, whether the trailing side
  // is out once it cannot catch up (the full edition's rule), and whether the tie is level.
  static SeriesStep NextSeriesStep(int a, int b, int p, int q, int rounds, bool suddenDeath, bool catchUpRule,
                                   bool tieLevel);
  // Regular rounds of a series: Game::attackCount, five when it gives none.
  static int regularRounds();
  void StartShootoutMode();
  void SelectNextShooterTeam();
  void ResetShootoutKick();
  void SetupWallPlayers();
  platform::Vector3 GetBallPoint() const;
  platform::Vector3 GetGkPoint() const;
  void OnShootoutTimeout();
  // The user has this many seconds to shoot once his shooter is ready; then the attempt is lost.
  static constexpr float kShootTime = 12;
  void CheckShootTime();
  void OnGkActionStarted();
  void CheckShootoutStatus();
  void CreateShootoutPlayback();
  void OnShootoutCompleted();
  void CheckContinueStatus1();
  void CheckContinueStatus2();
  void StartPenalty();
  void EndPenalty();
  void ExitPenaltyMode();
  void ExitShooterCam();

  // The attack-and-defend mode (GameSystemAttackDefend.cpp).
  // An attack ends by the clock at the latest this many seconds after its kick-off, even when
  // the ball never leaves the penalty area.
  static constexpr float kMaxAttackTime = 60;
  void StartAttackAndDefend();
  void SelectNextAttackingTeam();
  void CheckAttackTimeStatus();
  void OnAttackCompleted(bool isGoal);
  platform::Color colorTimerActive() const { return _colorTimerActive; }
  platform::Color colorTimerPause() const { return _colorTimerPause; }

  // Plays the whistle 0.4 s of match time later.
  void PlayWhistle(Whistle type);
  void ApplyGameSettings(const GameSettings& settings);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  bool LastAction(GameAction action) const { return lastEvent && lastEvent->action == action; }
  void UpdateActiveBallPosition();
  void DefineSides();
  // The referee's whistle, blown here while the match has no officials.
  void RefereeWhistle(Whistle type);
  // The least of the pause menu's part at a final whistle or half time: the next half after the
  // break, or the end of the match.
  void HandOverBreak(GameState state);
  // Runs action after time seconds of match time if the stoppage is still the current one.
  void StartEventDelayed(float time, void (GameSystem::*action)());

  // Restarts.
  Player* LastPlayer() const;
  bool CheckGoals();
  bool CheckGoalLineOut(Player* lastPlayer);
  void CreateOutEvent(Goal& goal, Side wing, Player* lastPlayer);
  void DefineSpotTaker(GameEvent& e);
  void DefineThrowIn(GameEvent& e);
  void DefineFreekick(GameEvent& e);
  void TurnForTakerFoot(GameEvent& e);
  void DefineSpotInfo(GameEvent& e);
  void ChooseStoppageRoles(GameEvent& e);
  void ResumeWithoutTaker();
  void ShowCard(Player& offender, bool isPenalty, CardType card);

  int _nextStatsId = 0;
  float _nextShowStatsTime = 0;
  bool _gameContinue = false;
  float _gameContinueTime = 0;
  std::shared_ptr<platform::AudioClip> _whistleSound;
  float _time = 0;
  float _minute = 0;
  float _second = 0;
  float _millisecond = 0;
  float _halfTime = 0;
  int _extraTime = 0;
  GoalAction _lastGoalAction = GoalAction::None;
  platform::Vector3 _activeBallPos{0};
  bool _isFullTime = false;
  // A bit per restart kind whose missing set-piece spots were logged.
  unsigned _missingSpotsLogged = 0;
  std::vector<MatchHud*> _huds;
  PlaybackInfo _offsidePlayback;

  // Penalties and shootouts.
  void SetupShootoutInput();
  void OnShootoutGoal(Team& scorerTeam);
  void ApplySeriesStep(SeriesStep step);
  // Attack-and-defend.
  platform::Color _colorTimerActive{1, 0.6f, 0, 1};
  platform::Color _colorTimerPause{0.65f, 0.43f, 0.09f, 1};
  float _attackStartTime = 0;
  // Seconds of the running attack played with the ball outside the penalty area.
  float _attackClock = 0;
};
