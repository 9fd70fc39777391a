// One frame of 25 footballer-sized characters: 60 bones each, a locomotion blend on the base
// layer fading into a kick, an upper-body layer under a mask and an additive breathing layer.
// Animate: the animators' evaluation and the bone writes. Skin: what drawing needs from the
// CPU, each body's bone matrices and its posed bounds (the vertices are skinned by the GPU).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"

// The counting allocator below frees what it allocates; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

using namespace platform;

namespace {

// Every allocation of the program is counted, to show that a frame makes none.
std::size_t& Allocations() {
  // The count only ever rises, so Report takes the difference of two readings instead of resetting
  // it.
  static std::size_t count = 0;
  return count;
}

constexpr int kCharacters = 25;
constexpr float kFrame = 1 / 30.0f;

// 60 bones: root, hips, a spine of five, two arms of four with five three-bone fingers and a
// twist bone, two legs of four with a twist bone, two eyes and a jaw.
struct Skeleton {
  // The three vectors run in parallel, one entry per bone, and a parent is an index into them, -1
  // for the root. A parent is added before its children, which lets MakeBody and MakeCrowd resolve
  // the hierarchy in one forward pass.
  std::vector<std::string> names;
  std::vector<int> parents;
  std::vector<Vector3> offsets;
  // Returns the new bone's index, which callers pass on as the parent of the next one, so a chain
  // is built by feeding each result back in.
  int Add(const std::string& name, int parent, Vector3 offset) {
    names.push_back(name);
    parents.push_back(parent);
    offsets.push_back(offset);
    return static_cast<int>(names.size()) - 1;
  }
};

Skeleton MakeSkeleton() {
  Skeleton s;
  int root = s.Add("Root", -1, {0, 0, 0});
  int spine = s.Add("Hips", root, {0, 1, 0});
  // Each bone becomes the parent of the next, so spine ends at Head (index 6), from which the eyes
  // and the jaw hang.
  for (const char* n : {"Spine", "Chest", "UpperChest", "Neck", "Head"}) spine = s.Add(n, spine, {0, 0.12f, 0});
  s.Add("LeftEye", spine, {0.03f, 0.05f, 0.08f});
  s.Add("RightEye", spine, {-0.03f, 0.05f, 0.08f});
  s.Add("Jaw", spine, {0, -0.03f, 0.05f});
  for (const char* side : {"Left", "Right"}) {
    // The sign mirrors every sideways offset: +1 for the left side, -1 for the right.
    float x = side[0] == 'L' ? 1.0f : -1.0f;
    // Parent 4 is UpperChest, counted from the order of the Add calls above (Root 0, Hips 1, Spine
    // 2, Chest 3). A bone inserted before it would shift this number.
    int arm = s.Add(std::string(side) + "Shoulder", 4, {0.05f * x, 0.1f, 0});
    for (const char* n : {"UpperArm", "LowerArm", "Hand"}) arm = s.Add(side + std::string(n), arm, {0.25f * x, 0, 0});
    // The arm's four bones have consecutive indices and arm is now the Hand, so arm - 1 is the
    // LowerArm.
    s.Add(side + std::string("ArmTwist"), arm - 1, {0.12f * x, 0, 0});
    for (int f = 0; f < 5; ++f) {
      // Every finger starts again from the hand and then chains its own three bones.
      int finger = arm;
      for (int k = 0; k < 3; ++k)
        finger = s.Add(side + std::string("Finger") + std::to_string(f) + "_" + std::to_string(k), finger,
                       {0.03f * x, 0, 0.02f * (f - 2)});
    }
    // Parent 1 is the Hips, again a fixed index that depends on the order of the Add calls.
    int leg = s.Add(side + std::string("UpperLeg"), 1, {0.1f * x, -0.05f, 0});
    for (const char* n : {"LowerLeg", "Foot", "Toes"}) leg = s.Add(side + std::string(n), leg, {0, -0.42f, 0.02f});
    // Here leg is the Toes, so leg - 2 is the LowerLeg.
    s.Add(side + std::string("LegTwist"), leg - 2, {0, -0.2f, 0});
  }
  return s;
}

// A clip turning every bone but the root a little, 30 keys a second; optionally the root
// travels (root motion) and the hips bob.
std::shared_ptr<AnimationClip> MakeClip(const Skeleton& s, const std::string& name, float seconds, float amplitude,
                                        float travel, bool loop) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->loop = loop;
  // The extra key closes the clip: 2 seconds give 61 keys, the last one exactly at 2.0.
  int keys = static_cast<int>(seconds * 30) + 1;
  std::vector<float> times(keys);
  for (int k = 0; k < keys; ++k) times[k] = k / 30.0f;
  for (size_t b = 1; b < s.names.size(); ++b) {
    std::vector<float> values;
    for (int k = 0; k < keys; ++k) {
      // The sine makes one full turn over the clip, so the last key matches the first and a loop
      // has no jump. Adding b shifts the phase, so that the bones do not all move alike.
      Quaternion q = Rotations::AngleAxis(amplitude * std::sin(6.2831853f * times[k] / seconds + b), {1, 0.3f, 0});
      // Keys are stored flat, four floats for each rotation and three for each position below.
      values.insert(values.end(), {q.x, q.y, q.z, q.w});
    }
    clip->AddCurve(s.names[b], AnimationClip::Channel::Rotation, AnimationClip::Interpolation::Linear, times, values);
  }
  std::vector<float> root, hips;
  for (int k = 0; k < keys; ++k) {
    root.insert(root.end(), {0, 0, travel * times[k]});
    // Two bobs per clip (12.566 is about two full turns) around height 1, the Hips' offset in
    // MakeSkeleton, so the curve keeps the hips between 0.97 and 1.03.
    hips.insert(hips.end(), {0, 1 + 0.03f * std::sin(12.566f * times[k] / seconds), 0});
  }
  clip->AddCurve("Root", AnimationClip::Channel::Position, AnimationClip::Interpolation::Linear, times, root);
  clip->AddCurve("Hips", AnimationClip::Channel::Position, AnimationClip::Interpolation::Linear, times, hips);
  return clip;
}

std::shared_ptr<AnimatorController> MakeController(const Skeleton& s) {
  // The numbers are length, swing and travel per second. Jog and Sprint travel 3 and 7, the same
  // values as their blend thresholds below. Kick alone does not loop.
  std::vector<std::shared_ptr<AnimationClip>> clips = {
      MakeClip(s, "Idle", 2, 3, 0, true),     MakeClip(s, "Jog", 0.8f, 15, 3, true),
      MakeClip(s, "Sprint", 0.6f, 25, 7, true), MakeClip(s, "Kick", 1.2f, 40, 0.5f, false),
      MakeClip(s, "Wave", 1, 30, 0, true),    MakeClip(s, "Breathe", 3, 2, 0, true)};
  // Motions are named here and resolved by the lookup passed to FromJson, so each name must match
  // a clip above. A Speed of 5 falls halfway between Jog at 3 and Sprint at 7.
  Json doc = Json::parse(R"({
    "rootBone": "Root",
    "parameters": [ { "name": "Speed", "type": "Float" }, { "name": "Shot", "type": "Trigger" } ],
    "layers": [
      { "name": "Base",
        "states": [ { "name": "Locomotion", "motion": { "blend": "1D", "parameter": "Speed", "children": [
                        { "motion": "Idle", "threshold": 0 }, { "motion": "Jog", "threshold": 3 },
                        { "motion": "Sprint", "threshold": 7 } ] } },
                    { "name": "Kick", "motion": "Kick" } ],
        "transitions": [ { "from": "AnyState", "to": "Kick", "conditions": [ { "parameter": "Shot", "mode": "If" } ] },
                         { "from": "Kick", "to": "Locomotion", "exitTime": 0.9 } ] },
      { "name": "Upper", "weight": 0.6, "mask": ["Spine"], "states": [ { "name": "Wave", "motion": "Wave" } ] },
      { "name": "Breath", "blending": "Additive", "states": [ { "name": "Breathe", "motion": "Breathe" } ] } ]
  })");
  // The lookup captures the clip list by value and so holds its own references to the clips. An
  // unknown name yields a null pointer.
  return AnimatorController::FromJson(doc, "bench", [clips](const std::string& n) {
    for (auto& c : clips)
      if (c->name() == n) return c;
    return std::shared_ptr<AnimationClip>();
  });
}

std::shared_ptr<SkinnedMesh> MakeBody(const Skeleton& s) {
  auto mesh = std::make_shared<SkinnedMesh>();
  // The skeleton has no rotation at rest, so a bone's position is simply the sum of the offsets
  // from the root down to it.
  std::vector<Vector3> world(s.names.size());
  for (size_t b = 0; b < s.names.size(); ++b)
    world[b] = s.offsets[b] + (s.parents[b] >= 0 ? world[s.parents[b]] : Vector3(0));
  mesh->submeshes.resize(3);
  for (size_t b = 1; b < s.names.size(); ++b) {
    // A bind pose undoes the bone's rest placement; with neither rotation nor scale, a translation
    // by the negated position is the whole inverse.
    mesh->bindposes.push_back(glm::translate(Matrix4(1), -world[b]));
    // Eight corners of a small cube around the bone, each bit of v choosing the sign on one axis:
    // v = 5 gives +x, -y, +z.
    for (int v = 0; v < 8; ++v) {
      mesh->positions.push_back(world[b] + Vector3(v & 1 ? 0.04f : -0.04f, v & 2 ? 0.04f : -0.04f, v & 4 ? 0.04f : -0.04f));
      auto bone = static_cast<std::uint8_t>(b - 1);
      // The root is left out of the joints, so joint numbers are bone numbers less one: Spine (2)
      // is joint 1 and its parent Hips joint 0. The Hips' own parent is the root, which has no
      // joint, so they take themselves as second influence.
      mesh->boneIndices.push_back({bone, s.parents[b] > 0 ? s.parents[b] - 1 : bone, 0, 0});
      mesh->boneWeights.push_back({0.7f, 0.3f, 0, 0});
    }
  }
  mesh->NormalizeWeights();
  mesh->RecalculateBoneBounds();
  return mesh;
}

// The characters own everything; the other two vectors are plain pointers to their components and
// are valid only as long as the characters live.
struct Crowd {
  std::vector<std::unique_ptr<SceneObject>> characters;
  std::vector<Animator*> animators;
  std::vector<SkinnedMeshRenderer*> renderers;
};

Crowd MakeCrowd() {
  Skeleton s = MakeSkeleton();
  auto controller = MakeController(s);
  auto body = MakeBody(s);
  Crowd crowd;
  for (int c = 0; c < kCharacters; ++c) {
    auto character = std::make_unique<SceneObject>("Player" + std::to_string(c));
    std::vector<SceneObject*> bones;
    for (size_t b = 0; b < s.names.size(); ++b) {
      auto bone = std::make_unique<SceneObject>(s.names[b]);
      bone->transform().SetLocalPosition(s.offsets[b]);
      // The pointer is taken before AttachChild receives ownership of the bone; later bones find
      // their parent through it.
      bones.push_back(bone.get());
      SceneObject& parent = s.parents[b] >= 0 ? *bones[s.parents[b]] : *character;
      parent.AttachChild(std::move(bone));
    }
    auto& renderer = character->AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = body;
    std::vector<Transform*> joints;
    // Starts at 1 to skip the root, in step with the bind poses and bone indices made by MakeBody.
    for (size_t b = 1; b < bones.size(); ++b) joints.push_back(&bones[b]->transform());
    renderer.SetBones(joints);
    auto& animator = character->AddComponent<Animator>();
    animator.SetController(controller);
    // Speeds 0 to 7 cover the whole blend range, from pure Idle to pure Sprint.
    animator.SetFloat("Speed", static_cast<float>(c % 8));
    animator.Update(kFrame * c);  // each at its own point of the round
    // A fade of a million seconds would need 30 million frames to finish, so the base layer stays
    // between Locomotion and Kick for the whole run.
    animator.CrossFadeInFixedTime(Animator::StringToHash("Kick"), 1e6f, 0);
    crowd.animators.push_back(&animator);
    crowd.renderers.push_back(&renderer);
    crowd.characters.push_back(std::move(character));
  }
  return crowd;
}

void Animate(Crowd& crowd) {
  for (Animator* a : crowd.animators) a->Update(kFrame);
}

void Skin(Crowd& crowd) {
  Time::BeginFrame(kFrame);  // a new frame: the matrices are made afresh
  for (SkinnedMeshRenderer* r : crowd.renderers) {
    benchmark::DoNotOptimize(r->UpdateSkinning().data());
    benchmark::DoNotOptimize(r->bounds());
  }
}

// Runs after the timed loop. The first frame lets buffers reach their size, and only the second is
// counted for allocations.
void Report(benchmark::State& state, Crowd& crowd, void (*frame)(Crowd&)) {
  frame(crowd);
  std::size_t before = Allocations();
  frame(crowd);
  state.counters["allocations"] = static_cast<double>(Allocations() - before);
  // Inverting the rate gives time per character: 100 iterations of 250 us are 2500 characters in
  // 25 ms, or 10 us each.
  state.counters["per_character_us"] =
      benchmark::Counter(state.iterations() * kCharacters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bones"] = crowd.animators.front()->boneCount();
  // Layer 0 is Base; a 1 here confirms that the long kick fade was still running.
  state.counters["in_transition"] = crowd.animators.front()->IsInTransition(0);
}

void BM_Animate25(benchmark::State& state) {
  Crowd crowd = MakeCrowd();
  for (auto _ : state) Animate(crowd);
  Report(state, crowd, &Animate);
}
BENCHMARK(BM_Animate25)->Unit(benchmark::kMicrosecond);

void BM_Skin25(benchmark::State& state) {
  Crowd crowd = MakeCrowd();
  // Poses the characters once, outside the timing; every timed Skin then works on that same pose.
  Animate(crowd);
  for (auto _ : state) Skin(crowd);
  Report(state, crowd, &Skin);
}
BENCHMARK(BM_Skin25)->Unit(benchmark::kMicrosecond);

void BM_AnimateAndSkin25(benchmark::State& state) {
  Crowd crowd = MakeCrowd();
  auto both = [](Crowd& c) {
    Animate(c);
    Skin(c);
  };
  for (auto _ : state) both(crowd);
  // The plus turns the lambda into the plain function pointer Report takes, which works only while
  // it captures nothing.
  Report(state, crowd, +both);
}
BENCHMARK(BM_AnimateAndSkin25)->Unit(benchmark::kMicrosecond);

}  // namespace

// Replaces the program's global operator new, so it must stand outside the namespace. The default
// array form calls it too and is counted with it. malloc may return null for size 0, so one byte
// is requested and null always means failure.
void* operator new(std::size_t size) {
  ++Allocations();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call the sized form instead, so both must free what malloc gave.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
