/*
 * Packs clips into one binary glTF document that holds the skeleton, a ball marker and one
 * animation per clip. Nodes are added first because the channels refer to them by index. Sampling
 * and interpolation are left to ClipSampler.
 */
#include "ClipFiles.h"

#include "ClipSampler.h"
#include "GltfDocument.h"
#include "Skeleton.h"

namespace bodygen {

namespace {
void Put(std::vector<float>& v, Vector3 p) { v.insert(v.end(), {p.x, p.y, p.z}); }
// glTF stores quaternions with w last.
void Put(std::vector<float>& v, Quaternion q) { v.insert(v.end(), {q.x, q.y, q.z, q.w}); }

// Carries what a glTF animation has no field for; "use" is written only when the event has one.
platform::Json Extras(const Clip& c) {
  platform::Json events = platform::Json::array();
  for (const auto& e : c.events) {
    platform::Json ev{{"name", e.name}, {"time", e.time}};
    if (!e.use.empty()) ev["use"] = e.use;
    events.push_back(ev);
  }
  return {{"length", c.length}, {"loop", c.loop}, {"rootMotion", c.rootMotion}, {"events", events}};
}
}  // namespace

std::vector<std::uint8_t> ClipFiles::Write(const std::vector<const Clip*>& clips) {
  const Skeleton& s = Skeleton::Footballer();
  GltfDocument doc;
  const int root = -1;
  std::vector<int> nodes;
  for (int b = 0; b < s.Count(); ++b) {
    const auto& bone = s.bones()[b];
    // A parent's node must already exist when its child is added, so the skeleton has to list
    // parents before children.
    nodes.push_back(
        doc.AddNode(bone.name, bone.parent < 0 ? root : nodes[bone.parent], s.LocalRest(b), s.LocalFrame(b)));
  }
  int ball = doc.AddNode("ballPoint", root, {0, 0.11f, 0.35f});
  int hips = s.Find("Hips"), rootBone = s.Find("Root");
  for (const Clip* clip : clips) {
    // SampleAll walks these same times, so every channel ends up with one value per time.
    std::vector<float> times = ClipSampler::Times(*clip);
    std::vector<GltfDocument::Channel> channels;
    // Channel b belongs to bone b, which the filling loop relies on; the translation channels are
    // kept apart and appended afterwards.
    for (int b = 0; b < s.Count(); ++b) channels.push_back({nodes[b], "rotation", {}});
    GltfDocument::Channel rootMove{nodes[rootBone], "translation", {}}, hipsMove{nodes[hips], "translation", {}};
    GltfDocument::Channel ballMove{ball, "translation", {}};
    for (const ClipSampler::Frame& f : ClipSampler::SampleAll(*clip)) {
      for (int b = 0; b < s.Count(); ++b) Put(channels[b].values, f.rotations[b]);
      Put(rootMove.values, f.root);
      Put(hipsMove.values, f.hips);
      Put(ballMove.values, f.ball);
    }
    channels.push_back(rootMove);
    channels.push_back(hipsMove);
    if (clip->animatesBall) channels.push_back(ballMove);
    doc.AddAnimation(clip->name, times, channels, Extras(*clip));
  }
  return doc.Glb();
}

}  // namespace bodygen
