// GameSystem: fouls and the cards they draw, the sending-off before the restart, and the call
// and frozen review of an offside.
#include <algorithm>
#include <string>

#include "footballers/player/Player.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/replay/Recorder.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/CardHUD.h"
#include "ui/MenuPause.h"
#include "ui/UIEvent.h"

using platform::Vector3;

namespace {
// The offender of a penalty is sad after this long (s).
constexpr float kPenaltySadnessDelay = 0.5f;
// Card weights in percent over no card, yellow and red, by foul type (Mild, Normal, Hard).
struct CardWeights {
  int none, yellow, red;
};
constexpr CardWeights kCardWeights[] = {{80, 20, 0}, {65, 35, 0}, {30, 50, 20}};
// A hard penalty foul's red weight; any other penalty foul's yellow rises by the step, a booked
// offender's falls by it; from his third foul on a mild or normal foul's yellow is doubled.
constexpr int kHardPenaltyRed = 30;
constexpr int kYellowStep = 10;
constexpr int kRepeatFouls = 3;
constexpr int kRepeatYellowFactor = 2;
// A red card is shown from this whole minute on; before it a red draw is a yellow card.
constexpr int kFirstRedMinute = 31;
// A free kick nearer than this (m) to the goal it attacks has its set-up.
constexpr float kNearFreekickDistance = 35;
// With no referee to show it, a card is shown by the match for this long (s).
constexpr float kCardShowTime = 2;
// While a card is shown the players standing by warm up, or else pose, by these chances (percent).
constexpr float kWarmUpChance = 50, kPostureChance = 50;
// The offside review: it starts this long (scaled s) after the call, the clip starts this long
// before the pass, the line appears this long (real s) into it and it ends after this long.
constexpr float kOffsideReviewDelay = 2.5f;
constexpr float kOffsideClipLead = -0.05f;
constexpr float kOffsideLineDelay = 0.2f;
constexpr float kOffsideReviewTime = 6;
}  // namespace

void GameSystem::CreateFoulEvent(Player* fouledPlayer, Player* rivalPlayer, FoulType foulType) {
  if (!fouledPlayer || !rivalPlayer || !fouledPlayer->team || !rivalPlayer->team) return;
  Team& offenders = *fouledPlayer->team;
  Side wing = offenders.pm ? offenders.pm->GetWingSide(rivalPlayer->position()) : Side::Center;
  Goal* own = offenders.goal;
  bool isPenalty = own && own->penaltyArea.InArea(rivalPlayer->position());
  fouledPlayer->stats.fouls += 1;
  rivalPlayer->stats.receivedBlows += 1;
  fouledPlayer->UpdateActionPoint();
  rivalPlayer->UpdateActionPoint();
  if (isPenalty) {
    fouledPlayer->PersonalSadness(kPenaltySadnessDelay);
    Player* keeper = offenders.goalkeeper;
    if (!fouledPlayer->isGoalkeeper() && keeper) keeper->StartSadness();
  }
  CardType card = CardType::None;
  if (Game::isMatch() && !fouledPlayer->isGoalkeeper() && CheckCardStatus(fouledPlayer, isPenalty, foulType, card))
    refereeAction = true;
  CreateEvent(GameState::Foul, isPenalty ? GameAction::Penalty : GameAction::Freekick, wing, rivalPlayer->team,
              &offenders, fouledPlayer, rivalPlayer);
  if (onFoul) onFoul(*fouledPlayer, card);
  if (card == CardType::None) {
    for (MatchHud* hud : _huds) hud->ShowFoul(fouledPlayer, isPenalty, card);
    return;
  }
  StartStoppageActions(true);
  if (offenders.stats) offenders.stats->AddCard(fouledPlayer, GetMinute(), card);
  if (card == CardType::SYellow || card == CardType::Red)
    for (MatchHud* hud : _huds) hud->ShowRedCard(offenders);
  // Nobody else shows the card: the match shows it and lets play go on after it.
  if (!onFoul) ShowCard(*fouledPlayer, isPenalty, card);
}

bool GameSystem::CheckCardStatus(Player* fouledPlayer, bool isPenalty, FoulType foulType, CardType& card) {
  card = CardType::None;
  if (!fouledPlayer) return false;
  int type = std::clamp(static_cast<int>(foulType), 0, 2);
  CardWeights w = kCardWeights[type];
  CardType status = fouledPlayer->stats.GetCardStatus();
  if (isPenalty) {
    if (foulType == FoulType::Hard) w.red = kHardPenaltyRed;
    else w.yellow += kYellowStep;
  } else if (status == CardType::Yellow) {
    if (foulType != FoulType::Hard) w.yellow -= kYellowStep;
  } else if (foulType != FoulType::Hard && fouledPlayer->stats.fouls >= kRepeatFouls) {
    w.yellow *= kRepeatYellowFactor;
  }
  int result = Utils::RandomResult({w.none, w.yellow, w.red});
  if (result == 2 && GetMinute() >= kFirstRedMinute) {
    fouledPlayer->stats.rcards += 1;
    card = CardType::Red;
    fouledPlayer->OnSuspend();
  } else if (result != 0) {
    fouledPlayer->stats.ycards += 1;
    card = status == CardType::Yellow ? CardType::SYellow : CardType::Yellow;
    if (card == CardType::SYellow) fouledPlayer->OnSuspend();
  }
  platform::Log::Info("Card Status >> Foul(" + std::string(ToString(foulType)) + ") > Probs(N:" +
                      std::to_string(w.none) + ", YS:" + std::to_string(w.yellow) + ", R:" + std::to_string(w.red) +
                      ") > Res(" + std::string(ToString(card)).substr(0, 1) + ")");
  return card != CardType::None;
}

void GameSystem::StartStoppageActions(bool warmUps) {
  Ball* b = ball();
  Player* offender = lastEvent ? lastEvent->actionPlayer : nullptr;
  for (Team* t : {team1, team2}) {
    if (!t) continue;
    for (Player* p : t->players) {
      bool busy = p == offender || (lastEvent && p == lastEvent->usePlayer) || (b && b->IsOwner(p)) || p->isGoalkeeper() || p->isWallPlayer() ||
                  p == t->press1Player || p->action.action == PlayerAction::Helper || p->sysActionActive();
      if (busy || !p->isActive()) continue;
      if (warmUps && Utils::RandomPercent(kWarmUpChance)) p->StartWarmAction();
      else if (Utils::RandomPercent(kPostureChance)) p->StartPostureAction();
    }
  }
}

void GameSystem::ShowCard(Player& offender, bool isPenalty, CardType card) {
  if (UIEvent* banner = UIEvent::current) banner->ShowFoul(&offender, isPenalty, card);
  if (CardHUD* marker = CardHUD::current) marker->Show(offender, card);
  std::weak_ptr<GameEvent> event = lastEvent;
  Game::StartDelayed(*this, [this, event] {
    if (!event.expired() && event.lock() == lastEvent) EndRefereeAction();
  }, kCardShowTime);
}

void GameSystem::EndRefereeAction() { refereeAction = false; }

platform::Routine GameSystem::WaitForRefereeAction() {
  std::weak_ptr<GameEvent> event = lastEvent;
  while (refereeAction || Game::isPaused() || Game::isPlayback()) co_await platform::NextFrame{};
  if (event.expired() || event.lock() != lastEvent) co_return;
  GameEvent& e = *lastEvent;
  Player* offender = e.actionPlayer;
  bool sentOff = offender && offender->suspended && offender->team;
  if (sentOff) offender->team->ExitPlayer(*offender);
  if (e.action == GameAction::Penalty ||
      (e.action == GameAction::Freekick && e.attackDistance() < kNearFreekickDistance)) {
    DoSetupPoints();
    co_return;
  }
  if (sentOff) BlackScreen::Fade(false);
  StartTime();
}

// ---- offside ----

void GameSystem::CreateOffsideEvent(Player* player, float recordTime) {
  if (!player || !player->team) return;
  _offsidePlayback = PlaybackInfo{};
  _offsidePlayback.recordTime = recordTime;
  _offsidePlayback.startDuration = kOffsideClipLead;
  _offsidePlayback.endDuration = 0;
  _offsidePlayback.action = PlaybackAction::Offside;
  _offsidePlayback.result = PlaybackResult::None;
  _offsidePlayback.actionPlayer = player;
  _offsidePlayback.attackDirection = player->directions().forward;
  player->stats.offsides += 1;
  for (MatchHud* hud : _huds) hud->ShowOffside(player);
  CreateEvent(GameState::None, GameAction::Offside, Side::Center, player->team->rivalTeam, player->team, player,
              nullptr);
  StartEventDelayed(kOffsideReviewDelay, &GameSystem::StartOffsidePlayback);
}

void GameSystem::StartOffsidePlayback() {
  Recorder* recorder = Game::recorder.get();
  if (!recorder || offisdePlaybackActive) return;
  ShowSpotArea(false);
  offisdePlaybackActive = true;
  BlackScreen::Fade(false);
  if (MenuPause* menu = MenuPause::current) menu->CancelPlayback();
  else if (recorder->isPlayback()) recorder->CancelPlayback();
  recorder->StartPlayback(_offsidePlayback, false);
  // Nothing recorded to review: play goes on without it.
  if (!recorder->isPlayback()) {
    offisdePlaybackActive = false;
    return;
  }
  recorder->isPaused = true;
  platform::Time::SetTimeScale(0);
  Player* player = _offsidePlayback.actionPlayer;
  Ball* b = ball();
  if (CameraController* cam = Game::cam.get()) {
    Vector3 at = player ? player->position() : Vector3(0);
    if (b) at = player ? (b->positionXZ() + player->position()) * 0.5f : b->positionXZ();
    cam->ShowOffsideCam(at);
  }
  Game::StartDelayedRealtime(*this, [this] {
    if (offisdePlaybackActive && OffsideManager::current) OffsideManager::current->OnStartPlayback();
  }, kOffsideLineDelay);
  Game::StartDelayedRealtime(*this, [this] { StopOffsidePlayback(); }, kOffsideReviewTime);
}

void GameSystem::StopOffsidePlayback() {
  if (!offisdePlaybackActive) return;
  offisdePlaybackActive = false;
  if (OffsideManager* offside = OffsideManager::current) offside->OnStopPlayback();
  BlackScreen::Fade(false);
  if (CameraController* cam = Game::cam.get()) cam->ExitOffsideCam();
  if (Recorder* recorder = Game::recorder.get()) {
    if (recorder->isPlayback()) recorder->CancelPlayback();
    recorder->isPaused = false;
  }
  platform::Time::SetTimeScale(1);
}
