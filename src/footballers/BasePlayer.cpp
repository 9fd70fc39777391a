#include "footballers/BasePlayer.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "data/GameSettings.h"
#include "data/players/Injury.h"
#include "data/players/MainPos.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "footballers/AnimLayer.h"
#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/LookController.h"
#include "footballers/MotorOwner.h"
#include "footballers/PartFinder.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Area.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/CollisionLayer.h"
#include "match/CollisionMask.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/ball/TrajectoryPoint.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/replay/GameRecData.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "platform/Animator.h"
#include "platform/CapsuleCollider.h"
#include "platform/CharacterController.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Json;
using platform::Vector3;

namespace {
constexpr Vector3 kZero{0};
}  // namespace

BasePlayer::BasePlayer() : tracer(this), stats(this) {}

float BasePlayer::gameTime() const { return static_cast<float>(platform::Time::time()); }

// Shortcuts.

Ball* BasePlayer::ball() const { return Game::ball.get(); }
Pitch* BasePlayer::pitch() const { return Game::pitch.get(); }
GameSystem* BasePlayer::system() const { return Game::system.get(); }
GameEvent* BasePlayer::lastEvent() const {
  GameSystem* s = system();
  return s ? s->lastEvent.get() : nullptr;
}
const PlayerAttributes* BasePlayer::attributes() const { return data() ? data()->attributes.get() : nullptr; }
Goal* BasePlayer::goal() const { return team ? team->goal : nullptr; }
Team* BasePlayer::rivalTeam() const { return team ? team->rivalTeam : nullptr; }
Goal* BasePlayer::rivalGoal() const { return team ? team->rivalGoal() : nullptr; }
Player* BasePlayer::rivalGoalkeeper() const {
  Team* rival = rivalTeam();
  return rival ? rival->goalkeeper : nullptr;
}
AreaData* BasePlayer::area() const { return team ? team->area : nullptr; }
AreaData* BasePlayer::rivalArea() const { return team ? team->rivalArea() : nullptr; }
GoalDirections BasePlayer::directions() const {
  Goal* g = goal();
  return g ? g->directions : GoalDirections{};
}
PositionManager* BasePlayer::pm() const { return team ? team->pm : nullptr; }
bool BasePlayer::isUserControl() const { return team && team->isUserControl(); }
bool BasePlayer::isComputerControl() const { return team && team->isComputerControl(); }
bool BasePlayer::isAutoControl() const { return team && team->isAutoControl(); }
bool BasePlayer::touchControlActive() const { return team && team->touchControlActive(); }
bool BasePlayer::isActive() const { return object().activeInHierarchy(); }
Ref<Jersey> BasePlayer::GetJersey() {
  return team && team->info ? team->info->GetJersey(tactics.mainPos == MainPos::GK) : nullptr;
}

// Roles.

bool BasePlayer::isGoalkeeper() const { return tactics.mainPos == MainPos::GK; }
bool BasePlayer::isDefender() const { return tactics.mainPos == MainPos::DF; }
bool BasePlayer::isMidfielder() const { return tactics.mainPos == MainPos::MF; }
bool BasePlayer::isForward() const { return tactics.mainPos == MainPos::FW; }
bool BasePlayer::isCB() const { return tactics.fieldPos == FieldPos::CB; }
bool BasePlayer::isDM() const { return tactics.fieldPos == FieldPos::DM; }
bool BasePlayer::isCM() const { return tactics.fieldPos == FieldPos::CM; }
bool BasePlayer::isAM() const { return tactics.fieldPos == FieldPos::AM; }
bool BasePlayer::isCF() const { return tactics.fieldPos == FieldPos::CF; }
bool BasePlayer::isDefWinger() const { return tactics.fieldPos == FieldPos::LB || tactics.fieldPos == FieldPos::RB; }
bool BasePlayer::isMidWinger() const { return tactics.fieldPos == FieldPos::LM || tactics.fieldPos == FieldPos::RM; }
bool BasePlayer::isFwdWinger() const { return tactics.fieldPos == FieldPos::LW || tactics.fieldPos == FieldPos::RW; }
bool BasePlayer::isCentral() const { return PlayerPos::IsCentral(tactics.fieldPos); }
bool BasePlayer::isWinger() const { return PlayerPos::IsWinger(tactics.fieldPos); }
bool BasePlayer::isLeftWinger() const { return PlayerPos::IsLeftWinger(tactics.fieldPos); }
bool BasePlayer::isRightWinger() const { return PlayerPos::IsRightWinger(tactics.fieldPos); }
Side BasePlayer::fieldSide() const {
  if (isLeftWinger()) return Side::Left;
  return isRightWinger() ? Side::Right : Side::Center;
}
bool BasePlayer::isBallPlayer() const { return action.action == PlayerAction::GoBall; }
bool BasePlayer::isPressPlayer() const { return isPress1Player() || isPress2Player(); }
bool BasePlayer::isPress1Player() const { return action.action == PlayerAction::Press1; }
bool BasePlayer::isPress2Player() const { return action.action == PlayerAction::Press2; }
bool BasePlayer::isStopperPlayer() const { return action.action == PlayerAction::Stopper; }
bool BasePlayer::isHelperPlayer() const { return action.action == PlayerAction::Helper; }
bool BasePlayer::isEscapingPlayer() const { return action.action == PlayerAction::Escape; }
bool BasePlayer::isPositioning() const { return action.action == PlayerAction::Positioning; }
bool BasePlayer::isBallOwner() const {
  Ball* b = ball();
  return b && b->owner() == _player && _player;
}
bool BasePlayer::isShotOwner() const {
  Ball* b = ball();
  return b && b->shot && _player && b->shot->owner == _player;
}
bool BasePlayer::isDribbling() const { return isBallOwner() && ball()->isDribbling(); }
bool BasePlayer::isHolding() const { return isBallOwner() && ball()->isHolding(); }
bool BasePlayer::isBallFree() const {
  Ball* b = ball();
  if (!b) return false;
  return b->isFree() || (b->isPotentialFree() && b->owner() && b->owner() != _player);
}
bool BasePlayer::isGkActioning() const {
  return isGoalkeeper() && gkc && gkc->isActioning();
}
bool BasePlayer::isWallPlayer() const {
  GameEvent* e = lastEvent();
  return e && _player && std::find(e->wallPlayers.begin(), e->wallPlayers.end(), _player) != e->wallPlayers.end();
}
float BasePlayer::maxSpeed() const { return motor ? motor->sc.maxSpeed : 0; }

// Position and direction.

Vector3 BasePlayer::position() const { return VectorXZ::XZ(transform().position()); }

void BasePlayer::SetPosition(Vector3 p) { transform().SetPosition({p.x, 0, p.z}); }

Vector3 BasePlayer::direction() const { return VectorXZ::Normalize(transform().forward()); }

void BasePlayer::SetDirection(Vector3 d) {
  Vector3 flat = VectorXZ::Normalize(d);
  if (flat != kZero) transform().SetForward(flat);
}

Vector3 BasePlayer::frontPoint() const {
  platform::Transform* marker = bc ? bc->dribblingPoint : nullptr;
  return marker ? VectorXZ::XZ(marker->position()) : position();
}

Vector3 BasePlayer::backPoint() const { return position() - direction() * 0.3f; }

Vector3 BasePlayer::shotPoint() const {
  Ball* b = ball();
  if (!b) return position();
  Vector3 at = b->positionXZ();
  return VectorXZ::Distance(position(), at) < 1 ? at : Geom::MovePoint(position(), at, 1);
}

Vector3 BasePlayer::ballDirection() const {
  Ball* b = ball();
  Vector3 d = b ? VectorXZ::Normalize(b->positionXZ() - position()) : kZero;
  return d == kZero ? direction() : d;
}

Vector3 BasePlayer::ballMotionDirection() const {
  Ball* b = ball();
  if (!b) return direction();
  Vector3 velocity = b->GetVelocityXZ();
  if (VectorXZ::Magnitude(velocity) <= 3) return ballDirection();
  Vector3 toBall = ballDirection();
  Vector3 move = motor ? motor->moveDirection() : kZero;
  bool aligned = toBall == kZero || VectorXZ::XZ(move) == kZero || VectorXZ::Angle(toBall, move) <= 60;
  if (platform::Vectors::Distance(position(), b->positionXZ()) >= 0.2f && aligned) return toBall;
  Vector3 ahead = b->positionXZ() + VectorXZ::Normalize(velocity);
  Vector3 d = VectorXZ::Normalize(ahead - position());
  return d == kZero ? direction() : d;
}

// Distances and angles.

float BasePlayer::DistanceXZ(Vector3 v) const { return VectorXZ::Distance(transform().position(), v); }
float BasePlayer::DistanceToBallXZ() const { return ball() ? DistanceXZ(ball()->position()) : 0; }
float BasePlayer::Distance(Vector3 v) const { return platform::Vectors::Distance(transform().position(), v); }
float BasePlayer::Distance(const BasePlayer& p) const { return Distance(p.transform().position()); }
float BasePlayer::DistanceToBall() const { return ball() ? Distance(ball()->position()) : 0; }
float BasePlayer::GetPointAngle(Vector3 point) const { return GetDirectionAngle(point - position()); }
float BasePlayer::GetDirectionAngle(Vector3 dir) const { return VectorXZ::Angle(transform().forward(), dir); }
bool BasePlayer::PointInView(Vector3 point, float viewAngle) const { return GetPointAngle(point) < viewAngle; }
bool BasePlayer::BallInViewArea(float viewAngle) const {
  return ball() && GetDirectionAngle(ball()->positionXZ() - backPoint()) < viewAngle;
}
bool BasePlayer::BallInViewArea(float viewAngle, float viewDistance) const {
  return DistanceToBallXZ() < viewDistance && BallInViewArea(viewAngle);
}
bool BasePlayer::BallInArea(float maxDistance, float maxHeight) const {
  return ball() && ball()->height() < maxHeight && DistanceToBallXZ() < maxDistance;
}
bool BasePlayer::InArea(const Area& a) const { return a.InArea(position()); }
bool BasePlayer::InAreas(const Area& a1, const Area& a2) const { return InArea(a1) || InArea(a2); }
bool BasePlayer::InArea(const PolygonArea& zone) const { return zone.InArea(position()); }
bool BasePlayer::InAreas(const PolygonArea& a1, const PolygonArea& a2, const PolygonArea* a3,
                         const PolygonArea* a4) const {
  return InArea(a1) || InArea(a2) || (a3 && InArea(*a3)) || (a4 && InArea(*a4));
}

int BasePlayer::GetAreaLevel() const {
  PositionManager* m = pm();
  return m ? m->GetAreaLevel(position()) : 0;
}

Side BasePlayer::GetWingSide() const {
  PositionManager* m = pm();
  return m ? m->GetWingSide(position()) : Side::Center;
}

Vector3 BasePlayer::GetAttackDirection() const {
  PositionManager* m = pm();
  return m && _player ? m->GetAttackDirection(*_player) : kZero;
}

float BasePlayer::GetAttackDistance() const {
  Goal* g = rivalGoal();
  return g ? g->DistanceX(position()) : 0;
}

// Difficulty.

float BasePlayer::GetDifValue(float amateurValue, float proValue) const {
  return team ? team->GetDifValue(amateurValue, proValue) : proValue;
}

int BasePlayer::GetDifValue(int amateurValue, int proValue) const {
  return team ? team->GetDifValue(amateurValue, proValue) : proValue;
}

bool BasePlayer::RandomByDifficulty(int amateurValue, int proValue) const {
  return Utils::RandomPercent(static_cast<float>(GetDifValue(amateurValue, proValue)));
}

// Movement values.

float BasePlayer::GetPressTime() const {
  if (team && team->isAmateur()) return 0.5f;
  const Player* first = team ? team->press1Player : nullptr;
  if (first && first->Distance(first->pressTarget) > 2 && DistanceToBallXZ() < 5) return 2;
  return 1;
}


Vector3 BasePlayer::GetFollowPoint(Vector3 start, Vector3 target, float minDistance) const {
  float a = platform::Vectors::Distance(start, target);
  if (a < minDistance) return start;
  float k = 0;
  if (isWinger())
    k = 0.6f;
  else if (tactics.mainPos == MainPos::DF)
    k = 0.3f;
  else if (tactics.mainPos == MainPos::MF)
    k = 0.5f;
  else if (tactics.mainPos == MainPos::FW)
    k = 0.1f;
  float m = a * k;
  if (a - m < minDistance) m = a - minDistance;
  return Geom::MovePoint(start, target, m);
}

float BasePlayer::GetPressSpeed(const BasePlayer& rival) const {
  PositionManager* m = pm();
  int level = m ? m->GetAreaLevel(rival.position()) : 0;
  Vector3 back = directions().back;
  Vector3 facing = rival.direction();
  bool atGoal = VectorXZ::XZ(back) == kZero || facing == kZero || VectorXZ::Angle(back, facing) < 80;
  if (level <= 3) return atGoal ? GetDifValue(0.85f, 0.95f) : GetDifValue(0.75f, 0.85f);
  return atGoal ? GetDifValue(0.75f, 0.85f) : GetDifValue(0.7f, 0.8f);
}

Vector3 BasePlayer::GetSoloPressDirection(const BasePlayer& rival, Vector3 attackPoint) const {
  Vector3 d = rival.direction();
  Vector3 back = directions().back;
  if (d != kZero && VectorXZ::XZ(back) != kZero && VectorXZ::Angle(d, back) >= 70) return d;
  Goal* g = goal();
  PositionManager* m = pm();
  Vector3 toGoal = g && m ? m->GetAttackDirection(*g, attackPoint) : kZero;
  return toGoal == kZero ? d : toGoal;
}

Vector3 BasePlayer::GetBallTakePoint(float fallFrontDistance) const {
  Ball* b = ball();
  if (!b || !_player) return position();
  bool high = b->maxHeight() > 1.8f && b->height() > 0.5f;
  Vector3 point = high ? b->GetFallPoint(*_player, fallFrontDistance) : b->GetTakePoint(*_player);
  Pitch* p = pitch();
  if (!p || p->gameArea.InArea(point) || !p->gameArea.InArea(b->position())) return point;
  Vector3 crossing, normal;
  if (!p->gameArea.SegmentIntersection(b->positionXZ(), point, crossing, normal)) return point;
  TrajectoryPoint hit;
  Vector3 closest;
  if (!b->RaycastPlane(platform::Plane::FromNormalAndPoint(normal, crossing), hit, closest)) return point;
  return VectorXZ::XZ(closest);
}

float BasePlayer::GetBallTakeDistance(float fallFrontDistance) const {
  return Distance(GetBallTakePoint(fallFrontDistance));
}

// Contact tests.

bool BasePlayer::CheckBallFootsCollision(float radius, float angle) const {
  Ball* b = ball();
  if (!b) return false;
  Vector3 centre = b->position();
  Vector3 forward = transform().forward();
  for (platform::Transform* foot : {bones.leftFoot, bones.rightFoot}) {
    if (!foot) continue;
    Vector3 at = foot->position();
    if (platform::Vectors::Distance(centre, at) < radius && VectorXZ::Angle(forward, centre - at) < angle) return true;
  }
  return false;
}

bool BasePlayer::CheckBallContact(float footRadius) const {
  Ball* b = ball();
  if (!b) return false;
  for (platform::Transform* foot : {bones.leftFoot, bones.rightFoot})
    if (foot && platform::Vectors::Distance(foot->position(), b->position()) < b->radius + footRadius) return true;
  return false;
}

bool BasePlayer::CheckPlayerContact(const BasePlayer& player, float bodyRadius, float footRadius) const {
  if (Distance(player) >= 5) return false;
  if (bones.spine && player.bones.spine &&
      platform::Vectors::Distance(bones.spine->position(), player.bones.spine->position()) < 2 * bodyRadius)
    return true;
  for (platform::Transform* mine : {bones.leftFoot, bones.rightFoot})
    for (platform::Transform* his : {player.bones.leftFoot, player.bones.rightFoot})
      if (mine && his && platform::Vectors::Distance(mine->position(), his->position()) < 2 * footRadius) return true;
  return false;
}

// Orientation.

void BasePlayer::RotateTransform(platform::Transform& t, Vector3 dir, float speed) {
  if (speed <= 0 || dir == kZero) return;
  platform::Quaternion target = platform::Rotations::LookRotation(dir);
  t.SetRotation(platform::Rotations::Slerp(t.rotation(), target, platform::Time::deltaTime() * speed));
}

void BasePlayer::Rotate(Vector3 dir, float speed) { RotateTransform(transform(), dir, speed); }

void BasePlayer::RotateByPoint(Vector3 point, float speed) {
  Rotate(VectorXZ::Normalize(point - position()), speed);
}

void BasePlayer::ResetPosition(Vector3 pos) {
  SetPosition(pos);
  if (motor) motor->Stop();
}

void BasePlayer::ResetPosition(Vector3 pos, Vector3 look) {
  SetPosition(pos);
  LookAt(look);
  if (motor) {
    motor->Stop();
    motor->SetLookPoint(look);
  }
}

// Lifecycle and state.

void BasePlayer::OnCreate() {
  PlayerBehaviour::OnCreate();
  _player = dynamic_cast<Player*>(this);
  object().SetLayer(static_cast<int>(CollisionLayer::Player));
  tactics = PlayerTactics{};
  action = PlayerActionData{};
  ai = GetComponent<PlayerAI>();
  gkc = GetComponent<GkController>();
  lc = GetComponent<LookController>();
  bc = GetComponent<BallController>();
  controller = GetComponent<platform::CharacterController>();
  motor = GetComponent<CharacterMotor>();
  locomotion = GetComponent<CharacterLocomotion>();
  InitializeColliders();
  if (Game::weather() == Weather::Snowy) CreateFootprints();
}

void BasePlayer::OnCreated() {
  isGoExit = false;
  name = data() ? data()->GetName(true, false, 16, false) : std::string();
  effectiveFoot = data() && data()->foot == Foot::Left ? Foot::Left : Foot::Right;
  GameSystem* s = system();
  ShowNameText(s && s->isShootoutModeActive());
  if (bc) bc->SetupPoints();
}

void BasePlayer::SetTactics(const PlayerTactics& value, bool apply) {
  bool wasGoalkeeper = tactics.mainPos == MainPos::GK;
  tactics = value;
  bool nowGoalkeeper = tactics.mainPos == MainPos::GK;
  if (nowGoalkeeper) {
    if (team) team->goalkeeper = _player;
    if (!gkc) gkc = &object().AddComponent<GkController>();
  } else if (gkc) {
    if (platform::Engine::current) platform::Engine::current->Destroy(*gkc);
    gkc = nullptr;
  }
  if (apply) ApplyTactics();
  if (isCustomized && wasGoalkeeper == nowGoalkeeper) return;
  DestroyColliders();
  // A slot set twice within the delay makes one set of capsules, not two.
  CancelInvoke("CreateColliders");
  Invoke("CreateColliders", kCollidersDelay, [this] { CreateColliders(); });
  if (PlayerLoader::current) PlayerLoader::CustomizePlayer(*this);
  for (PItem item : {PItem::Socks, PItem::HalfGloves, PItem::Armband, PItem::WristbandL, PItem::WristbandR}) {
    PlayerRenderer* r = GetItem(item);
    if (r && *r && !r->object()->activeSelf()) DestroyItem(item);
  }
}

void BasePlayer::ApplyTactics() {
  Pitch* p = pitch();
  if (!p || !team || !team->area) return;
  tactics.point = Geom::RotatePoint(tactics.rawPoint, p->centrePoint, team->area->rotateAngle);
  if (tactics.fieldPos == FieldPos::None) return;
  GoalDirections d = directions();
  if (isCentral()) {
    float l = p->halfLength;
    Vector3 start{d.back.x * l, d.back.y * l, tactics.point.z + d.back.z * l};
    Vector3 end{d.forward.x * l, d.forward.y * l, tactics.point.z + d.forward.z * l};
    tactics.zone.Create(start, end, tactics.mainPos == MainPos::DF ? 15.0f : 20.0f);
  } else if (isLeftWinger() || isRightWinger()) {
    Vector3 side = isLeftWinger() ? d.left : d.right;
    tactics.zone.Create(side * 10.0f, side * p->halfWidth, p->length);
  }
}

void BasePlayer::OnInjury(FoulType foulType) {
  injury = true;
  injuryInfo = Injury::CreateInfo(foulType);
  if (!motor) return;
  motor->sc.maxSpeed *= 0.85f;
  motor->maxSprintTime = 3;
}

void BasePlayer::ResetTimeParams() { holdingTime = dribblingTime = staticDribblingTime = sprintTime = 0; }

int BasePlayer::strength() const {
  const PlayerAttributes* a = attributes();
  float full = a ? a->GetSprintTime() : 0;
  // Without a sprint of his own there is nothing to tire from: full strength.
  if (full <= 0 || !motor) return 100;
  return static_cast<int>(std::nearbyint(motor->maxSprintTime * 100 / full));
}

int BasePlayer::CompareTo(const BasePlayer& other) const {
  auto onPitch = [](const BasePlayer& p) {
    return p.team && std::find(p.team->players.begin(), p.team->players.end(), p._player) != p.team->players.end();
  };
  bool mine = onPitch(*this), his = onPitch(other);
  if (mine != his) return mine ? -1 : 1;
  if (tactics.fieldPos == other.tactics.fieldPos) return 0;
  return tactics.fieldPos < other.tactics.fieldPos ? -1 : 1;
}

// The body: bone capsules, level of detail and culling, footprints, the view mode, and the
// animator capture that replays store and play back.
namespace {
void ReadColliders(const platform::ContentReader& r, const char* key, std::vector<ColliderInfo>& out) {
  const Json* list = r.List(key);
  if (!list) return;
  out.clear();
  for (const Json& item : *list) {
    platform::ContentReader entry = r.Entry(item);
    ColliderInfo info;
    entry.Get("obj", info.bone);
    if (info.bone.empty()) {
      platform::Log::Warning(r.owner().name() + ": a capsule of " + key + " names no bone");
      continue;
    }
    info.radius = 0.1f;
    info.height = 0.2f;
    entry.Get("radius", info.radius);
    entry.Get("height", info.height);
    entry.Get("direction", info.direction);
    entry.Get("center", info.center);
    info.height = std::max(info.height, 2 * info.radius);
    info.direction = std::clamp(info.direction, 0, 2);
    out.push_back(std::move(info));
  }
}

void SetActive(const PlayerRenderer& r, bool active) {
  if (r) r.object()->SetActive(active);
}
}  // namespace

// Authored: "bodyColliders" and "gkColliders": [{ "obj": bone name, "center": [x, y, z],
// "radius", "height", "direction" }], and the visual base's fields.
void BasePlayer::Read(const platform::ContentReader& r) {
  PlayerBehaviour::Read(r);
  ReadColliders(r, "bodyColliders", bodyColliders);
  ReadColliders(r, "gkColliders", gkColliders);
}

// Capsules.

void BasePlayer::InitializeColliders() {
  for (auto* list : {&bodyColliders, &gkColliders})
    for (ColliderInfo& info : *list) {
      if (!info.obj && !info.bone.empty()) info.obj = PartFinder::Find(object(), info.bone);
      if (!info.Initialize()) platform::Log::Warning(object().name() + ": no bone " + info.bone + " for its capsule");
    }
}

void BasePlayer::DestroyColliders() {
  colliders.clear();
  for (auto* list : {&bodyColliders, &gkColliders})
    for (ColliderInfo& info : *list) info.DestroyCollider();
}

void BasePlayer::CreateColliders() {
  auto add = [this](std::vector<ColliderInfo>& list) {
    for (ColliderInfo& info : list)
      if (platform::CapsuleCollider* c = info.CreateCollider()) colliders.push_back(c);
  };
  add(bodyColliders);
  if (tactics.mainPos == MainPos::GK) add(gkColliders);
}

void BasePlayer::CollidersEnabled(bool value) {
  for (platform::CapsuleCollider* c : colliders) c->SetEnabled(value);
}

void BasePlayer::CollisionDisabled(float time) {
  _collisionActiveTime = gameTime() + time;
  if (isCollisionDisabled()) CollidersEnabled(false);
}

bool BasePlayer::isCollisionDisabled() const { return gameTime() < _collisionActiveTime; }

void BasePlayer::CollisionNotifyDisabled(float time) { _collisionNotifyActiveTime = gameTime() + time; }

bool BasePlayer::isCollisionNotifyDisabled() const { return gameTime() < _collisionNotifyActiveTime; }

bool BasePlayer::CheckBallCollisions() const {
  Ball* b = ball();
  if (!b || colliders.empty()) return false;
  for (platform::Collider* hit : platform::Physics::OverlapSphere(b->position(), 0.2f, static_cast<int>(CollisionMask::Bone)))
    if (std::find(colliders.begin(), colliders.end(), hit) != colliders.end()) return true;
  return false;
}

// Visibility.

void BasePlayer::UpdateLod(Vector3 camPos) {
  float d = platform::Vectors::Distance(transform().position(), camPos);
  int level = d <= kFullBodyDistance ? 0 : (d <= kSecondBodyDistance ? 1 : 2);
  SetActive(bodyRenderer, level == 0);
  SetActive(body2Renderer, level == 1);
  SetActive(body3Renderer, level == 2);
}

bool BasePlayer::IsKeptVisible(bool inFrustum) const {
  if (isGoalkeeper() && gkc && gameTime() - gkc->lastAnimTime < kGkUncullTime) return true;
  if (inFrustum || isHolding() || isDribbling() || isPressPlayer() || isGkActioning()) return true;
  if (bc && bc->isBodyControlling()) return true;
  // Shooting and acting are the footballer's own timed states.
  const auto* owner = dynamic_cast<const MotorOwner*>(this);
  return owner && (owner->isShoting() || owner->isActioning());
}

void BasePlayer::UpdateCulling(bool inFrustum) {
  bool visible = IsKeptVisible(inFrustum);
  if (data() && data()->head > 0 && hairRenderer) hairRenderer.SetEnabled(visible);
  if (PlayerLoader::current && PlayerLoader::current->lodActive) {
    if (body2Renderer) body2Renderer.SetEnabled(visible);
    if (body3Renderer) body3Renderer.SetEnabled(visible);
  }
  for (PlayerRenderer* r : {&bodyRenderer, &headRenderer, &shadowRenderer})
    if (*r) r->SetEnabled(visible);
  if (!animator) return;
  animator->SetEnabled(visible);
  animator->cullingMode =
      visible ? platform::Animator::CullingMode::AlwaysAnimate : platform::Animator::CullingMode::CullCompletely;
}

void BasePlayer::ShowKitItems(bool d3) {
  for (PItem item : {PItem::Socks, PItem::HalfGloves, PItem::Armband, PItem::WristbandL, PItem::WristbandR})
    VisibleItem(item, d3);
  VisibleItem(PItem::GkGloves, d3 && isGoalkeeper());
}

void BasePlayer::ApplyGameSettings(const GameSettings& settings) {
  if (animator) animator->SetInteger(AnimParam::TurnDir, 0);
  bool d3 = settings.viewMode == ViewMode::D3;
  SetActive(headRenderer, d3);
  SetActive(bodyRenderer, d3);
  SetActive(bodyRenderer2D, !d3);
  if (PlayerLoader::current && PlayerLoader::current->lodActive) {
    SetActive(body2Renderer, d3);
    SetActive(body3Renderer, d3);
  }
  SetActive(shadowRenderer, !settings.isShadowActive());
  ShowKitItems(d3);
  if (platform::Transform* shadow = shadowRenderer.transform()) {
    shadow->SetLocalScale(d3 ? Vector3(1) : Vector3(2, 1, 2));
    platform::Transform* flat = bodyRenderer2D.transform();
    shadow->SetLocalPosition(!d3 && flat ? flat->localPosition() : Vector3(0));
  }
}

// Footprints.

void BasePlayer::CreateFootprints() {
  Pitch* p = pitch();
  if (!p) return;
  footprints.clear();
  for (int i = 0; i < kFootprintCount; ++i)
    if (platform::MeshRenderer* print = p->CreateFootprint()) footprints.push_back(print);
  footprintIndex = 0;
  footprintL = footprints.size() > 0 ? footprints[0] : nullptr;
  footprintR = footprints.size() > 1 ? footprints[1] : nullptr;
}

void BasePlayer::FootprintLoop() {
  if (footprints.empty()) return;
  footprintL = NextFootprint(bones.leftFoot, footprintL);
  footprintR = NextFootprint(bones.rightFoot, footprintR);
}

platform::MeshRenderer* BasePlayer::NextFootprint(platform::Transform* foot, platform::MeshRenderer* lastSteep) {
  if (!foot || footprints.empty()) return lastSteep;
  Vector3 at = foot->position();
  Vector3 last = lastSteep ? lastSteep->transform().position() : Vector3(0);
  if (at.y >= 0.1f || VectorXZ::Distance(at, last) <= 0.9f) return lastSteep;
  platform::MeshRenderer* print = footprints[footprintIndex];
  print->SetEnabled(true);
  print->transform().SetPosition(VectorXZ::XZ(at));
  footprintIndex = (footprintIndex + 1) % static_cast<int>(footprints.size());
  return print;
}

void BasePlayer::HideFootprints() {
  if (Game::weather() != Weather::Snowy) return;
  for (platform::MeshRenderer* print : footprints) print->SetEnabled(false);
}

// Animator.

void BasePlayer::ResetAnimator() {
  if (animator) animator->Rebind();
}

void BasePlayer::SetIdle(bool value) {
  animParams.idle = value;
  if (animator) animator->SetBool(AnimParam::Idle, value);
}

bool BasePlayer::IsAnimActive(int layer, std::string_view anim) const {
  return animator && layer >= 0 && layer < animator->layerCount() && animator->GetCurrentStateInfo(layer).IsName(anim);
}

bool BasePlayer::IsLayerActive(int layer) const {
  if (!animator || layer < 0 || layer >= animator->layerCount()) return false;
  return !animator->GetCurrentStateInfo(layer).IsName("Idle") || animator->IsInTransition(layer);
}

void BasePlayer::ResizeAnimatorStates(int size) {
  if (size >= 0 && static_cast<int>(_animatorStates.size()) != size) _animatorStates.resize(size);
}

std::vector<PlayerAnimatorState> BasePlayer::GetAnimatorStates() {
  _animatorStates.clear();
  if (!animator || !animator->enabled()) return _animatorStates;
  auto capture = [this](auto&& layers) {
    for (int layer : layers) {
      PlayerAnimatorState s;
      s.layer = layer;
      if (layer < animator->layerCount()) {
        platform::AnimatorStateInfo info = animator->GetCurrentStateInfo(layer);
        s.hash = info.fullPathHash;
        s.time = info.normalizedTime;
        if (animator->IsInTransition(layer)) {
          platform::AnimatorTransitionInfo trans = animator->GetTransitionInfo(layer);
          s.isTrans = true;
          s.transHash = trans.fullPathHash;
          s.transTime = trans.normalizedTime;
          s.transDuration = trans.duration;
        }
      }
      _animatorStates.push_back(s);
    }
  };
  if (isGoalkeeper())
    capture(AnimLayer::layersGk);
  else
    capture(AnimLayer::layers);
  return _animatorStates;
}

void BasePlayer::SetAnimatorStates(const std::vector<PlayerAnimatorState>& states) {
  if (!animator || !animator->enabled()) return;
  for (const PlayerAnimatorState& s : states) {
    if (s.layer < 0 || s.layer >= animator->layerCount() || animator->IsInTransition(s.layer)) continue;
    if (s.isTrans)
      animator->CrossFade(s.transHash, s.transDuration, s.layer, 0, s.transTime);
    else
      animator->Play(s.hash, s.layer, s.time);
  }
}

void BasePlayer::SetAnimatorParameters(const PlayerAnimatorParameters& p, float deltaTime) {
  if (!animator) return;
  animator->SetBool(AnimParam::Idle, p.idle);
  animator->SetBool(AnimParam::Holding, p.holding);
  animator->SetBool(AnimParam::Dribbling, p.dribbling);
  animator->SetBool(AnimParam::Guard, p.guard);
  animator->SetBool(AnimParam::Moving, p.moving);
  animator->SetBool(AnimParam::Motion, p.motion);
  animator->SetFloat(AnimParam::Speed, p.speed, p.speedDampTime, deltaTime);
  animator->SetFloat(AnimParam::Direction, p.direction, p.directionDampTime, deltaTime);
  animator->SetFloat(AnimParam::DirectionA, p.directionA, p.directionDampTime, deltaTime);
  animator->SetFloat(AnimParam::AngularSpeed, p.angularSpeed, p.angularSpeedDampTime, deltaTime);
}

// Replay.

PlayerRecData BasePlayer::GetRecData() {
  PlayerRecData rec;
  rec.player = this;
  rec.lookPoint = lookPoint;
  rec.bodyPosition = transform().position();
  rec.bodyDirection = transform().forward();
  rec.animParameters = animParams;
  rec.animStates = GetAnimatorStates();
  return rec;
}

const PlayerRecData* BasePlayer::FindRecData(const GameRecData& data) const {
  auto it = std::find_if(data.players.begin(), data.players.end(), [this](const PlayerRecData& p) { return p.player == this; });
  return it == data.players.end() ? nullptr : &*it;
}

void BasePlayer::OnStartPlayback(const GameRecData& data) {
  _activeObj = object().activeSelf();
  _animatorEnabled = animator && animator->enabled();
  _lastPosition = transform().position();
  _lastRotation = transform().eulerAngles();
  _lastAnimatorStates = GetAnimatorStates();
  OnResumePlayback(data);
}

void BasePlayer::OnResumePlayback(const GameRecData& data) {
  if (const PlayerRecData* rec = FindRecData(data)) {
    object().SetActive(true);
    transform().SetPosition(rec->bodyPosition);
    if (rec->bodyDirection != Vector3(0)) transform().SetForward(rec->bodyDirection);
    lookPoint = data.ballPosition;
    SetAnimatorParameters(rec->animParameters, App::deltaTime());
    SetAnimatorStates(rec->animStates);
  } else {
    object().SetActive(false);
    if (Pitch* p = pitch()) transform().SetPosition(p->exitPoint);
  }
  if (isGoalkeeper() && gkc) gkc->lastAnimTime = gameTime();
  CollidersEnabled(false);
  if (controller) controller->SetEnabled(false);
}

void BasePlayer::OnPlayback(const PlayerRecData& data, float deltaTime) {
  SetAnimatorParameters(data.animParameters, deltaTime);
  SetAnimatorStates(data.animStates);
}

void BasePlayer::OnPlayback(const GameRecData& data, float deltaTime) {
  if (const PlayerRecData* rec = FindRecData(data)) OnPlayback(*rec, deltaTime);
}

void BasePlayer::OnStopPlayback() {
  object().SetActive(_activeObj);
  if (animator) animator->SetEnabled(_animatorEnabled);
  transform().SetPosition(_lastPosition);
  transform().SetEulerAngles(_lastRotation);
  if (object().activeSelf()) {
    SetAnimatorParameters(animParams, App::deltaTime());
    SetAnimatorStates(_lastAnimatorStates);
  }
  if (isGoalkeeper() && gkc) gkc->lastAnimTime = gameTime();
}
