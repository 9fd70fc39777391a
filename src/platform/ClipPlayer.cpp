/*
 * Plays a clip by writing sampled poses straight into the transforms of objects found by name.
 * Play picks the clip, Bind resolves its tracks to objects once, and Update then advances the time
 * and poses them. Enabled players sit in a shared registry, which OnEnable and OnDisable keep up
 * to date.
 */
#include "platform/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/ContentReader.h"
#include "platform/Model.h"

namespace platform {

namespace {
// Depth first, starting with root itself; when names repeat, the first one met wins.
SceneObject* FindBelow(SceneObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (auto& child : root.children())
    if (SceneObject* found = FindBelow(*child, name)) return found;
  return nullptr;
}
}  // namespace

std::vector<ClipPlayer*>& ClipPlayer::Registry() {
  static std::vector<ClipPlayer*> players;
  return players;
}

void ClipPlayer::Read(const ContentReader& r) {
  std::vector<std::string> references;
  r.Get("clips", references);
  // A reference that does not load is skipped, so the first clip in the list may not be the first
  // one authored.
  for (auto& reference : references)
    if (auto clip = Model::LoadClip(reference)) clips.push_back(std::move(clip));
  r.Get("playAutomatically", playAutomatically);
}

void ClipPlayer::OnStart() {
  if (playAutomatically && !clips.empty()) Play(clips.front()->name());
}

void ClipPlayer::OnEnable() { Registry().push_back(this); }

void ClipPlayer::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (clip) clips.push_back(std::move(clip));
}

AnimationClip* ClipPlayer::GetClip(std::string_view name) const {
  for (auto& c : clips)
    if (c->name() == name) return c.get();
  return nullptr;
}

// Keeps one entry per track in track order, null when no object has the name, because Update pairs
// the two lists by index. Objects added or renamed later are not picked up until the next Play.
void ClipPlayer::Bind(int clip) {
  _targets.clear();
  for (const auto& track : clips[clip]->tracks()) _targets.emplace_back(FindBelow(object(), track.target));
}

bool ClipPlayer::Play(std::string_view name) {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i]->name() == name) {
      _playing = static_cast<int>(i);
      _time = 0;
      Bind(_playing);
      // Poses the first frame at once instead of waiting for the next animation step.
      Update(0);
      return true;
    }
  return false;
}

void ClipPlayer::Stop() { _playing = -1; }

bool ClipPlayer::IsPlaying(std::string_view name) const { return _playing >= 0 && clips[_playing]->name() == name; }

void ClipPlayer::Update(float seconds) {
  // clips is public and may have shrunk since Play, so the index is checked against its present
  // size.
  if (_playing < 0 || _playing >= static_cast<int>(clips.size())) return;
  const AnimationClip& clip = *clips[_playing];
  _time += seconds;
  float length = clip.length();
  bool done = !clip.loop && _time >= length;
  // At time 5 in a clip of length 2, a looping clip samples 1 and any other stays at 2. A looping
  // clip of zero length takes the second branch, since fmod by zero gives NaN.
  float t = clip.loop && length > 0 ? std::fmod(_time, length) : std::min(_time, length);
  const auto& tracks = clip.tracks();
  for (size_t k = 0; k < tracks.size() && k < _targets.size(); ++k) {
    SceneObject* o = _targets[k].get();
    if (!o) continue;
    Transform& tr = o->transform();
    // Starts from the current pose, so whatever SampleTrack leaves untouched keeps its value.
    BonePose pose{tr.localPosition(), tr.localRotation(), tr.localScale()};
    clip.SampleTrack(tracks[k], t, pose);
    tr.SetLocalPosition(pose.position);
    tr.SetLocalRotation(pose.rotation);
    tr.SetLocalScale(pose.scale);
  }
  // Cleared only after posing, so the last frame is still applied.
  if (done) _playing = -1;
}

}  // namespace platform
