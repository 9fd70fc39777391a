#include "match/GameSystem.h"

#include "data/GameSettings.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "match/team/TeamManagement.h"
#include "menus/SettingsPanel.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/ContentReader.h"
#include "platform/Time.h"

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }
}  // namespace

Ball* GameSystem::ball() const { return Game::ball.get(); }

Pitch* GameSystem::pitch() const { return Game::pitch.get(); }

bool GameSystem::isShootoutModeActive() const { return isPenalty || isPenalties || Game::isShootoutGame(); }

void GameSystem::Read(const platform::ContentReader& r) {
  r.Ref("team1", team1);
  r.Ref("team2", team2);
  r.Get("timeActive", timeActive);
  r.Get("areasActive", areasActive);
  r.Get("goalActive", goalActive);
  r.Get("foulsActive", foulsActive);
  r.Get("offsideActive", offsideActive);
  std::vector<std::string> whistles;
  r.Get("whistleSounds", whistles);
  whistleSounds.clear();
  for (auto& w : whistles) whistleSounds.push_back(w.empty() ? nullptr : platform::AudioClip::Load(w));
}

void GameSystem::OnCreate() {
  Game::system = this;
  audio = GetComponent<platform::AudioSource>();
}

void GameSystem::PlayWhistle(Whistle type) {
  auto index = static_cast<size_t>(type);
  _whistleSound = index < whistleSounds.size() ? whistleSounds[index] : nullptr;
  Invoke("DoPlayWhistle", 0.4f, [this] {
    if (!audio || !_whistleSound) return;
    audio->SetLoop(false);
    audio->SetClip(_whistleSound);
    audio->SetVolume(GameSettings::data ? GameSettings::data->GetEffectSoundVolume(0.15f) : 0);
    audio->SetSpatialBlend(0);
    audio->Play();
  });
}

// ---- the play/stop gate ----

void GameSystem::ContinueGame() {
  _gameContinue = true;
  _gameContinueTime = Now();
}

void GameSystem::StopGame() {
  _gameContinue = false;
  _gameContinueTime = 0;
}

bool GameSystem::IsState(GameState state) const { return isGameStop() && lastEvent && lastEvent->state == state; }

bool GameSystem::IsAction(float toleranceTime, GameAction action) const {
  return LastAction(action) && (isGameStop() || Now() < _gameContinueTime + toleranceTime);
}

bool GameSystem::isCentre() const {
  return isGameStop() && lastEvent && lastEvent->state == GameState::Goal && lastEvent->action == GameAction::Centre;
}

bool GameSystem::isExit() const {
  if (!isGameStop() || !lastEvent || lastEvent->action != GameAction::Exit) return false;
  GameState s = lastEvent->state;
  return s == GameState::Halftime || s == GameState::Fulltime || s == GameState::Goal;
}

// ---- match start and halves ----

void GameSystem::StartGame() {
  if (isActive) return;
  isActive = true;
  isPenalty = isPenalties = isSerialModeActive = false;
  TeamManagement::CreateSheets(team1, team2);
  for (Team* t : {team1, team2})
    if (t) TeamManagement::CreatePlayers(*t);
  if (Pitch* p = pitch()) p->OnGameStarted();
  if (CrowdSystem* crowd = Game::crowd.get()) crowd->OnGameStarted();
  for (Team* t : {team1, team2})
    if (t) t->OnGameStarted();
  SettingsPanel::ApplyToGame();
  if (Game::isMatch()) StartHalf(Half::First);
  for (Team* t : {team1, team2})
    if (t) TeamManagement::PlacePlayers(*t);
}

void GameSystem::StartHalf(Half value) {
  half = value;
  ResetTime(value);
  Pitch* p = pitch();
  if (Ball* b = ball(); b && p) b->ResetPosition(p->centrePoint);
  if (value == Half::First) {
    DefineSides();
    kickOffTeam = Utils::RandomTrue() ? team1 : team2;
  } else {
    kickOffTeam = kickOffTeam == team1 ? team2 : team1;
    if (SideManager* sides = SideManager::current)
      for (Team* t : {team1, team2})
        if (t) sides->TurnSide(*t);
  }
  StopGame();
  lastEvent = std::make_shared<GameEvent>();
  lastEvent->state = GameState::Kickoff;
  lastEvent->action = GameAction::Centre;
  lastEvent->wing = Side::Center;
  lastEvent->useTeam = kickOffTeam;
  lastEvent->otherTeam = kickOffTeam ? kickOffTeam->rivalTeam : nullptr;
  if (p) lastEvent->ballPoint = p->centrePoint;
}

void GameSystem::DefineSides() {
  SideManager* sides = SideManager::current;
  if (!sides || !team1 || !team2) return;
  bool homeOnOne = Utils::RandomTrue();
  sides->DefineSide(*team1, homeOnOne ? 1 : 2);
  sides->DefineSide(*team2, homeOnOne ? 2 : 1);
}

// ---- clock ----

void GameSystem::ResetTime(Half value) {
  _extraTime = 0;
  _second = _millisecond = 0;
  _halfTime = static_cast<float>(Game::matchTime()) * 60 * 0.5f;
  switch (value) {
    case Half::First: _minute = 0; break;
    case Half::Second: _minute = 45; break;
    case Half::FirstExtra: _minute = 90; break;
    case Half::SecondExtra: _minute = 105; break;
    case Half::None: break;
  }
  _time = _halfTime * _minute / 45;
}

void GameSystem::DoTime() {
  float dt = platform::Time::deltaTime();
  _time += dt;
  _millisecond += dt;
  if (_halfTime <= 0) return;
  _minute = _time * 2700 / _halfTime / 60;
  float m = _halfTime / 45;
  if (_millisecond > m) _millisecond = 0;
  _second = _millisecond * 60 / m;
}

std::string GameSystem::GetTime() const {
  int minute = static_cast<int>(_minute);
  int second = static_cast<int>(_second);
  return std::to_string(minute) + ":" + (second < 10 ? "0" : "") + std::to_string(second);
}

int GameSystem::GetMinute() const { return std::max(static_cast<int>(_minute), 1); }

void GameSystem::SetMinutes(int minutes) {
  _minute = static_cast<float>(minutes);
  _second = _millisecond = 0;
  _time = static_cast<float>(minutes) * _halfTime / 45;
}

// ---- per frame ----

void GameSystem::OnFrame() {
  if (Game::isPaused() || Game::isPlayback()) return;
  UpdateActiveBallPosition();
}

void GameSystem::UpdateActiveBallPosition() {
  Ball* b = ball();
  Pitch* p = pitch();
  if (b && p && p->ballArea.InArea(b->position())) _activeBallPos = b->position();
}
