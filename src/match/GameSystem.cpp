/*
 * Sets the match up, runs its frame and opens or closes play. StartGame makes the sides and
 * officials, tells the rest of the scene, then hands over to the routine of the chosen mode; from
 * then on OnFrame picks the checks for that mode. Whether play runs is a single flag, set by
 * ContinueGame and cleared by StopGame, and queries such as IsState read it together with
 * lastEvent. Scores are counted from the teams' statistics at each request.
 */
#include "match/GameSystem.h"

#include <algorithm>
#include <cmath>

#include "competitions/XP.h"
#include "data/GameSettings.h"
#include "footballers/PlayerCircle.h"
#include "footballers/ShootoutInfo.h"
#include "footballers/player/Player.h"
#include "foundation/util/Utils.h"
#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/officials/Referee.h"
#include "match/officials/RefereeCreator.h"
#include "match/replay/Recorder.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "match/team/TeamManagement.h"
#include "menus/SettingsPanel.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/ContentReader.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/MenuPause.h"
#include "ui/UITimer.h"

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }

// The first statistics pop-up is due this long after the start; each shows only while the ball
// is this near the centre along the pitch.
constexpr float kFirstStatsDelay = 40;
constexpr float kStatsCentreDistance = 15;
// The disc around a restart's spot, metres.
constexpr float kSpotRadius = 8;
// A corner or free kick nearer than this to the goal line it attacks is aimed; the user's aim
// marker then lies this far from the ball towards the goal.
constexpr float kAimedSetPieceDistance = 35;
constexpr float kAimDistance = 12;
// The whistle sounds this long after the referee blows it, in match seconds.
constexpr float kWhistleDelay = 0.4f;
constexpr float kWhistleVolume = 0.15f;
}  // namespace

Ball* GameSystem::ball() const { return Game::ball.get(); }

Pitch* GameSystem::pitch() const { return Game::pitch.get(); }

// Derived from attackingTeam at each call, so changing the attacker also changes the defenders,
// the shooter and the active goalkeeper.
Team* GameSystem::defendingTeam() const { return attackingTeam ? attackingTeam->rivalTeam : nullptr; }

Player* GameSystem::shooterPlayer() const { return attackingTeam ? attackingTeam->shooterPlayer : nullptr; }

Player* GameSystem::activeGk() const {
  Team* defenders = defendingTeam();
  return defenders ? defenders->goalkeeper : nullptr;
}

// The mode test keeps this true in the penalty and free-kick modes even while both flags are
// false, as right after StartGame clears them.
bool GameSystem::isShootoutModeActive() const { return isPenalty || isPenalties || Game::isShootoutGame(); }

// ---- creation and the frame ----

void GameSystem::Read(const platform::ContentReader& r) {
  r.Ref("team1", team1);
  r.Ref("team2", team2);
  // The members are weak references but Ref fills a plain pointer, hence the local. It is cleared
  // between the reads so that the second timer cannot inherit the first.
  UITimer* timer = nullptr;
  r.Ref("timer1", timer);
  timer1 = timer;
  timer = nullptr;
  r.Ref("timer2", timer);
  timer2 = timer;
  r.Ref("spotArea", spotArea);
  r.Ref("shotTarget", shotTarget);
  r.Ref("wallLine", wallLine);
  r.Get("timeActive", timeActive);
  r.Get("areasActive", areasActive);
  r.Get("goalActive", goalActive);
  r.Get("foulsActive", foulsActive);
  r.Get("offsideActive", offsideActive);
  std::vector<std::string> whistles;
  r.Get("whistleSounds", whistles);
  whistleSounds.clear();
  // An empty name still takes a slot, as null: PlayWhistle indexes by the Whistle value, and a
  // dropped entry would shift the later sounds.
  for (auto& w : whistles) whistleSounds.push_back(w.empty() ? nullptr : platform::AudioClip::Load(w));
}

void GameSystem::OnCreate() {
  Game::system = this;
  referees = {};
  audio = GetComponent<platform::AudioSource>();
  // The markers must not stop the rays that find the pitch under a touch.
  for (platform::MeshRenderer* marker : {spotArea, shotTarget})
    if (marker) marker->object().SetLayer(static_cast<int>(CollisionLayer::Ignore));
}

void GameSystem::OnStart() {
  SetSpotRadius(kSpotRadius);
  ShowSpotArea(false);
  HideShotTarget();
  HideWallLine();
  BlackScreen::Fade(false);
  if (CameraController* cam = Game::cam.get()) cam->CentrePosition(false);
}

void GameSystem::OnFrame() {
  if (!isActive || Game::isPaused() || Game::isPlayback()) return;
  UpdateActiveBallPosition();
  if (isPenalties || Game::isShootoutGame()) {
    // Only an attempt the series set up is judged.
    bool attempt = lastEvent && (lastEvent->state == GameState::Penalties || lastEvent->state == GameState::Freekicks);
    // OnShootoutStarted switches an attempt from the shooting-time check to this one.
    if (isShootoutContinues() && attempt) CheckShootoutStatus();
    else if (attempt) CheckShootTime();
    // Keeps the clock, area and statistics checks out of a series, even between attempts.
    return;
  }
  if (areasActive && isTimeStarted && isGameContinue()) CheckAreaEvents();
  if (Game::isAttackAndDefend() && isTimeStarted && isGameContinue()) CheckAttackTimeStatus();
  if (!Game::isMatch()) return;
  // Unlike the area and attack checks, this one also runs while play is stopped.
  if (timeActive && isTimeStarted) CheckTimeEvents();
  Ball* b = ball();
  Pitch* p = pitch();
  // With a start at 100 s the first pop-up is due just after 140 s; a ball 14 m from the centre
  // along x lets it show, one at 15 m makes it wait.
  if (isGameContinue() && _nextShowStatsTime < Now() && b && p &&
      std::fabs(b->position().x - p->centrePoint.x) < kStatsCentreDistance)
    ShowPosStats();
}

void GameSystem::UpdateActiveBallPosition() {
  Ball* b = ball();
  Pitch* p = pitch();
  // A ball outside the area leaves the stored position alone. OnFrame does not get here during a
  // replay, so replayed ball positions are not stored either.
  if (b && p && p->ballArea.InArea(b->position())) _activeBallPos = b->position();
}

// ---- the play/stop gate ----

void GameSystem::ContinueGame() {
  // Flag and time are set before the officials are told, so they already see play running.
  _gameContinue = true;
  _gameContinueTime = Now();
  for (Referee* official : referees) official->OnGameContinue();
  ShowSpotArea(false);
  HideShotTarget();
}

void GameSystem::StopGame() {
  _gameContinue = false;
  // gameContinueTime reads 0 during a stoppage; IsAction with a tolerance tests the stop first and
  // is not misled by it.
  _gameContinueTime = 0;
}

bool GameSystem::IsState(GameState state) const { return isGameStop() && lastEvent && lastEvent->state == state; }

bool GameSystem::IsAction(float toleranceTime, GameAction action) const {
  // Resumed at 50 s with a tolerance of 2, this holds until just before 52 s, provided lastEvent
  // is still that restart.
  return LastAction(action) && (isGameStop() || Now() < _gameContinueTime + toleranceTime);
}

bool GameSystem::isCentre() const {
  // Narrower than IsAction(Centre): a centre restart whose state is Kickoff does not count.
  return isGameStop() && lastEvent && lastEvent->state == GameState::Goal && lastEvent->action == GameAction::Centre;
}

bool GameSystem::isExit() const {
  if (!isGameStop() || !lastEvent || lastEvent->action != GameAction::Exit) return false;
  GameState s = lastEvent->state;
  return s == GameState::Halftime || s == GameState::Fulltime || s == GameState::Goal;
}

// ---- match start ----

void GameSystem::StartGame() {
  if (isActive) return;
  // Set before the steps below, so a nested call to StartGame returns at once and whatever they
  // call finds the match active.
  isActive = true;
  isPenalty = isPenalties = isSerialModeActive = false;
  _isFullTime = false;
  _nextStatsId = 0;
  _nextShowStatsTime = Now() + kFirstStatsDelay;
  if (Pitch* p = pitch()) p->OnGameStarted();
  // Without a kit screen before the match, the team sheets are made here.
  TeamManagement::CreateSheets(team1, team2);
  // Both sides get their footballers before either is told of the start, so neither side's
  // OnGameStarted runs ahead of its rivals' creation.
  for (Team* t : {team1, team2})
    if (t) TeamManagement::CreatePlayers(*t);
  for (Team* t : {team1, team2})
    if (t) t->OnGameStarted();
  RefereeCreator::CreateReferees();
  for (UITimer* timer : {timer1.get(), timer2.get()})
    if (timer) timer->OnGameStarted();
  if (CrowdSystem* crowd = Game::crowd.get()) crowd->OnGameStarted();
  for (MatchHud* hud : _huds) hud->OnGameStarted();
  if (PlayerCircle* circle = PlayerCircle::current) circle->OnGameStarted();
  if (MenuPause* menu = MenuPause::current) menu->OnGameStarted();
  // Comes after the sides and officials are made and before the mode's routine, so the first half
  // or kick begins with the settings applied.
  SettingsPanel::ApplyToGame();
  // Last, because the mode's routine builds on everything made above. None starts nothing, yet the
  // match stays active.
  switch (Game::mode()) {
    case GameMode::Match: StartHalf(Half::First); break;
    case GameMode::Penalties: StartPenalties(); break;
    case GameMode::FreeKicks: StartShootoutMode(); break;
    case GameMode::AttackAndDefend: StartAttackAndDefend(); break;
    case GameMode::None: break;
  }
}

void GameSystem::DefineSides() {
  SideManager* sides = SideManager::current;
  if (!sides || !team1 || !team2) return;
  // One toss settles both sides, so the teams always get different numbers.
  bool homeOnOne = Utils::RandomTrue();
  sides->DefineSide(*team1, homeOnOne ? 1 : 2);
  sides->DefineSide(*team2, homeOnOne ? 2 : 1);
}

// ---- HUD ----

void GameSystem::AddHud(MatchHud& hud) {
  // A HUD listed twice would get each notification twice.
  if (std::find(_huds.begin(), _huds.end(), &hud) == _huds.end()) _huds.push_back(&hud);
}

// The list holds plain pointers, so a HUD must be removed before it is destroyed. Removing one
// that is not listed does nothing.
void GameSystem::RemoveHud(MatchHud& hud) { std::erase(_huds, &hud); }

void GameSystem::AddXP(Points type) {
  Game::xp = Game::xp + XP::GetPoints(type);
  for (MatchHud* hud : _huds) hud->UpdateXP();
}

// ---- scores ----

void GameSystem::GetScore(int& homeScore, int& awayScore) const {
  // A side without a team or statistics counts as 0, so the score can be asked for before the
  // match is set up.
  homeScore = team1 && team1->stats ? team1->stats->score() : 0;
  awayScore = team2 && team2->stats ? team2->stats->score() : 0;
}

std::string GameSystem::GetScore(char separator) const {
  int home = 0, away = 0;
  GetScore(home, away);
  // Scores of 2 and 1 with a dash as separator give "2 - 1".
  return std::to_string(home) + " " + separator + " " + std::to_string(away);
}

namespace {
int ShootoutGoals(const Team* team) {
  if (!team || !team->stats) return 0;
  // Missed kicks and null entries stay in the list but are not counted.
  return static_cast<int>(std::count_if(team->stats->shootouts.begin(), team->stats->shootouts.end(),
                                         [](const Ref<ShootoutInfo>& kick) { return kick && kick->isGoal; }));
}
}  // namespace

void GameSystem::GetShootoutScore(int& homeScore, int& awayScore) const {
  homeScore = ShootoutGoals(team1);
  awayScore = ShootoutGoals(team2);
}

std::string GameSystem::GetShootoutScore(char separator) const {
  int home = 0, away = 0;
  GetShootoutScore(home, away);
  return std::to_string(home) + " " + separator + " " + std::to_string(away);
}

// ---- whistle ----

void GameSystem::PlayWhistle(Whistle type) {
  auto index = static_cast<size_t>(type);
  // A value past the list gives null, which the delayed call skips. That call reads the member
  // when it runs, so a second request within the 0.4 s decides which sound is heard.
  _whistleSound = index < whistleSounds.size() ? whistleSounds[index] : nullptr;
  Invoke("DoPlayWhistle", kWhistleDelay, [this] {
    if (!audio || !_whistleSound) return;
    audio->SetLoop(false);
    audio->SetClip(_whistleSound);
    // Without settings data the volume is 0 and the whistle plays silently.
    audio->SetVolume(GameSettings::data ? GameSettings::data->GetEffectSoundVolume(kWhistleVolume) : 0);
    audio->SetSpatialBlend(0);
    audio->Play();
  });
}

void GameSystem::RefereeWhistle(Whistle type) {
  if (referee) referee->PlayWhistle(HandSignal::Whistle1, type);
  else PlayWhistle(type);
}

// ---- settings ----

void GameSystem::OnUserShootoutBegin() {
  for (MatchHud* hud : _huds) hud->OnUserShootoutBegin();
}

void GameSystem::OnShootoutStarted() {
  // Started and not completed together make isShootoutContinues true, which is what OnFrame tests
  // to follow the kick.
  isShootoutStarted = true;
  isShootoutCompleted = false;
  shootoutStartTime = Now();
  shootoutStatus = ShootoutStatus::None;
  Recorder* rec = Game::recorder.get();
  if (lastEvent && rec) lastEvent->recorderTime = rec->recordTime();
}

void GameSystem::ApplyGameSettings(const GameSettings& settings) {
  // The officials take the settings at any time; the rest only places the aim marker again, which
  // needs a running match with a restart.
  for (Referee* official : referees) official->ApplyGameSettings(settings);
  if (!isActive || !lastEvent || !Game::isMatch()) return;
  GameEvent& e = *lastEvent;
  Player* taker = e.usePlayer;
  // Outside a penalty, or once its kick has begun, only a corner or free kick can need the marker.
  // A user's free kick 30 m out gets it 12 m from the ball towards the goal; at 35 m or more the
  // marker is left as it is.
  if (!isPenaltyModeActive() || isShootoutStarted) {
    bool aimed = e.action == GameAction::Freekick || e.action == GameAction::Corner;
    if (isGameStop() && aimed && e.attackDistance() < kAimedSetPieceDistance) {
      // Hidden first and shown again only for a user's taker, so it does not linger when the taker
      // is no longer under user control.
      HideShotTarget();
      if (taker && taker->isUserControl()) SetShotTargetPosition(e.ballPoint + e.goalDirection() * kAimDistance);
    }
    return;
  }
  HideShotTarget();
  Player* shooter = shooterPlayer();
  // Before a penalty kick the user's aim starts on the left or right centre of the goal by an even
  // chance; for another shooter the marker stays hidden.
  if (shooter && shooter->isUserControl() && activeGoal)
    SetShotTargetPosition(Utils::RandomTrue() ? activeGoal->leftCenter : activeGoal->rightCenter);
}
