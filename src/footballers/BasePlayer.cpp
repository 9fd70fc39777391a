/*
 * Links the footballer to his match and prepares him for his slot. The shortcuts go through his
 * team or the game's globals, and those that go through the team give null or false while he has
 * none. OnCreate gathers his sibling components and clears his tactics, so a slot has to be set
 * after it. SetTactics stores the slot, adds or removes the goalkeeper component and refreshes
 * body and kit. ApplyTactics turns the slot into pitch coordinates and a zone, using the own
 * goal's directions. Injury and strength meet in the motor's longest sprint time.
 */
#include "footballers/BasePlayer.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "data/players/Injury.h"
#include "data/players/MainPos.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/LookController.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "platform/CharacterController.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/UIRadar.h"

using platform::Vector3;

namespace {
// His match name is the record's short name in at most this many characters.
constexpr int kNameLength = 16;
// A central slot's tactical zone is a strip along the pitch this wide (m), narrower for a
// defender; a winger's runs from this far (m) off the centre line to the touchline.
constexpr float kDefenderZoneWidth = 15.0f;
constexpr float kCentralZoneWidth = 20.0f;
constexpr float kWingZoneStart = 10.0f;
// An injury leaves him this share of his top speed and this longest sprint (s).
constexpr float kInjuredSpeedShare = 0.85f;
constexpr float kInjuredSprintTime = 3;
}  // namespace

BasePlayer::BasePlayer() : tracer(this), stats(this) {}

float BasePlayer::gameTime() const { return static_cast<float>(platform::Time::time()); }

// Shortcuts.

Ball* BasePlayer::ball() const { return Game::ball.get(); }
Pitch* BasePlayer::pitch() const { return Game::pitch.get(); }
GameSystem* BasePlayer::system() const { return Game::system.get(); }
// The game system keeps the event; callers get a plain pointer, null when there is no system or no
// event yet.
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
// Returned by value, so a caller without a goal still gets a usable default struct instead of a
// null to test.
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
// The kit follows the slot's main position, so the answer changes as soon as SetTactics moves him
// into or out of goal.
Ref<Jersey> BasePlayer::GetJersey() {
  return team && team->info ? team->info->GetJersey(tactics.mainPos == MainPos::GK) : nullptr;
}

// Lifecycle and state.

void BasePlayer::OnCreate() {
  PlayerBehaviour::OnCreate();
  // Stays null if the object is not a Player, which is why OnCreated tests it before adding him to
  // the radar.
  _player = dynamic_cast<Player*>(this);
  object().SetLayer(static_cast<int>(CollisionLayer::Player));
  tactics = PlayerTactics{};
  action = PlayerActionData{};
  ai = GetComponent<PlayerAI>();
  // Null for a body without the component; SetTactics then adds one when he is given the
  // goalkeeper's slot.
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
  // Without a record the name is empty, and the foot below falls back to right, as it does for
  // every value other than left.
  name = data() ? data()->GetName(true, false, kNameLength, false) : std::string();
  effectiveFoot = data() && data()->foot == Foot::Left ? Foot::Left : Foot::Right;
  GameSystem* s = system();
  ShowNameText(s && s->isShootoutModeActive());
  if (bc) bc->SetupPoints();
  if (App::isKVZ() && UIRadar::current && _player) UIRadar::current->AddPlayer(*_player);
}

void BasePlayer::SetTactics(const PlayerTactics& value, bool apply) {
  // Read before the slot is overwritten, because the test further down needs the old role to tell
  // whether he changed between goalkeeper and outfield.
  bool wasGoalkeeper = tactics.mainPos == MainPos::GK;
  tactics = value;
  bool nowGoalkeeper = tactics.mainPos == MainPos::GK;
  if (nowGoalkeeper) {
    if (team) team->goalkeeper = _player;
    if (!gkc) gkc = &object().AddComponent<GkController>();
  } else if (gkc) {
    if (platform::Engine::current) platform::Engine::current->Destroy(*gkc);
    // Cleared even when there is no engine to destroy the component, so gkc is null for an
    // outfield player from here on.
    gkc = nullptr;
  }
  if (apply) ApplyTactics();
  // A body already customized keeps its capsules and kit when he moves between two outfield slots,
  // say defender to forward. The first set-up, or a change into or out of goal, goes on to rebuild
  // both.
  if (isCustomized && wasGoalkeeper == nowGoalkeeper) return;
  // The old capsules go at once and the new ones come 0.2 s later, so he has none in between.
  DestroyColliders();
  // A slot set twice within the delay makes one set of capsules, not two.
  CancelInvoke("CreateColliders");
  Invoke("CreateColliders", kCollidersDelay, [this] { CreateColliders(); });
  if (PlayerLoader::current) PlayerLoader::CustomizePlayer(*this);
  for (PItem item : {PItem::Socks, PItem::HalfGloves, PItem::Armband, PItem::WristbandL, PItem::WristbandR}) {
    PlayerRenderer* r = GetItem(item);
    // Runs after the customizing step, so an item whose object is inactive by then is removed
    // rather than kept hidden.
    if (r && *r && !r->object()->activeSelf()) DestroyItem(item);
  }
}

void BasePlayer::ApplyTactics() {
  Pitch* p = pitch();
  if (!p || !team || !team->area) return;
  // Always rotated from the raw point, never from the previous result, so calling this again on a
  // change of sides does not add up rotations.
  tactics.point = Geom::RotatePoint(tactics.rawPoint, p->centrePoint, team->area->rotateAngle);
  if (tactics.fieldPos == FieldPos::None) return;
  GoalDirections d = directions();
  // The strip runs the pitch's whole length at the slot's own z. With forward along +x, a half
  // length of 50 and a point at z 8, a defender's goes from (-50, 0, 8) to (50, 0, 8), 15 m wide.
  if (isCentral()) {
    float l = p->halfLength;
    Vector3 start{d.back.x * l, d.back.y * l, tactics.point.z + d.back.z * l};
    Vector3 end{d.forward.x * l, d.forward.y * l, tactics.point.z + d.forward.z * l};
    tactics.zone.Create(start, end, tactics.mainPos == MainPos::DF ? kDefenderZoneWidth : kCentralZoneWidth);
  } else if (isLeftWinger() || isRightWinger()) {
    Vector3 side = isLeftWinger() ? d.left : d.right;
    // The axis points sideways here, so the pitch length is passed as the width. With a half width
    // of 34 the zone covers 10 to 34 m off the centre line, from end to end.
    tactics.zone.Create(side * kWingZoneStart, side * p->halfWidth, p->length);
  }
}

void BasePlayer::OnInjury(FoulType foulType) {
  injury = true;
  injuryInfo = Injury::CreateInfo(foulType);
  // The injury is recorded even without a motor; only the slowdown needs one.
  if (!motor) return;
  // Scales the current top speed, 8 becoming 6.8, while the sprint time below is replaced
  // outright.
  motor->sc.maxSpeed *= kInjuredSpeedShare;
  motor->maxSprintTime = kInjuredSprintTime;
}

void BasePlayer::ResetTimeParams() { holdingTime = dribblingTime = staticDribblingTime = sprintTime = 0; }

int BasePlayer::strength() const {
  const PlayerAttributes* a = attributes();
  float full = a ? a->GetSprintTime() : 0;
  // Without a sprint of his own there is nothing to tire from: full strength.
  if (full <= 0 || !motor) return 100;
  // After an injury the motor's value is 3 s, so a man whose attributes give 12 s shows 25
  // percent.
  return static_cast<int>(std::nearbyint(motor->maxSprintTime * 100 / full));
}

// Negative puts this player first. A man without a team, or not in its player list, counts as off
// the pitch. Two with the same field position compare equal, so their order is left to the sort.
int BasePlayer::CompareTo(const BasePlayer& other) const {
  auto onPitch = [](const BasePlayer& p) {
    return p.team && std::find(p.team->players.begin(), p.team->players.end(), p._player) != p.team->players.end();
  };
  bool mine = onPitch(*this), his = onPitch(other);
  if (mine != his) return mine ? -1 : 1;
  if (tactics.fieldPos == other.tactics.fieldPos) return 0;
  return tactics.fieldPos < other.tactics.fieldPos ? -1 : 1;
}
