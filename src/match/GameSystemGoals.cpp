// GameSystem: who scored, what a goal changes, and its replay.
#include <cmath>

#include "data/players/PlayerData.h"
#include "footballers/BallController.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/Goal.h"
#include "match/replay/Recorder.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "foundation/util/Utils.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/UIXP.h"

namespace {
// A goal this fast may ripple the net audibly, with this chance in percent.
constexpr float kNetSoundSpeed = 10, kNetSoundChance = 50;
// The replay clip of a goal starts this long before now.
constexpr float kGoalClipLead = 0.8f;
// A converted penalty counts as such within this many seconds of the kick.
constexpr float kPenaltyGoalTime = 1.5f;
// A pass earns its assist when the scorer shot within this many seconds of taking it.
constexpr float kAssistTime = 1;
// Team-mates this near the scorer celebrate with him; defenders this near their goal are sad.
constexpr float kCelebrationDistance = 30, kSadnessGoalDistance = 20;
constexpr float kOwnGoalSadnessDelay = 0.3f;
// The automatic replay of a goal: after this long in a match, and in the other modes.
constexpr float kMatchReplayDelay = 2.5f, kModeReplayDelay = 2;

bool IsKeeper(const Player* p) { return p && p->isGoalkeeper(); }
}  // namespace

Player* GameSystem::GetScorerPlayer(Team& scorerTeam) const {
  Ball* b = ball();
  if (!b) return nullptr;
  if (!b->isFree()) return b->owner();
  Player* kicker = b->shot ? b->shot->owner : nullptr;
  Player* touched = b->shot ? b->shot->lastTouched : nullptr;
  // Nobody kicked it: whoever touched it last, else its last owner.
  if (!kicker) return touched ? touched : b->owner();
  if (kicker->team == &scorerTeam) return touched && touched->team == &scorerTeam ? touched : kicker;
  if (IsKeeper(kicker) || IsKeeper(touched)) return b->owner();
  return touched ? touched : kicker;
}

void GameSystem::AfterGoal(Goal& goal, Team& scorerTeam, Player* scorerPlayer) {
  Ball* b = ball();
  Recorder* recorder = Game::recorder.get();
  const ShotInfo* shot = b ? b->shot.get() : nullptr;
  Team* conceding = scorerTeam.rivalTeam;
  if (b && b->moveSpeed() > kNetSoundSpeed && Utils::RandomPercent(kNetSoundChance)) goal.PlayNetSound();
  const MatchData* m = Game::match.get();
  bool userGoal = conceding && conceding->isUserTeam();
  if (!userGoal && m && m->IsTournamentMatch() && !m->IsPlayoffMatch() && !m->isFriendlyMatch) goal.CreateConfetti();
  _lastGoalAction = GoalAction::None;
  Player* keeper = conceding ? conceding->goalkeeper : nullptr;
  bool ownGoal = scorerPlayer && scorerPlayer->team != &scorerTeam;
  bool free = b && b->isFree();
  int minute = free && shot ? std::max(shot->minute, 1) : GetMinute();
  float clipTime = recorder ? recorder->recordTime() - kGoalClipLead : 0;
  Player* kicker = shot ? shot->owner : nullptr;
  PlaybackAction kind = kicker ? kicker->tracer.action : PlaybackAction::Attempt;
  bool clips = Game::isNormalGame() && recorder;
  if (ownGoal) {
    scorerPlayer->stats.ownGoals += 1;
    _lastGoalAction = GoalAction::OwnGoal;
    if (clips) recorder->AddPlayback(clipTime, minute, kind, PlaybackResult::OwnGoal, scorerPlayer, nullptr);
  } else {
    if (scorerPlayer) scorerPlayer->stats.goals += 1;
    if (scorerTeam.isUserTeam()) UIXP::AddXP(Points::Goal);
    if (IsAction(kPenaltyGoalTime, GameAction::Penalty)) _lastGoalAction = GoalAction::Penalty;
    Player* assist = scorerTeam.assistPlayer;
    bool assisted = !isShootoutModeActive() && free && assist && assist != scorerPlayer && scorerPlayer &&
                    scorerPlayer->bc && shot && std::fabs(shot->time - scorerPlayer->bc->controlTime) < kAssistTime;
    if (assisted) assist->stats.assists += 1;
    if (clips)
      recorder->AddPlayback(clipTime, minute, kind, PlaybackResult::Goal, scorerPlayer, assisted ? assist : nullptr);
  }
  if (keeper && shot && shot->shotType == ShotType::Goal && shot->lastTouched == keeper && keeper->gkc &&
      keeper->gkc->isBallTouched)
    keeper->stats.saves -= 1;
  if (keeper) keeper->stats.concededGoals += 1;
  if (scorerTeam.stats) {
    if (scorerPlayer && scorerPlayer->data()) scorerTeam.stats->AddGoal(*scorerPlayer->data(), GetMinute(), _lastGoalAction);
    // A goal nobody can be credited with still counts.
    else scorerTeam.stats->AddGoal(PlayerData(), GetMinute(), _lastGoalAction);
  }
  CrowdSystem* crowd = Game::crowd.get();
  if (isPenalties || Game::isShootoutGame()) {
    if (conceding)
      for (Player* p : conceding->players)
        if (p->isActive()) p->StartSadness();
    if (crowd) crowd->PlayGoalSound(scorerTeam.isHomeTeam());
    return;
  }
  if (!ownGoal && scorerPlayer)
    for (Player* p : scorerTeam.players)
      if (p->Distance(*scorerPlayer) < kCelebrationDistance) p->StartHappiness();
  if (conceding) {
    StopPlayersMoving(*conceding);
    for (Player* p : conceding->players) {
      bool savingKeeper = p->isGoalkeeper() && p->isGkActioning();
      if (ownGoal && p == scorerPlayer && !savingKeeper) p->PersonalSadness(kOwnGoalSadnessDelay);
      else if (conceding->goal && conceding->goal->Distance(p->position()) < kSadnessGoalDistance) p->StartSadness();
    }
  }
  for (MatchHud* hud : _huds) {
    hud->UpdateScore();
    hud->ShowGoal(scorerPlayer, _lastGoalAction);
  }
  Game::StartDelayed(*this, [this] { StartReplay(); }, Game::isMatch() ? kMatchReplayDelay : kModeReplayDelay);
  if (crowd) crowd->PlayGoalSound(scorerTeam.isHomeTeam());
}

void GameSystem::StartReplay() {
  Recorder* recorder = Game::recorder.get();
  if (!recorder || recorder->playbackList.empty()) return;
  BlackScreen::Fade(true);
  recorder->CancelPlayback();
  recorder->StartLastPlayback();
}
