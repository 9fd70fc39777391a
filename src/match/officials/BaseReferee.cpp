/*
 * Holds what the main referee and the side officials share: their body parts, signals, flag and
 * card props, and their place during replays. Initialize finds the parts, then splits by isSide: a
 * side official is tied to a goal and keeps the flag, while the main one keeps the pipe and cards
 * and receives the match's fouls. Signals live in the animator's integers and are read back from
 * there, with timed calls showing or hiding props to follow the animation.
 */
#include "match/officials/BaseReferee.h"

#include <algorithm>

#include "data/GameSettings.h"
#include "footballers/LookController.h"
#include "footballers/PartFinder.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/officials/Referee.h"
#include "match/officials/RefereeMotor.h"
#include "match/replay/Recorder.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Transform.h"

using platform::Transform;
using platform::Vector3;

namespace {
platform::SceneObject* Under(Transform* bone, const char* name) {
  return bone ? PartFinder::Find(bone->object(), name) : nullptr;
}

// The pointer is cleared even without an engine, so later code such as SetShown and
// SetFlagTransform simply passes over the part.
void DestroyPart(platform::SceneObject*& part) {
  if (part && platform::Engine::current) platform::Engine::current->Destroy(*part);
  part = nullptr;
}

void SetShown(platform::SceneObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

// Where the flag sits in the hand for each pose: the hand and its local Euler angles.
struct FlagPlacement {
  bool left;
  Vector3 angles;
};

// The hand matters only for the side signals; the others use the right hand whatever was asked. A
// corner, for example, gives Right and Side1, so the flag sits in the right hand at {0, -80,
// -170}.
FlagPlacement PlacementFor(Hand hand, FlagSignal signal) {
  bool left = hand == Hand::Left;
  switch (signal) {
    case FlagSignal::Middle3: return {false, {0, -60, -70}};
    case FlagSignal::Side1:
    case FlagSignal::Side2: return left ? FlagPlacement{true, {0, -100, -190}} : FlagPlacement{false, {0, -80, -170}};
    case FlagSignal::Side3: return left ? FlagPlacement{true, {0, -85, 110}} : FlagPlacement{false, {0, -85, -110}};
    default: return {false, {0, -90, -90}};
  }
}

// The flag's resting pose in the right hand.
constexpr Vector3 kFlagRestAngles{10, -70, -110};
}  // namespace

// For a side official this is the team of his goal. For the main referee it follows the ball: the
// owner's team, or with no owner the team of the last player to touch the current shot, so it can
// be null and can change during play.
Team* BaseReferee::team() const {
  if (isSide()) return goal ? goal->team : nullptr;
  Ball* b = ball();
  if (!b) return nullptr;
  Player* p = b->owner();
  if (!p && b->shot) p = b->shot->lastTouched;
  return p ? p->team : nullptr;
}

Ball* BaseReferee::ball() const { return Game::ball.get(); }

GameSystem* BaseReferee::system() const { return Game::system.get(); }

OffsideManager* BaseReferee::offside() const { return OffsideManager::current; }

bool BaseReferee::isHandSignalActive() const { return animator && animator->GetInteger("HandSignal") > 0; }

bool BaseReferee::isFlagSignalActive() const { return animator && animator->GetInteger("FlagSignal") > 0; }

HandSignal BaseReferee::handSignal() const {
  return animator ? static_cast<HandSignal>(animator->GetInteger("HandSignal")) : HandSignal::None;
}

FlagSignal BaseReferee::flagSignal() const {
  return animator ? static_cast<FlagSignal>(animator->GetInteger("FlagSignal")) : FlagSignal::None;
}

Vector3 BaseReferee::position() const { return VectorXZ::XZ(transform().position()); }

void BaseReferee::SetPosition(Vector3 value) { transform().SetPosition(VectorXZ::XZ(value)); }

Vector3 BaseReferee::direction() const { return VectorXZ::Normalize(transform().forward()); }

void BaseReferee::SetDirection(Vector3 value) {
  Vector3 d = VectorXZ::Normalize(value);
  // A vector with almost no ground direction is ignored and the current heading stays, since there
  // is nothing to face.
  if (glm::length(d) > 1e-5f) transform().SetForward(d);
}

// With no ball the result is 0, the same as standing right at it.
float BaseReferee::DistanceToBall() const {
  Ball* b = ball();
  return b ? Distance(b->position()) : 0;
}

void BaseReferee::Initialize() {
  GameSystem* s = system();
  // Null when this object is not a Referee; it is then left out of the referees list.
  _referee = dynamic_cast<Referee*>(this);
  if (s && _referee) s->referees.push_back(_referee);
  // Has to come before the props are destroyed or hidden below, as those steps work on the
  // pointers found here.
  FindParts();
  if (animator) animator->applyRootMotion = false;
  if (isSide()) {
    if (goal) goal->referee = _referee;
    DestroyPart(pipe);
    DestroyPart(redCard);
    DestroyPart(yellowCard);
    return;
  }
  HideObj();
  if (s) {
    s->referee = _referee;
    // The match's fouls reach him: he whistles, and shows the card while the restart waits.
    s->onFoul = [s](Player& offender, CardType card) {
      // The referee is looked up when the foul happens, not captured, so one cleared by OnDestroy
      // is not called.
      if (s->referee) s->referee->OnFoul(&offender, card);
    };
  }
  DestroyPart(flag);
  // The ends of his run lie kRunEndDistance from each goal along that goal's direction. Without a
  // SideManager or a goal, the point keeps its earlier value.
  if (SideManager* sides = SideManager::current) {
    Goal* g1 = sides->GetGoal(1);
    Goal* g2 = sides->GetGoal(2);
    if (g1) minPoint = g1->position + g1->direction * kRunEndDistance;
    if (g2) maxPoint = g2->position + g2->direction * kRunEndDistance;
  }
}

void BaseReferee::OnDestroy() {
  if (GameSystem* s = system()) {
    std::erase(s->referees, _referee);
    // Only the referee in charge clears the foul handler; a side official leaving must not silence
    // him. The first test keeps a null _referee from matching an empty slot.
    if (s->referee && s->referee == _referee) {
      s->referee = nullptr;
      s->onFoul = nullptr;
    }
  }
}

// The animator comes first because the bones are asked of it; without one, the hands and
// everything beneath them stay null. The flag is searched under the right hand, so this must run
// before a signal has moved it to the left.
void BaseReferee::FindParts() {
  platform::SceneObject& self = object();
  animator = GetComponent<platform::Animator>();
  motor = GetComponent<RefereeMotor>();
  lc = GetComponent<LookController>();
  bodyRenderer = PlayerRenderer::On(PartFinder::Find(self, "body"));
  shadowRenderer = PlayerRenderer::On(PartFinder::Find(self, "shadow"));
  auto bone = [&](platform::HumanBone b) { return animator ? animator->GetBoneTransform(b) : nullptr; };
  wristbandL = PlayerRenderer::On(Under(bone(platform::HumanBone::LeftLowerArm), "wristband_L"));
  wristbandR = PlayerRenderer::On(Under(bone(platform::HumanBone::RightLowerArm), "wristband_R"));
  head = bone(platform::HumanBone::Head);
  leftHand = bone(platform::HumanBone::LeftHand);
  rightHand = bone(platform::HumanBone::RightHand);
  flag = Under(rightHand, "flag");
  pipe = Under(rightHand, "pipe");
  redCard = Under(rightHand, "redCard");
  yellowCard = Under(rightHand, "yellowCard");
}

// At most one prop is shown, and a name that matches none hides all three.
void BaseReferee::ShowObj(const std::string& objName) {
  SetShown(pipe, objName == "pipe");
  SetShown(redCard, objName == "rcard");
  SetShown(yellowCard, objName == "ycard");
}

void BaseReferee::SetHandSignal(HandSignal signal) {
  // Read before the animator is overwritten, because leaving a card signal hides the props later
  // than leaving a whistle does.
  HandSignal previous = handSignal();
  if (animator) animator->SetInteger("HandSignal", static_cast<int>(signal));
  // A card still waiting to appear is dropped, so it does not pop up during the next signal.
  CancelInvoke("ShowCardObj");
  switch (signal) {
    case HandSignal::Whistle1:
    case HandSignal::Whistle2: ShowObj("pipe"); break;
    case HandSignal::None:
      if (previous == HandSignal::Card) Invoke("HideObj", kCardHideDelay, [this] { HideObj(); });
      else HideObj();
      break;
    case HandSignal::Card: break;
  }
}

// The card appears after kCardShowDelay rather than at once. Both colours share one timer name, so
// a single cancel in the other overload covers either.
void BaseReferee::SetHandSignal(CardType card) {
  if (animator) animator->SetInteger("HandSignal", static_cast<int>(HandSignal::Card));
  // A delayed hide left from an earlier card would otherwise take this one out of his hand.
  CancelInvoke("HideObj");
  if (card == CardType::Yellow || card == CardType::SYellow)
    Invoke("ShowCardObj", kCardShowDelay, [this] { ShowYellowCard(); });
  else if (card == CardType::Red)
    Invoke("ShowCardObj", kCardShowDelay, [this] { ShowRedCard(); });
}

void BaseReferee::SetFlagSignal(Hand hand, FlagSignal signal) {
  if (animator) {
    animator->SetInteger("FlagHand", static_cast<int>(hand));
    animator->SetInteger("FlagSignal", static_cast<int>(signal));
  }
  // A reset pending from the last signal would pull the flag back to rest in the middle of this
  // one.
  CancelInvoke("ResetFlag");
  if (signal == FlagSignal::None) {
    Invoke("ResetFlag", kFlagResetDelay, [this] { ResetFlag(); });
    return;
  }
  // Signals past Side3 change the animation but leave the flag where it is in the hand.
  if (static_cast<int>(signal) > static_cast<int>(FlagSignal::Side3)) return;
  FlagPlacement p = PlacementFor(hand, signal);
  SetFlagTransform(p.left ? leftHand : rightHand, p.angles);
}

void BaseReferee::SetFlagTransform(Transform* hand, Vector3 angles) {
  if (!flag || !hand) return;
  Transform& t = flag->transform();
  // The parent is set first, as the position and angles that follow are relative to the hand. A
  // hand without its pivot holds the flag at its own origin.
  t.SetParent(hand, false);
  Transform* pivot = hand->Find(hand == leftHand ? "pivotL" : "pivotR");
  t.SetLocalPosition(pivot ? pivot->localPosition() : Vector3(0));
  t.SetLocalEulerAngles(angles);
}

void BaseReferee::ResetFlag() { SetFlagTransform(rightHand, kFlagRestAngles); }

void BaseReferee::GetSignalInfo(GameAction action, const Team* attackingTeam, Hand& hand, FlagSignal& signal) const {
  // Throw-ins and free kicks use the left hand when the attacking team is the one team() returns,
  // otherwise the right, also when attackingTeam is null. So a throw-in to the team of a side
  // official's goal gives Left and Side2, which PlacementFor turns into {0, -100, -190}.
  Hand byTeam = attackingTeam && attackingTeam == team() ? Hand::Left : Hand::Right;
  switch (action) {
    case GameAction::Centre: hand = Hand::Left, signal = FlagSignal::Side2; return;
    case GameAction::Corner: hand = Hand::Right, signal = FlagSignal::Side1; return;
    case GameAction::Penalty: hand = Hand::Right, signal = FlagSignal::Middle1; return;
    case GameAction::Out: hand = Hand::Right, signal = FlagSignal::Middle2; return;
    case GameAction::ThrowIn: hand = byTeam, signal = FlagSignal::Side2; return;
    case GameAction::Offside: hand = Hand::Right, signal = FlagSignal::Middle3; return;
    case GameAction::Freekick: hand = byTeam, signal = FlagSignal::Side3; return;
    default: hand = Hand::None, signal = FlagSignal::None; return;
  }
}

void BaseReferee::SetMoveAction(Vector3 destinationPoint, Vector3 bodyTarget) {
  _destinationPoint = destinationPoint;
  _bodyTarget = bodyTarget;
  _moveAction = MoveAction::Destination;
}

void BaseReferee::ApplyGameSettings(const GameSettings& settings) {
  bool d3 = settings.viewMode == ViewMode::D3;
  for (PlayerRenderer* r : {&headRenderer, &bodyRenderer, &wristbandL, &wristbandR})
    if (*r) r->SetEnabled(d3);
  // The shadow part is shown only in the 3D view and while the settings' own shadows are off, so
  // the two are not drawn together.
  if (shadowRenderer) shadowRenderer.SetEnabled(d3 && !settings.isShadowActive());
  if (flag) flag->SetActive(d3);
}

void BaseReferee::OnAnimatorUpdate() {
  if (animator) animator->SetBool("HasFlag", isSide());
}

void BaseReferee::OnStartPlayback() {
  Transform& t = transform();
  // Saved before any move, and for offside replays too, because OnStopPlayback restores the pose
  // without asking which replay ran.
  _position = t.position();
  _rotation = t.eulerAngles();
  Recorder* r = Game::recorder.get();
  // In an offside replay the official stays in place; in others he is moved to the pitch's exit
  // point.
  if (r && r->activePlayback().action == PlaybackAction::Offside) return;
  if (Pitch* p = Game::pitch.get()) t.SetPosition(p->exitPoint);
}

// Relies on the pose saved by OnStartPlayback, so the two calls must come in pairs.
void BaseReferee::OnStopPlayback() {
  Transform& t = transform();
  t.SetPosition(_position);
  t.SetEulerAngles(_rotation);
}
