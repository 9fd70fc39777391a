/*
 * Places the marker under one footballer of the user's side once animation has run, and decides
 * which of its two parts show. OnAfterAnimation first hides ring and arrow and restores the user
 * colour, then hands over to FollowDefender or FollowPlay, which show again what the moment calls
 * for. A path that returns early therefore leaves the marker hidden. The tints go to material
 * copies taken in OnCreate, using working colours that OnGameStarted picks by the weather.
 */
#include "footballers/PlayerCircle.h"

#include "data/GameSettings.h"
#include "data/ViewMode.h"
#include "data/Weather.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Transform.h"
#include "ui/UserHUD.h"

using namespace platform;

PlayerCircle* PlayerCircle::current = nullptr;

namespace {
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) <= 1e-5f; }

// The renderer's own copy of its material, so that tinting it changes nothing else.
std::shared_ptr<Material> OwnMaterial(MeshRenderer* r) {
  // The copy is put on the renderer as well as returned, so a later SetColor on it shows there.
  // Without a renderer or material the result is null, which SetColor tests for.
  if (!r || !r->material) return nullptr;
  r->material = std::make_shared<Material>(*r->material);
  return r->material;
}
}  // namespace

void PlayerCircle::Read(const ContentReader& r) {
  r.Get("colorUserControl", colorUserControl);
  r.Get("colorAutoPress", colorAutoPress);
  r.Get("colorUserControlSnow", colorUserControlSnow);
  r.Get("colorAutoPressSnow", colorAutoPressSnow);
}

void PlayerCircle::OnCreate() {
  current = this;
  circle = GetComponent<MeshRenderer>();
  Transform* arrow = transform().Find("direction");
  direction = arrow ? arrow->object().GetComponent<MeshRenderer>() : nullptr;
  circleMat = OwnMaterial(circle);
  directionMat = OwnMaterial(direction);
  _colorUserControl = colorUserControl;
  _colorAutoPress = colorAutoPress;
  ShowCircle(false);
  ShowDirection(false);
}

void PlayerCircle::OnDestroy() {
  // A newer marker may have registered itself already; its registration must survive the end of
  // this one.
  if (current == this) current = nullptr;
}

Ball* PlayerCircle::ball() const { return Game::ball.get(); }
GameSystem* PlayerCircle::system() const { return Game::system.get(); }
Team* PlayerCircle::team() const { return Team::userTeam; }

void PlayerCircle::ApplyGameSettings(const GameSettings& settings) {
  float s = settings.viewMode == ViewMode::D2 ? kScale2D : kScale3D;
  transform().SetLocalScale({s, 1, s});
}

void PlayerCircle::OnGameStarted() {
  _isSnow = Game::weather() == Weather::Snowy;
  _colorUserControl = _isSnow ? colorUserControlSnow : colorUserControl;
  _colorAutoPress = _isSnow ? colorAutoPressSnow : colorAutoPress;
}

void PlayerCircle::SetColor(Color color, float alpha) {
  // With the user alpha of 0.6 the arrow gets 0.6 and the ring 0.4; on snow they get 0.8 and 0.6.
  float a = _isSnow ? alpha + kSnowAlpha : alpha;
  if (directionMat) directionMat->SetColor(Color(color.r, color.g, color.b, a));
  if (circleMat) circleMat->SetColor(Color(color.r, color.g, color.b, a - kRingFade));
}

bool PlayerCircle::isCircleShown() const { return circle && circle->enabled(); }
bool PlayerCircle::isDirectionShown() const { return direction && direction->enabled(); }

void PlayerCircle::ShowCircle(bool show) {
  if (circle) circle->SetEnabled(show);
}

void PlayerCircle::ShowDirection(bool show) {
  if (direction) direction->SetEnabled(show);
}

void PlayerCircle::SetDirection(Vector3 dir) {
  // A zero vector gives no heading to normalise, so the last rotation stays and the arrow is not
  // switched on.
  if (IsZero(dir)) return;
  ShowDirection(true);
  transform().SetForward(VectorXZ::Normalize(dir));
}

void PlayerCircle::UpdateTransform(Vector3 pos, Vector3 dir, bool isStatic) {
  if (IsZero(dir)) return;
  ShowDirection(true);
  // A static marker is the arrow alone: the set-piece taker and the shooter of a free ball get no
  // ring from here.
  if (!isStatic) ShowCircle(true);
  transform().SetPosition(VectorXZ::XZ(pos));
  transform().SetForward(VectorXZ::Normalize(dir));
}

bool PlayerCircle::IsSteered(const Player& player) {
  return player.isUserControl() || (Game::isUnattended() && player.team == Team::userTeam);
}

Vector3 PlayerCircle::Steering(const Player& player) {
  return Game::isUnattended() ? player.direction() : InputManager::GetDirection();
}

void PlayerCircle::FollowDefender(Team& users) {
  Player& presser = *users.press1Player;
  Vector3 steer = Game::isUnattended() ? Vector3(0) : InputManager::GetDirection();
  bool held = InputManager::GetKeyPress(Key::PressSprint);
  transform().SetPosition(VectorXZ::XZ(presser.position()));
  ShowCircle(true);
  // The presser counts as running by himself while the press key is held or nothing is steered,
  // which is also the case in an unattended game, where steer is zero.
  if (held || IsZero(steer)) SetColor(_colorAutoPress, kAutoPressAlpha);
  GameSystem* s = system();
  bool stopped = s && s->isGameStop();
  // The top-down view falls back to the presser's facing when nothing is steered. In 3D the arrow
  // needs real steering, and while play runs, holding the press key hides it.
  if (!Game::is3D()) SetDirection(IsZero(steer) ? presser.direction() : steer);
  else if (stopped || !held) SetDirection(steer);
}

void PlayerCircle::FollowPlay(Team& users) {
  GameSystem* s = system();
  Ball* b = ball();
  if (!s || !b) return;
  if (s->isGameStop()) {
    GameEvent* e = s->lastEvent.get();
    Player* taker = e ? e->usePlayer : nullptr;
    bool targetShown = s->shotTarget && s->shotTarget->enabled();
    // The arrow waits until the taker is ready, and gives way to the shot target while that is
    // shown.
    if (taker && IsSteered(*taker) && e->isPlayerReady && !targetShown)
      UpdateTransform(e->ballPoint, taker->shotDirection(), true);
    return;
  }
  if (b->isFree()) {
    UserHUD* hud = UserHUD::current;
    Player* shooter = hud && hud->isShoting() ? hud->shotPlayer() : nullptr;
    // A free ball is nobody's, though it remembers its last owner: the shooter has let it go.
    if (shooter) UpdateTransform(shooter->position(), shooter->shotDirection(), true);
    return;
  }
  Player* owner = b->owner();
  // An opponent on the ball leaves the marker hidden, as does a team-mate whom nobody steers.
  if (!owner || owner->team != &users || !IsSteered(*owner)) return;
  if (b->isShoting()) UpdateTransform(owner->position(), owner->shotDirection(), false);
  else if (b->isDribbling() || b->isHolding() || b->isSkill())
    UpdateTransform(owner->position(), Steering(*owner), false);
}

void PlayerCircle::OnAfterAnimation() {
  ShowCircle(false);
  ShowDirection(false);
  SetColor(_colorUserControl, kUserAlpha);
  GameSystem* s = system();
  Team* users = team();
  if (!Game::isActive() || Game::isPlayback() || !users) return;
  if (!users->isUserControl() && !Game::isUnattended()) return;
  if (s && s->isShootoutModeActive()) return;
  if (users->isDefending() && users->press1Player) FollowDefender(*users);
  else FollowPlay(*users);
  // The setting affects the ring in attack alone: a defending side keeps its ring, and the arrow
  // stays in both cases.
  bool ringWanted = GameSettings::data && GameSettings::data->showPlayerCircle;
  if (!ringWanted && users->isAttacking()) ShowCircle(false);
}
