/*
 * Steers an official frame by frame and answers the calls of the match flow. OnFrame hands the
 * motor a destination, a look point and a speed share; the step after animation then turns the
 * head. The match-flow calls don't move him themselves: they set a move action or a signal and
 * leave a timed step or a routine to end it. A card runs as one routine, which owns isCardAction
 * and cardPlayer until its last step clears them along with the system's refereeAction.
 */
#include "match/officials/Referee.h"

#include "footballers/LookController.h"
#include "footballers/player/Player.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/officials/RefereeMotor.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "ui/CardHUD.h"
#include "ui/UIEvent.h"

using platform::Vector3;

namespace {
// The motor walks the last few metres to a point at this share of his speed.
constexpr float kNearSpeedRate = 0.8f;
constexpr float kNearDistance = 4;
constexpr float kStoppingDistance = 1.5f;
// After a goal he walks back for the kick-off after this many seconds; after a half he walks off.
constexpr float kGoalWalkMin = 1, kGoalWalkMax = 1.5f;
constexpr float kExitWalkMin = 2.5f, kExitWalkMax = 3;
// A foul without a card: he steps this share of the way towards the ball, then follows play again.
constexpr float kFoulStepShare = 0.2f;
constexpr float kFoulFollowTime = 2;
// The flag stays up this long for an offside and for any other restart.
constexpr float kOffsideFlagTime = 3, kFlagTime = 2;
// Card sequence waits.
constexpr float kSadnessDelay = 0.5f;
constexpr float kCardHoldTime = 1.5f;
constexpr float kSecondYellowHold = 1, kSecondYellowGap = 0.5f;
constexpr float kCardEndWait = 1;

float RandomRange(float a, float b) { return platform::Random::Range(a, b); }
}  // namespace

// ---- the frame ----

void Referee::OnFrame() {
  GameSystem* s = system();
  if (!s || !s->isActive || Game::isPaused() || Game::isPlayback()) return;
  OnAnimatorUpdate();
  if (!motor) return;
  Vector3 target = GetMoveTarget();
  Vector3 body = GetBodyTarget();
  // Read before the new destination is set, so the slow-down is judged on the previous frame's
  // target: 3 m left gives a rate of 0.8, 4 m gives 1.
  float remaining = motor->remainingDistance();
  // The motor starts out stopped, and its Loop returns at once while that flag is set.
  motor->SetIsStop(false);
  motor->destination = target;
  motor->lookPoint = body;
  motor->speedRate = remaining < kNearDistance ? kNearSpeedRate : 1;
  motor->stoppingDistance = kStoppingDistance;
  motor->Loop();
}

void Referee::OnAfterAnimation() {
  GameSystem* s = system();
  if (!s || !s->isActive || !lc) return;
  Vector3 target = GetHeadTarget();
  // The zero vector stands for no target; the head then gets no look call in this frame.
  if (target != Vector3(0)) lc->Look(target);
}

// ---- the match flow's calls ----

void Referee::OnGameContinue() {
  GameSystem* s = system();
  // In a shootout he keeps the move action he has instead of following play.
  if ((Game::isMatch() || Game::isAttackAndDefend()) && s && !s->isPenalties) SetMoveAction(MoveAction::Positioning);
}

void Referee::OnGoal() {
  GameSystem* s = system();
  if (Game::isMatch() && s && !s->isPenalties) GoTarget(initialPoint, RandomRange(kGoalWalkMin, kGoalWalkMax));
}

void Referee::OnEndHalf() {
  Pitch* p = Game::pitch.get();
  GoTarget(p ? p->exitPoint : initialPoint, RandomRange(kExitWalkMin, kExitWalkMax));
}

void Referee::OnFoul(Player* player, CardType card) {
  PlayWhistle(HandSignal::Whistle2, Whistle::Short);
  // A card without a player can't be shown to anyone, so it is handled like a foul without a card.
  if (card != CardType::None && player) {
    isCardAction = true;
    cardPlayer = player;
    // An earlier card sequence must end first, or two routines would both drive his arm and his
    // feet.
    StopRoutine(_cardRoutine);
    _cardRoutine = StartRoutine(ShowCard(player, card));
    return;
  }
  GameSystem* s = system();
  Vector3 ballPoint = s && s->lastEvent ? s->lastEvent->ballPoint : position();
  // With the ball 10 m away he steps 2 m towards it, facing it. Without a last event the ball
  // point is his own position, so the step has no length.
  SetMoveAction(position() + (ballPoint - position()) * kFoulStepShare, ballPoint);
  SetAction(MoveAction::Positioning, kFoulFollowTime);
}

void Referee::PlayWhistle(HandSignal signal, Whistle whistle) {
  float duration = whistle == Whistle::Halftime || whistle == Whistle::Fulltime ? kWhistleEndTime
                   : whistle == Whistle::Long                                   ? kWhistleLongTime
                                                                                : kWhistleShortTime;
  if (GameSystem* s = system()) s->PlayWhistle(whistle);
  SetHandSignal(signal);
  EndHandSignal(duration);
}

void Referee::StartFlagSignal() {
  GameSystem* s = system();
  if (!s || !s->lastEvent) return;
  Hand hand = Hand::None;
  FlagSignal signal = FlagSignal::None;
  GetSignalInfo(s->lastEvent->action, s->lastEvent->useTeam, hand, signal);
  SetFlagSignal(hand, signal);
  // He stands facing his spawn direction while the flag is up; EndFlagSignal sends him back to
  // following play.
  SetMoveAction(MoveAction::Stay);
  SetDirection(initialDirection);
  EndFlagSignal(MoveAction::Positioning, s->lastEvent->action == GameAction::Offside ? kOffsideFlagTime : kFlagTime);
}

void Referee::OnShotOut() {
  SetFlagSignal(Hand::Right, FlagSignal::Middle2);
  EndFlagSignal(MoveAction::Stay, kFlagTime);
}

// ---- timed steps ----

void Referee::SetAction(MoveAction action, float time) {
  Invoke("SetAction", time, [this, action] { SetMoveAction(action); });
}

void Referee::EndHandSignal(float time) {
  Invoke("EndHandSignal", time, [this] { SetHandSignal(HandSignal::None); });
}

void Referee::EndFlagSignal(MoveAction action, float time) {
  // The values go in as parameters because the routine's frame keeps copies of them, while
  // captures would die with the temporary lambda at the first wait.
  StartRoutine([](Referee* self, MoveAction a, float t) -> platform::Routine {
    co_await platform::WaitSeconds{t};
    // If a replay is running when the time is up, the flag stays raised until the replay ends.
    co_await platform::WaitWhile{[] { return Game::isPlayback(); }};
    self->SetMoveAction(a);
    self->SetFlagSignal(Hand::None, FlagSignal::None);
  }(this, action, time));
}

void Referee::GoTarget(Vector3 target, float time) {
  StartRoutine([](Referee* self, Vector3 point, float t) -> platform::Routine {
    co_await platform::WaitSeconds{t};
    // A raised flag holds him back: the walk starts only once the signal has ended, even if the
    // delay is long over.
    co_await platform::WaitWhile{[self] { return self->isFlagSignalActive(); }};
    self->SetMoveAction(point, point);
  }(this, target, time));
}

platform::Routine Referee::ShowCard(Player* player, CardType card) {
  SetMoveAction(position(), player->position());
  for (;;) {
    float d = VectorXZ::Distance(position(), player->position());
    // Two conditions must hold: he is near enough, and the arm is free again after the whistle
    // signal that OnFoul started. The walk aims at 9 m while 10 m is enough, so he needn't reach
    // the exact point. The target is worked out anew each frame, as the player may move.
    if (d <= kCardDistance && !isHandSignalActive()) break;
    if (d > kCardDistance) SetMoveAction(Geom::MovePoint(player->position(), position(), kCardWalkDistance), player->position());
    co_await platform::NextFrame{};
  }
  SetHandSignal(card);
  if (player->isActive() && !player->isSadness() && player->suspended) player->PersonalSadness(kSadnessDelay);
  co_await platform::WaitSeconds{kCardShowDelay};
  GameSystem* s = system();
  bool penalty = s && s->lastEvent && s->lastEvent->action == GameAction::Penalty;
  if (CardHUD* hud = CardHUD::current) hud->Show(*player, card);
  if (UIEvent* banner = UIEvent::current) banner->ShowFoul(player, penalty, card);
  // A second yellow lowers the arm before the red goes up. That adds 1.5 seconds: 4.5 from the
  // first signal to the end of the sequence, against 3 for a single card.
  if (card == CardType::SYellow) {
    co_await platform::WaitSeconds{kSecondYellowHold};
    SetHandSignal(HandSignal::None);
    co_await platform::WaitSeconds{kSecondYellowGap};
    SetHandSignal(CardType::Red);
  }
  co_await platform::WaitSeconds{kCardHoldTime};
  SetHandSignal(HandSignal::None);
  co_await platform::WaitSeconds{kCardEndWait};
  isCardAction = false;
  cardPlayer = nullptr;
  SetMoveAction(MoveAction::Positioning);
  if (GameSystem* sys = system()) sys->refereeAction = false;
}
