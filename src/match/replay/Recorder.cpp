/*
 * Records the match as a row of frames and replays stretches of it. OnFrame drives everything: in
 * Record mode it captures frames at a fixed rate, in Playback mode it moves the camera, ball and
 * footballers between neighbouring frames until the clip's end time. Clips are kept in
 * playbackList with times on the recorder's own axis, which StartPlayback turns into a frame
 * index. Recording stands still during a replay, so ResumeRecording carries on at the same frame
 * and time. StartRecorder must run first, as it sizes the store.
 */
#include "match/replay/Recorder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/field/SideManager.h"
#include "match/officials/Referee.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {

// Nearest integer with halves to even (the default floating-point rounding).
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The member pointer lets the caller choose between players, who are recorded, and allPlayers, who
// get the replay hooks. Null teams and entries are skipped.
template <typename F>
void ForEachListed(F&& f, std::vector<Player*> Team::*list) {
  for (Team* team : Team::teams) {
    if (!team) continue;
    for (Player* p : team->*list)
      if (p) f(*p);
  }
}

}  // namespace

void Recorder::Read(const platform::ContentReader& r) {
  r.Get("frameRate", frameRate);
  // The rate is a divisor for the frame time, so zero or less can't be kept.
  if (frameRate <= 0) {
    platform::Log::Error("Recorder: frameRate " + std::to_string(frameRate) + " is not positive; using 1");
    frameRate = 1;
  }
}

void Recorder::OnCreate() {
  isPaused = true;
  Game::recorder = this;
  playbackList.clear();
}

void Recorder::OnDestroy() {
  // Clears the registration only if it is still this one; a recorder created later keeps its own.
  if (Game::recorder.get() == this) Game::recorder = nullptr;
}

const GameRecData* Recorder::GetRecord(int i) const {
  // Both bounds are needed: slots past _recordIndex are blank frames, and after StopRecorder the
  // store is empty while _recordIndex keeps its old count.
  return i >= 0 && i < _recordIndex && i < static_cast<int>(_records.size()) ? &_records[i] : nullptr;
}

void Recorder::StartRecorder() {
  isPaused = false;
  _recordIndex = 0;
  _recordTime = 0;
  _recordFrameTime = 0;
  _mode = RecorderMode::Record;
  _maxFrameTime = 1.0f / static_cast<float>(std::max(frameRate, 1));
  _capacityGrowed = false;
  int minutes = std::clamp(Game::matchTime(), 0, 120);
  // Room for one and a half times the match length: 90 minutes at 30 frames a second give 135 * 60
  // * 30 = 243000 frames. Halves round to even, so 3 minutes give 4, not 5. The whole store is
  // allocated here, so DoRecording only fills slots.
  _maxRecordIndex = RoundEven(minutes * 1.5) * 60 * std::max(frameRate, 1);
  _records.assign(_maxRecordIndex, GameRecData{});
}

void Recorder::StopRecorder() {
  _mode = RecorderMode::Offline;
  _records.clear();
  _records.shrink_to_fit();
  _maxRecordIndex = 0;
}

void Recorder::OnFrame() {
  if (isPaused) return;
  if (_mode == RecorderMode::Playback) {
    // Playback mode set through SetMode alone has no clip to run, so the frame is left idle.
    if (!_playbackStarted) return;
    if (_playbackTime < _playbackEndTime)
      DoPlayback();
    else if (_resumePlayback)
      ResumePlayback();
    else
      ResumeRecording();
  } else if (_mode == RecorderMode::Record) {
    if (_recordIndex < _maxRecordIndex)
      DoRecording();
    else if (!_capacityGrowed)
      GrowRecordCapasity();
  }
}

GameRecData Recorder::CaptureFrame() const {
  GameRecData data;
  if (CameraController* cam = Game::cam.get()) data.camPosition = cam->transform().position();
  if (Ball* ball = Game::ball.get()) {
    data.ballPosition = ball->skin ? ball->skin->position() : ball->transform().position();
    data.ballVelocity = ball->moveVelocity();
  }
  // Counts first so the list is allocated once per frame; null entries are counted too, which only
  // reserves a little more.
  std::size_t count = 0;
  for (Team* team : Team::teams)
    if (team) count += team->players.size();
  data.players.reserve(count);
  ForEachListed([&](Player& p) { data.players.push_back(p.GetRecData()); }, &Team::players);
  return data;
}

void Recorder::DoRecording() {
  float dt = platform::Time::deltaTime();
  _recordTime += dt;
  _recordFrameTime += dt;
  // Time is added on every call but a frame is taken only when one is due. At 30 a second and
  // calls 0.02 apart, the second call reaches 0.04 and captures.
  if (_recordFrameTime < _maxFrameTime) return;
  if (_recordIndex >= static_cast<int>(_records.size())) return;
  _records[_recordIndex] = CaptureFrame();
  // Subtracting keeps the remainder, 0.0067 in that case, so the rate doesn't drift. At most one
  // frame is taken per call, so slow calls leave fewer frames than the time suggests.
  _recordFrameTime -= _maxFrameTime;
  _recordIndex += 1;
}

void Recorder::GrowRecordCapasity() {
  // Happens once per recording: 243000 frames become 364500. When those are full too, OnFrame
  // records nothing more and _recordTime stops.
  _maxRecordIndex += _maxRecordIndex / 2;
  _records.resize(_maxRecordIndex);
  _capacityGrowed = true;
}

PlaybackInfo Recorder::MakeClip(int index, float recorderTime, int actionMinute, PlaybackAction action,
                                PlaybackResult result, Player* actionPlayer, Player* assistPlayer) const {
  PlaybackInfo clip;
  clip.index = index;
  clip.recordTime = recorderTime;
  clip.startDuration = kClipStartDuration;
  clip.endDuration = kClipEndDuration;
  clip.actionMinute = actionMinute;
  clip.action = action;
  clip.result = result;
  clip.actionPlayer = actionPlayer;
  clip.assistPlayer = assistPlayer;
  if (actionPlayer && actionPlayer->team) clip.attackDirection = actionPlayer->team->directions().forward;
  return clip;
}

void Recorder::AddPlayback(float recorderTime, int actionMinute, PlaybackAction action, PlaybackResult result,
                           Player* actionPlayer, Player* assistPlayer) {
  // Actions less than 7 seconds apart share one clip, so a shot and the goal it leads to aren't
  // shown twice.
  auto near = std::find_if(playbackList.begin(), playbackList.end(), [&](const PlaybackInfo& c) {
    return std::fabs(c.recordTime - recorderTime) < kClipMergeSeconds;
  });
  if (near == playbackList.end()) {
    int index = static_cast<int>(playbackList.size());
    playbackList.push_back(MakeClip(index, recorderTime, actionMinute, action, result, actionPlayer, assistPlayer));
    return;
  }
  bool isGoal = result == PlaybackResult::Goal || result == PlaybackResult::OwnGoal;
  // A goal replaces whatever is there, while another action replaces only a clip without a goal.
  // An attempt at 100 followed by a goal at 104 becomes the goal's clip; a corner at 106 is then
  // dropped.
  if (!isGoal && near->result != PlaybackResult::None) return;
  int i = static_cast<int>(near - playbackList.begin());
  *near = MakeClip(i, recorderTime, actionMinute, action, result, actionPlayer, assistPlayer);
  // The active clip is a copy, so it has to be refreshed when its entry changes.
  if (i == _activePlaybackIndex) _activePlayback = *near;
}

void Recorder::AddShootoutPlayback(float recorderTime, float startDuration, float endDuration, PlaybackAction action,
                                   PlaybackResult result, Player* actionPlayer) {
  PlaybackInfo clip;
  // Kicks are appended without merging, so each has its own clip however close they are. The index
  // equals the place in the list, which ResumePlayback relies on to find the next one.
  clip.index = static_cast<int>(playbackList.size());
  clip.recordTime = recorderTime;
  clip.startDuration = startDuration;
  clip.endDuration = endDuration;
  clip.actionMinute = 0;
  clip.action = action;
  clip.result = result;
  clip.actionPlayer = actionPlayer;
  GameSystem* system = Game::system.get();
  if (system && system->lastEvent) {
    clip.ballPoint = system->lastEvent->ballPoint;
    clip.attackDirection = system->lastEvent->goalDirection();
  }
  playbackList.push_back(clip);
}

void Recorder::StartPlayback(int index, bool resume) {
  if (index < 0 || index >= static_cast<int>(playbackList.size())) {
    platform::Log::Warning("Recorder: no clip " + std::to_string(index) + " among " +
                           std::to_string(playbackList.size()));
    return;
  }
  StartPlayback(playbackList[index], resume);
}

void Recorder::StartLastPlayback() {
  if (playbackList.empty()) return;
  StartPlayback(static_cast<int>(playbackList.size()) - 1, false);
}

void Recorder::StartPlayback(const PlaybackInfo& playback, bool resume) {
  // The last test catches a stopped recorder, whose store is empty though its frame count remains.
  if (_recordIndex <= 0 || _recordTime <= 0 || _recordIndex > static_cast<int>(_records.size())) {
    platform::Log::Warning("Recorder: nothing recorded yet to replay");
    return;
  }
  _activePlayback = playback;
  _resumePlayback = resume;
  _activePlaybackIndex = playback.index;
  _playbackTime = std::max(playback.recordTime - playback.startDuration, 0.0f);
  // A clip started soon after its action ends where the recording does: for an action at 12 with
  // 13 seconds recorded, it runs from 8 to 13, not 15.
  _playbackEndTime = std::min(playback.recordTime + playback.endDuration, _recordTime);
  // Maps time to frames by the share of the recording, not by frameRate, since slow calls leave
  // fewer frames. With 500 frames in 20 seconds, time 10 gives frame 250.
  int f = RoundEven(static_cast<double>(_playbackTime) * _recordIndex / _recordTime);
  f = std::clamp(f, 0, _recordIndex - 1);
  _playbackIndex = f + 1;
  _playbackFrameTime = 0;
  // Whether this clip follows another must be read before the two lines below set that very state;
  // after them every clip would count as following and nobody would get OnStartPlayback.
  StartPlaybackHooks(_records[f], _mode == RecorderMode::Playback && _playbackStarted);
  _playbackStarted = true;
  _mode = RecorderMode::Playback;
}

void Recorder::StartPlaybackHooks(const GameRecData& start, bool following) {
  if (SideManager* sides = SideManager::current)
    for (Goal* goal : sides->goals)
      if (goal) goal->OnStartPlayback();
  Ball* ball = Game::ball.get();
  CameraController* cam = Game::cam.get();
  if (following) {
    if (cam) cam->OnResumePlayback(start);
    if (ball) ball->OnResumePlayback(start);
  } else {
    if (cam) cam->OnStartPlayback(start);
    if (ball) ball->OnStartPlayback(start);
  }
  // Goes over allPlayers, as StopPlayback does; the two must use the same list so that everyone
  // started is also stopped.
  if (following)
    ForEachListed([&](Player& p) { p.OnResumePlayback(start); }, &Team::allPlayers);
  else
    ForEachListed([&](Player& p) { p.OnStartPlayback(start); }, &Team::allPlayers);
  // The officials are not recorded: they leave the picture for the replay.
  if (GameSystem* s = Game::system.get(); s && !following)
    for (Referee* r : s->referees) r->OnStartPlayback();
}

void Recorder::DoPlayback() {
  float dt = platform::Time::deltaTime();
  _playbackTime += dt;
  _playbackFrameTime += dt;
  // _playbackIndex is the frame being approached. Once its time is up, its entries go to the
  // players and the next frame becomes the goal, one per call at most. After the last frame the
  // objects hold still until the end time.
  if (_playbackFrameTime >= _maxFrameTime && _playbackIndex < _recordIndex) {
    for (const PlayerRecData& entry : _records[_playbackIndex].players)
      if (entry.player) entry.player->OnPlayback(entry, _maxFrameTime);
    _playbackIndex += 1;
    _playbackFrameTime -= _maxFrameTime;
  }
  if (_playbackIndex < _recordIndex && _playbackIndex > 0) {
    // Capped because slow calls can leave more than one frame time over, which would overshoot the
    // next frame.
    float rate = std::min(_playbackFrameTime / _maxFrameTime, 1.0f);
    PlaceBetween(_records[_playbackIndex - 1], _records[_playbackIndex], rate);
  }
}

void Recorder::PlaceBetween(const GameRecData& p, const GameRecData& n, float rate) {
  if (CameraController* cam = Game::cam.get()) MoveObj(cam->transform(), p.camPosition, n.camPosition, rate);
  if (Ball* ball = Game::ball.get()) {
    MoveObj(ball->transform(), p.ballPosition, n.ballPosition, rate);
    ball->UpdateSkinPosition();
    ball->UpdateShadowPosition();
    ball->Rotate(p.ballVelocity);
  }
  // Entries are paired by place, which works because CaptureFrame walks teams and players in the
  // same order; the shorter list sets the limit.
  std::size_t count = std::min(p.players.size(), n.players.size());
  for (std::size_t i = 0; i < count; ++i) {
    const PlayerRecData& a = p.players[i];
    const PlayerRecData& b = n.players[i];
    if (!a.player) continue;
    a.player->lookPoint = a.lookPoint;
    MoveObj(a.player->transform(), a.bodyPosition, b.bodyPosition, rate);
    RotateObj(a.player->transform(), a.bodyDirection, b.bodyDirection, rate);
  }
}

void Recorder::ResumePlayback() {
  if (playbackList.empty()) {
    ResumeRecording();
    return;
  }
  int next = _activePlaybackIndex + 1;
  // Past the last clip it starts again from the first, so a resumed replay loops until it is
  // cancelled.
  if (next >= static_cast<int>(playbackList.size()) || next < 0) next = 0;
  StartPlayback(next, true);
}

void Recorder::ResumeRecording() {
  bool wasPlayback = _mode == RecorderMode::Playback && _playbackStarted;
  // Only a replay that really started is stopped, so the stop hooks don't run without their start.
  if (wasPlayback) StopPlayback();
  _playbackStarted = false;
  _mode = RecorderMode::Record;
}

void Recorder::StopPlayback() {
  if (CameraController* cam = Game::cam.get()) cam->OnStopPlayback();
  if (Ball* ball = Game::ball.get()) ball->OnStopPlayback();
  ForEachListed([](Player& p) { p.OnStopPlayback(); }, &Team::allPlayers);
  if (GameSystem* s = Game::system.get())
    for (Referee* r : s->referees) r->OnStopPlayback();
}

Vector3 Recorder::MoveValue(Vector3 v1, Vector3 v2, float rate) {
  Vector3 d = v2 - v1;
  float length = glm::length(d);
  // Points this close would mean dividing by almost zero, so the first is returned.
  if (length <= 1e-5f) return v1;
  return v1 + d / length * (length * rate);
}

Vector3 Recorder::RotateValue(Vector3 v1, Vector3 v2, float rate) {
  float a = Geom::VectorAngle(v1, v2);
  float s = Geom::UpSign(v1, v2);
  // Turns v1 by a share of the signed angle: with 90 degrees between them and a rate of 0.5 it
  // turns 45.
  return Geom::RotateDirection(v1, s * a * rate);
}

void Recorder::MoveObj(platform::Transform& t, Vector3 v1, Vector3 v2, float rate) {
  t.SetPosition(MoveValue(v1, v2, rate));
}

void Recorder::RotateObj(platform::Transform& t, Vector3 v1, Vector3 v2, float rate) {
  Vector3 f = RotateValue(v1, v2, rate);
  // A zero direction can't be faced, so the object keeps its present one.
  if (glm::dot(f, f) > 1e-12f) t.SetForward(f);
}
