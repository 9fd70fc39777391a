#include "match/Game.h"

#include "app/App.h"
#include "competitions/Rank.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "footballers/input/InputManager.h"
#include "foundation/util/Utils.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/Pitch.h"
#include "match/officials/RefereeCreator.h"
#include "match/replay/Recorder.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/PointManager.h"
#include "match/team/Team.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "ui/LoadingScreen.h"

platform::Weak<Ball> Game::ball;
platform::Weak<CrowdSystem> Game::crowd;
platform::Weak<Pitch> Game::pitch;
platform::Weak<Recorder> Game::recorder;
platform::Weak<GameSystem> Game::system;
platform::Weak<CameraController> Game::cam;
SafeInt Game::xp;
Ref<MatchData> Game::match;
Ref<MatchData> Game::firstMatch;
bool Game::_isPaused = false;
Weather Game::_weather = Weather::Clear;
GameMode Game::_mode = GameMode::None;
int Game::_attackCount = 0;

void Game::Reset() {
  ball = nullptr;
  crowd = nullptr;
  pitch = nullptr;
  recorder = nullptr;
  system = nullptr;
  cam = nullptr;
  xp = SafeInt();
  match = nullptr;
  firstMatch = nullptr;
  _isPaused = false;
  _weather = Weather::Clear;
  _mode = GameMode::None;
  _attackCount = 0;
}

namespace {
const GameSettings* Settings() { return GameSettings::data.get(); }

platform::Routine DoDelayed(std::function<void()> action, float time, bool realtime) {
  if (realtime) co_await platform::WaitRealSeconds{time};
  else co_await platform::WaitSeconds{time};
  while (Game::isActive() && (Game::isPaused() || (!realtime && Game::isPlayback()))) co_await platform::NextFrame{};
  if (Game::isActive()) action();
}
}  // namespace

bool Game::isActive() {
  GameSystem* s = system.get();
  return s && s->isActive;
}

bool Game::is3D() { return Settings() && Settings()->viewMode == ViewMode::D3; }

bool Game::is2D() { return Settings() && Settings()->viewMode == ViewMode::D2; }

int Game::matchTime() {
  // A run with nobody at the controls plays the shortest length whatever the stored settings say,
  // so that it reaches full time soon and the same way on every machine.
  if (isUnattended()) return GameSettings{}.GetMatchTime();
  return GameSettings::data ? GameSettings::data->GetMatchTime() : 4;
}

Difficulty Game::difficulty() { return Settings() ? Settings()->difficulty : Difficulty::Amateur; }

bool Game::isUnattended() {
  platform::Engine* engine = platform::Engine::current;
  return engine && engine->options().unattended;
}

ControlMode Game::controlMode() {
  // With nobody at the controls the user's side plays by itself, as with automatic touch, so that
  // a headless run plays its match instead of waiting at the kick-off for a key.
  if (isUnattended()) return ControlMode::AutomaticTouch;
  return Settings() ? Settings()->controlMode : ControlMode::Manual;
}

bool Game::touchControlsShown() {
  // A phone shows them unless the computer plays the user's side. A run with nobody at the
  // controls shows them as a touch player sees them while its side plays by itself, so that its
  // pictures are the phone's screen.
  if (isUnattended()) return true;
  return App::isMobile() && controlMode() != ControlMode::AutomaticTouch;
}

bool Game::isPlayback() {
  Recorder* r = recorder.get();
  return r && r->isPlayback();
}

void Game::Initialize(const Ref<MatchData>& value) {
  _isPaused = false;
  firstMatch = nullptr;
  xp = SafeInt(0);
  match = value;
  Team::Initialize();
  RefereeCreator::Initialize();
  InputManager::Initialize();
  PointManager::Initialize();
  if (!match || match->isFriendlyMatch || !match->game) return;
  if (!match->IsGroupMatch() && match->IsTournamentMatch() && match->IsLastMatch() && match->IsDoubleRound())
    firstMatch = match->game->GetRoundMatch(match->phase, match->num, 1);
}

void Game::Start(GameMode value) {
  _mode = value;
  if (match) match->mode = value;
  Resume();
  App::SetFrameMode(FrameMode::Game);
  DefineWeather();
  DefineAttackCount();
  if (GameSystem* s = system.get()) s->StartGame();
  if (Recorder* r = recorder.get()) r->StartRecorder();
}

void Game::DefineWeather() {
  Weather w = Settings() ? Settings()->weather : Weather::Clear;
  if (w == Weather::Random) w = static_cast<Weather>(Utils::RandomResult({50, 30, 20}));
  _weather = w;
}

void Game::DefineAttackCount() {
  switch (_mode) {
    case GameMode::Match: _attackCount = 5; break;
    case GameMode::AttackAndDefend: _attackCount = Settings() ? Settings()->attackCount : 0; break;
    case GameMode::Penalties:
    case GameMode::FreeKicks: _attackCount = Settings() ? Settings()->shootoutCount : 0; break;
    case GameMode::None: break;
  }
}

void Game::Pause() {
  _isPaused = true;
  platform::Time::SetTimeScale(0);
  if (CrowdSystem* c = crowd.get()) c->PauseSound();
}

void Game::Resume() {
  _isPaused = false;
  platform::Time::SetTimeScale(1);
  if (CrowdSystem* c = crowd.get()) c->ResumeSound();
}

void Game::Exit() {
  Pause();
  if (GameSystem* s = system.get()) s->isActive = false;
  if (Recorder* r = recorder.get()) r->StopRecorder();
  App::SetFrameMode(FrameMode::UI);
  std::string scene = "_main";
  if (User::isQuickGame) {
    match = nullptr;
    scene = "_home";
  }
  LoadingScreen::LoadScene(1.5f, scene, false);
}

List<RankInfo> Game::GetTeamRanks() {
  List<Ref<MatchData>> tie;
  if (firstMatch) tie.push_back(firstMatch);
  if (match) tie.push_back(match);
  return Rank::GetRanks(false, tie);
}

bool Game::CheckScoreEquals() {
  if (!match) return false;
  if (!match->isFriendlyMatch && (match->IsGroupMatch() || !match->IsTournamentMatch() || !match->IsLastMatch()))
    return false;
  List<RankInfo> ranks = GetTeamRanks();
  // Without the two teams' records the match's own score decides.
  if (ranks.size() < 2) return match->GetTeam1Score() == match->GetTeam2Score();
  return ranks[0].Equals(ranks[1]);
}

void Game::StartDelayed(platform::Component& behaviour, std::function<void()> action, float time) {
  behaviour.StartRoutine(DoDelayed(std::move(action), time, false));
}

void Game::StartDelayedRealtime(platform::Component& behaviour, std::function<void()> action, float time) {
  behaviour.StartRoutine(DoDelayed(std::move(action), time, true));
}
