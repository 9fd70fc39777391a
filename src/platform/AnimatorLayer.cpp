/*
 * Plays one layer of a controller: a current state and, during a fade, a next state whose share
 * rises to 1. Step moves the clocks; outside a fade, TryTransitions picks the first transition
 * that Passes, and Start hands it to CrossFade. Slot times are counted in state lengths, so 1.5 is
 * halfway through the second round. Reset comes first, since it sets the controller and layer the
 * rest reads.
 */
#include "platform/AnimatorLayer.h"

#include <cmath>

namespace platform {

namespace {
using Controller = AnimatorController;

// A looping state with an exit time below 1 is tested in each round: at time 2.95 an exit time of
// 0.9 is reached, at 2.3 it is not. From 1 upwards the total time counts.
bool ExitReached(float time, float exitTime, bool loop) {
  if (!loop || exitTime >= 1) return time >= exitTime;
  return time - std::floor(time) >= exitTime;
}
}  // namespace

// Keeps plain pointers, so the controller must outlive its use here, and index must be valid.
void AnimatorLayer::Reset(const AnimatorController& controller, int index) {
  _controller = &controller;
  _layer = &controller.layers()[index];
  _index = index;
  weight = _layer->weight;
  _current = {_layer->defaultState, 0, 0};
  _next = {};
  _inTransition = false;
  _transition = -1;
  _adHocName.reserve(128);
}

float AnimatorLayer::Length(int state, const std::vector<float>& parameters) const {
  return state < 0 ? 1 : _controller->StateLength(_index, state, parameters.data());
}

void AnimatorLayer::Advance(Slot& slot, float seconds, const std::vector<float>& parameters) const {
  slot.previousTime = slot.time;
  if (slot.state < 0) return;
  float length = Length(slot.state, parameters);
  float speed = _controller->StateSpeed(_index, slot.state, parameters.data());
  // Half a second at speed 2 in a 4 s state adds 0.25. The length is taken anew on each call, so a
  // changing blend alters the pace without making the time jump.
  if (length > 1e-6f) slot.time += seconds * speed / length;
}

void AnimatorLayer::Step(float seconds, std::vector<float>& parameters) {
  Advance(_current, seconds, parameters);
  if (_inTransition) {
    Advance(_next, seconds, parameters);
    _elapsed += std::fabs(seconds);  // played backwards, a fade still runs its course
    if (_elapsed >= _duration) {
      _current = _next;
      _inTransition = false;
    }
    // No transition is tried during a fade or on the step that ends it; the new state's own are
    // first tested on the next step.
    return;
  }
  TryTransitions(parameters);
}

bool AnimatorLayer::Passes(const AnimatorController::Transition& t, const std::vector<float>& parameters) const {
  // Otherwise an any-state transition would restart its own destination for as long as its
  // conditions hold.
  if (t.source < 0 && !t.canTransitionToSelf && t.destination == _current.state) return false;
  if (t.hasExitTime && !ExitReached(_current.time, t.exitTime, _layer->states[_current.state].loop)) return false;
  for (const auto& c : t.conditions) {
    float v = parameters[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case Controller::ConditionMode::If: ok = v != 0; break;
      case Controller::ConditionMode::IfNot: ok = v == 0; break;
      case Controller::ConditionMode::Greater: ok = v > c.threshold; break;
      case Controller::ConditionMode::Less: ok = v < c.threshold; break;
      case Controller::ConditionMode::Equals: ok = v == std::round(c.threshold); break;
      case Controller::ConditionMode::NotEqual: ok = v != std::round(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

// Any-state transitions go before the state's own, both in authored order, and the first that
// passes wins.
bool AnimatorLayer::TryTransitions(std::vector<float>& parameters) {
  if (_current.state < 0) return false;
  for (int t : _layer->anyStateTransitions)
    if (Passes(_layer->transitions[t], parameters)) return Start(t, parameters), true;
  for (int t : _layer->states[_current.state].transitions)
    if (Passes(_layer->transitions[t], parameters)) return Start(t, parameters), true;
  return false;
}

void AnimatorLayer::Start(int transition, std::vector<float>& parameters) {
  const auto& t = _layer->transitions[transition];
  // Triggers are used up only by the transition taken; one that fails its other conditions leaves
  // them set.
  for (const auto& c : t.conditions)
    if (_controller->parameters()[c.parameter].type == Controller::ParameterType::Trigger) parameters[c.parameter] = 0;
  // A duration of 0.25 from a 2 s state is a fade of 0.5 s.
  float seconds = t.fixedDuration ? t.duration : t.duration * Length(_current.state, parameters);
  CrossFade(t.destination, seconds, t.offset, 0, transition, parameters);
}

void AnimatorLayer::Play(int state, float normalizedTime) {
  _current = {state, normalizedTime, normalizedTime};
  _next = {};
  _inTransition = false;
}

void AnimatorLayer::CrossFade(int state, float durationSeconds, float offset, float progress, int transition,
                              const std::vector<float>& parameters) {
  // Interrupted midway, the fade goes on from whichever state shows more.
  if (_inTransition && transitionWeight() >= 0.5f) _current = _next;
  if (durationSeconds <= 0 || progress >= 1) {
    // With nothing left to fade, the state starts where the finished fade would have brought it at
    // normal speed: offset 0.1 plus 0.5 s in a 2 s state gives 0.35.
    float done = durationSeconds > 0 ? durationSeconds : 0;
    Play(state, offset + done / std::max(Length(state, parameters), 1e-6f));
    return;
  }
  progress = std::max(progress, 0.0f);
  // Measured after a possible switch of the current state above; TransitionInfo divides by it,
  // hence the lower bound.
  _sourceLength = std::max(Length(_current.state, parameters), 1e-6f);
  _duration = durationSeconds;
  _elapsed = progress * durationSeconds;
  float destination = offset + _elapsed / std::max(Length(state, parameters), 1e-6f);
  _next = {state, destination, destination};
  _inTransition = true;
  const auto* authored = transition >= 0 ? &_layer->transitions[transition] : nullptr;
  // An interrupted fade may now start from another state than the authored transition names, and
  // then it gets a name of its own.
  _transition = authored && (authored->source < 0 || authored->source == _current.state) ? transition : -1;
  if (_transition < 0) NameAdHoc(_current.state, state);
}

void AnimatorLayer::NameAdHoc(int from, int to) {
  const auto& states = _layer->states;
  _adHocName.clear();
  _adHocName.append(from >= 0 ? states[from].name : std::string()).append(" -> ").append(states[to].name);
  _adHocNameHash = Controller::Hash(_adHocName);
  _adHocHash = states[to].fullPathHash;
}

// Looks only at the current state's own transitions and does not test their conditions.
int AnimatorLayer::FindTransitionTo(int state) const {
  if (_current.state < 0) return -1;
  for (int t : _layer->states[_current.state].transitions)
    if (_layer->transitions[t].destination == state) return t;
  return -1;
}

float AnimatorLayer::transitionWeight() const {
  if (!_inTransition) return 0;
  return _duration > 0 ? std::min(_elapsed / _duration, 1.0f) : 1.0f;
}

AnimatorStateInfo AnimatorLayer::StateInfo(const Slot& slot, const std::vector<float>& parameters) const {
  AnimatorStateInfo info;
  if (slot.state < 0 || !_layer) return info;
  const auto& s = _layer->states[slot.state];
  info.name = s.name;
  info.fullName = s.fullName;
  info.shortNameHash = s.nameHash;
  info.fullPathHash = s.fullPathHash;
  info.normalizedTime = slot.time;
  info.length = Length(slot.state, parameters);
  info.speed = _controller->StateSpeed(_index, slot.state, parameters.data());
  info.loop = s.loop;
  return info;
}

AnimatorTransitionInfo AnimatorLayer::TransitionInfo() const {
  AnimatorTransitionInfo info;
  if (!_inTransition) return info;
  if (_transition >= 0) {
    const auto& t = _layer->transitions[_transition];
    info.name = t.name;
    info.nameHash = t.nameHash;
    info.fullPathHash = t.fullPathHash;
  } else {
    info.name = _adHocName;
    info.nameHash = _adHocNameHash;
    info.fullPathHash = _adHocHash;
  }
  info.normalizedTime = transitionWeight();
  info.durationSeconds = _duration;
  // The fade's seconds as a fraction of the source state's length: 0.5 s from a 2 s state is 0.25.
  info.duration = _duration / _sourceLength;
  return info;
}

}  // namespace platform
