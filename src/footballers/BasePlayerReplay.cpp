// The animator capture a replay stores each frame, and the playback that restores him after it.
#include "footballers/BasePlayer.h"

#include <algorithm>

#include "footballers/AnimLayer.h"
#include "footballers/player/GkController.h"
#include "app/App.h"
#include "match/field/Pitch.h"
#include "match/replay/GameRecData.h"
#include "platform/Animator.h"
#include "platform/CharacterController.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using platform::Vector3;

// A negative size is ignored, and a matching size leaves the vector untouched.
void BasePlayer::ResizeAnimatorStates(int size) {
  if (size >= 0 && static_cast<int>(_replay.animatorStates.size()) != size) _replay.animatorStates.resize(size);
}

// Rebuilds the list held in _replay and returns a copy, so a caller may keep the result while a
// later capture clears the buffer. With no animator, or a disabled one, the result is empty.
std::vector<PlayerAnimatorState> BasePlayer::GetAnimatorStates() {
  _replay.animatorStates.clear();
  if (!animator || !animator->enabled()) return _replay.animatorStates;
  auto capture = [this](auto&& layers) {
    for (int layer : layers) {
      PlayerAnimatorState s;
      s.layer = layer;
      // A layer the animator does not have still gets an entry, holding only its index, so the
      // list has one entry for each listed layer. SetAnimatorStates passes over such entries.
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
      _replay.animatorStates.push_back(s);
    }
  };
  if (isGoalkeeper())
    capture(AnimLayer::layersGk);
  else
    capture(AnimLayer::layers);
  return _replay.animatorStates;
}

void BasePlayer::SetAnimatorStates(const std::vector<PlayerAnimatorState>& states) {
  if (!animator || !animator->enabled()) return;
  for (const PlayerAnimatorState& s : states) {
    // A layer in transition is left to finish it. Without this test the states of the following
    // frame would restart a crossfade that an earlier call had begun.
    if (s.layer < 0 || s.layer >= animator->layerCount() || animator->IsInTransition(s.layer)) continue;
    if (s.isTrans)
      animator->CrossFade(s.transHash, s.transDuration, s.layer, 0, s.transTime);
    else
      animator->Play(s.hash, s.layer, s.time);
  }
}

PlayerRecData BasePlayer::GetRecData() {
  PlayerRecData rec;
  // The pointer is the key by which FindRecData picks out his entry on playback.
  rec.player = this;
  rec.lookPoint = lookPoint;
  rec.bodyPosition = transform().position();
  rec.bodyDirection = transform().forward();
  rec.animParameters = animParams;
  rec.animStates = GetAnimatorStates();
  return rec;
}

// The result points into data.players, so it holds only while that list lives unchanged. Null
// means he has no entry in this frame.
const PlayerRecData* BasePlayer::FindRecData(const GameRecData& data) const {
  auto it = std::find_if(data.players.begin(), data.players.end(), [this](const PlayerRecData& p) { return p.player == this; });
  return it == data.players.end() ? nullptr : &*it;
}

// All of his live state is saved before OnResumePlayback runs, because that call overwrites his
// position, facing and animator states with recorded ones. OnStopPlayback reads the saved values
// back.
void BasePlayer::OnStartPlayback(const GameRecData& data) {
  _replay.activeObj = object().activeSelf();
  _replay.animatorEnabled = animator && animator->enabled();
  _replay.lastPosition = transform().position();
  _replay.lastRotation = transform().eulerAngles();
  _replay.lastAnimatorStates = GetAnimatorStates();
  OnResumePlayback(data);
}

// Applies a recorded frame without saving anything, so what OnStartPlayback stored remains the
// state to return to.
void BasePlayer::OnResumePlayback(const GameRecData& data) {
  if (const PlayerRecData* rec = FindRecData(data)) {
    // An earlier frame without an entry for him may have switched the object off.
    object().SetActive(true);
    transform().SetPosition(rec->bodyPosition);
    // A zero vector gives no facing, so he keeps the rotation he has.
    if (rec->bodyDirection != Vector3(0)) transform().SetForward(rec->bodyDirection);
    lookPoint = data.ballPosition;
    SetAnimatorParameters(rec->animParameters, App::deltaTime());
    SetAnimatorStates(rec->animStates);
  } else {
    // Having no entry in the frame, he is hidden and moved to the pitch's exit point.
    object().SetActive(false);
    if (Pitch* p = pitch()) transform().SetPosition(p->exitPoint);
  }
  // Restarts the time window in which IsKeptVisible keeps a goalkeeper drawn whatever the camera
  // sees.
  if (isGoalkeeper() && gkc) gkc->lastAnimTime = gameTime();
  CollidersEnabled(false);
  if (controller) controller->SetEnabled(false);
}

// Feeds the animator alone; the body's position and facing stay as they are.
void BasePlayer::OnPlayback(const PlayerRecData& data, float deltaTime) {
  SetAnimatorParameters(data.animParameters, deltaTime);
  SetAnimatorStates(data.animStates);
}

void BasePlayer::OnPlayback(const GameRecData& data, float deltaTime) {
  if (const PlayerRecData* rec = FindRecData(data)) OnPlayback(*rec, deltaTime);
}

// The object and the animator get their saved switches back first, since SetAnimatorStates does
// nothing on a disabled animator. A footballer who was inactive before playback gets his place
// back but no animator states.
void BasePlayer::OnStopPlayback() {
  object().SetActive(_replay.activeObj);
  if (animator) animator->SetEnabled(_replay.animatorEnabled);
  transform().SetPosition(_replay.lastPosition);
  transform().SetEulerAngles(_replay.lastRotation);
  if (object().activeSelf()) {
    SetAnimatorParameters(animParams, App::deltaTime());
    SetAnimatorStates(_replay.lastAnimatorStates);
  }
  if (isGoalkeeper() && gkc) gkc->lastAnimTime = gameTime();
}
