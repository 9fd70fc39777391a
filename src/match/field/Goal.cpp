/*
 * Works out a goal's geometry from its scene nodes and answers what play asks of it: distances and
 * angles, the side a target is on, post hits and whether a ball's path crossed the mouth. It also
 * runs the net's cloth, textures and sound, and the confetti. OnCreate finds the child nodes and
 * fixes the posts, directions and planes; OnStart then builds the areas and the points between the
 * posts, which depend on them. From there OnFrame switches the cloth on and off, with
 * _clothActiveTime holding the start of the latest burst.
 */
#include "match/field/Goal.h"

#include <algorithm>

#include "data/GameSettings.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "match/replay/Recorder.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Cloth.h"
#include "platform/RaycastHit.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/Weak.h"

using platform::Vector3;

namespace {
// Silent while no settings are loaded.
float EffectVolume(float value) { return GameSettings::data ? GameSettings::data->GetEffectSoundVolume(value) : 0; }
// Seconds the cloth keeps simulating after it was last woken.
constexpr float kClothBurst = 2.5f;
// A ball at this height or above does not wake the cloth.
constexpr float kClothHeight = 3.2f;
// The look back from the ball to its last place on the pitch reaches at most this far (m), and
// this little past that place (m), so that a ball on the line still counts.
constexpr float kGoalLookBack = 10;
constexpr float kGoalLineSlack = 0.01f;

// Drops the height, so that posts, goal position and penalty point share the plane y = 0.
Vector3 Ground(Vector3 v) { return {v.x, 0, v.z}; }

std::vector<std::shared_ptr<platform::Texture>> LoadTextures(const platform::ContentReader& r, const char* key) {
  std::vector<std::string> paths;
  r.Get(key, paths);
  std::vector<std::shared_ptr<platform::Texture>> out;
  for (auto& p : paths) out.push_back(platform::Texture::LoadContent(p));
  return out;
}

std::shared_ptr<platform::Texture> LoadTexture(const platform::ContentReader& r, const char* key) {
  std::string path;
  r.Get(key, path);
  return path.empty() ? nullptr : platform::Texture::LoadContent(path);
}

// Waits, then destroys the object if it still exists. Either side may be gone by then:
// DestroyConfetti can remove a burst early, and the raw pointer would dangle. The weak token
// reveals that without keeping the object alive.
platform::Routine DoDestroyLater(platform::Weak<platform::Component> keeper, platform::SceneObject* object,
                                 std::weak_ptr<const void> alive, float seconds) {
  co_await platform::WaitSeconds{seconds};
  if (keeper && !alive.expired()) platform::Engine::current->Destroy(*object);
}
}  // namespace

void Goal::Read(const platform::ContentReader& r) {
  r.Get("side", side);
  std::vector<std::string> sounds;
  r.Get("netSounds", sounds);
  netSounds.clear();
  for (auto& s : sounds)
    if (auto clip = platform::AudioClip::Load(s)) netSounds.push_back(clip);
  r.Get("confettiPref", confettiPref);
  std::vector<std::string> points;
  r.Get("confettiPoints", points);
  confettiPoints.clear();
  for (auto& p : points)
    if (auto* o = r.Resolve(p)) confettiPoints.push_back(&o->transform());
  mSnowSkin = LoadTexture(r, "mSnowSkin");
  sSnowSkin = LoadTexture(r, "sSnowSkin");
  mSkins = LoadTextures(r, "mSkins");
  sSkins = LoadTextures(r, "sSkins");
  r.Get("pointCount", pointCount);
  penaltyArea.Read(r, "penaltyArea");
  outLArea.Read(r, "outLArea");
  outRArea.Read(r, "outRArea");
  gameArea.Read(r, "gameArea");
  ballArea.Read(r, "ballArea");
  collisionInArea.Read(r, "collisionInArea");
  collisionOutArea.Read(r, "collisionOutArea");
}

// Each child is optional. One that is missing leaves its pointer unset, and the methods that use
// it test for that first.
void Goal::OnCreate() {
  audio = GetComponent<platform::AudioSource>();
  if (auto* box = transform().Find("box")) goalCollider = box->object().GetComponent<platform::BoxCollider>();
  if (auto* net = transform().Find("net3")) {
    netRenderer = net->object().GetComponent<platform::MeshRenderer>();
    clothUpdater = net->object().GetComponent<platform::Cloth>();
  }
  DefineGeometry();
}

// Directions are snapped to the world axes: forward keeps only its x part and right only its z
// part. They have unit length only while the goal faces squarely along x, and DefinePoints relies
// on that to place its points at true distances.
void Goal::DefineGeometry() {
  platform::Transform& t = transform();
  if (auto* bar = t.Find("postM")) height = bar->position().y;
  position = Ground(t.position());
  penaltyPoint = Ground(t.position() + t.forward() * 11.0f);
  if (auto* l = t.Find("postL")) leftPost = Ground(l->position());
  if (auto* r = t.Find("postR")) rightPost = Ground(r->position());
  // Halfway from the goal's position to each post.
  leftCenter = (position + leftPost) * 0.5f;
  rightCenter = (position + rightPost) * 0.5f;
  Vector3 f = t.forward(), right = t.right();
  directions.forward = {f.x, 0, 0};
  directions.back = -directions.forward;
  directions.left = {0, 0, -right.z};
  directions.right = {0, 0, right.z};
  direction = directions.forward;
  planeFront = platform::Plane::FromNormalAndPoint(directions.forward, position);
  planeSide = platform::Plane::FromNormalAndPoint(directions.left, position);
}

void Goal::OnStart() {
  Pitch* pitch = Game::pitch.get();
  Vector3 centre = pitch ? pitch->centrePoint : Vector3(0);
  for (PolygonArea* a : {&penaltyArea, &outLArea, &outRArea, &gameArea, &ballArea, &collisionInArea, &collisionOutArea})
    a->Build(centre, 0);
  // Needs the posts and directions that DefineGeometry set.
  DefinePoints();
  // Counts as a wake-up, so the cloth simulates for the first 2.5 seconds without a ball near it.
  _clothActiveTime = static_cast<float>(platform::Time::time());
}

void Goal::DefinePoints() {
  points.clear();
  // At least one point, since front() and back() below need a non-empty list. With a single point
  // both ends of pointsLR are the same.
  int count = std::max(pointCount, 1);
  float step = VectorXZ::Distance(leftPost, rightPost) / static_cast<float>(count + 1);
  for (int i = 1; i <= count; ++i) points.push_back(leftPost + directions.right * (step * static_cast<float>(i)));
  pointsLR = {points.front(), points.back()};
}

float Goal::DistanceXZ(Vector3 v) const { return VectorXZ::Distance(position, v); }

float Goal::GetAngle(Vector3 v) const { return VectorXZ::Angle(directions.forward, v - position); }

// The side with the smaller angle to the target is the near one. Equal angles give right, here and
// in GetFarDirection alike, so for a target dead ahead the two do not differ.
Vector3 Goal::GetNearDirection(Vector3 target) const {
  Vector3 to = target - position;
  return VectorXZ::Angle(directions.left, to) < VectorXZ::Angle(directions.right, to) ? directions.left
                                                                                     : directions.right;
}

Vector3 Goal::GetFarDirection(Vector3 target) const {
  Vector3 to = target - position;
  return VectorXZ::Angle(directions.left, to) > VectorXZ::Angle(directions.right, to) ? directions.left
                                                                                     : directions.right;
}

Vector3 Goal::GetClosestPoint(Vector3 v) const { return Geom::PointSegmentClosest(v, leftPost, rightPost, true); }

// The plane has no edges, so a hit may lie far outside the mouth. On a miss the point is set to
// zero; a hit below the ground is lifted to y = 0.
bool Goal::RaycastFrontPlane(Vector3 rayPoint, Vector3 rayDirection, Vector3& point) const {
  float enter = 0;
  if (!planeFront.Raycast({rayPoint, rayDirection}, enter)) {
    point = Vector3(0);
    return false;
  }
  point = rayPoint + rayDirection * enter;
  if (point.y < 0) point.y = 0;
  return true;
}

bool Goal::CheckPostCollision(Vector3 rayPoint, Vector3 rayDirection, float rayRadius) const {
  Vector3 hit;
  if (!RaycastFrontPlane(rayPoint, rayDirection, hit)) return false;
  return VectorXZ::Distance(hit, leftPost) < rayRadius || VectorXZ::Distance(hit, rightPost) < rayRadius;
}

// The net object carries up to two renderers of interest: the first takes m, the second s. A
// missing renderer or material is passed over.
void Goal::ApplyNetTextures(const std::shared_ptr<platform::Texture>& m, const std::shared_ptr<platform::Texture>& s) {
  if (!netRenderer) return;
  auto renderers = netRenderer->object().GetComponents<platform::MeshRenderer>();
  if (renderers.size() > 0 && renderers[0]->material) renderers[0]->material->SetMainTexture(m);
  if (renderers.size() > 1 && renderers[1]->material) renderers[1]->material->SetMainTexture(s);
}

void Goal::DefineSkin(int skinId) {
  // The id must be valid in both lists; otherwise the net keeps the textures it has.
  if (skinId < 0 || skinId >= static_cast<int>(mSkins.size()) || skinId >= static_cast<int>(sSkins.size())) return;
  ApplyNetTextures(mSkins[skinId], sSkins[skinId]);
}

void Goal::DefineSnowSkin() { ApplyNetTextures(mSnowSkin, sSnowSkin); }

void Goal::PlayNetSound() {
  // One sound at a time: a request made while another plays is dropped, not queued.
  if (!audio || audio->isPlaying() || netSounds.empty()) return;
  audio->SetLoop(false);
  audio->SetVolume(EffectVolume(1));
  audio->SetSpatialBlend(1);
  audio->SetMinDistance(10);
  audio->SetClip(Utils::RandomItem(netSounds));
  audio->Play();
}

void Goal::CreateConfetti() {
  platform::Engine* engine = platform::Engine::current;
  if (!engine || confettiPref.empty()) return;
  for (platform::Transform* point : confettiPoints) {
    platform::SceneObject* burst = engine->Instantiate(confettiPref, point);
    if (!burst) continue;
    burst->transform().SetPosition(point->position());
    // Turns the burst so that its forward axis follows the point's up axis.
    burst->transform().SetRotation(platform::Rotations::LookRotation(point->up()));
    StartRoutine(DoDestroyLater(this, burst, burst->aliveToken(), 10));
  }
}

// Removes every child of the confetti points, whether a burst or not. Counting down keeps the
// remaining indexes right as children go.
void Goal::DestroyConfetti() {
  platform::Engine* engine = platform::Engine::current;
  if (!engine) return;
  for (platform::Transform* point : confettiPoints)
    for (int i = point->childCount() - 1; i >= 0; --i) engine->Destroy(point->GetChild(i)->object());
}

// Only the ball's own way counts: looking on past its last place on the pitch would sweep
// across the mouth when the ball went out beside a post and was turned sideways by the netting.
bool Goal::IsGoal(Vector3 lineStart, Vector3 lineEnd) const {
  // Points from the path's end back to its start, as the ray is cast backwards from lineEnd. A
  // path of no length has no direction and is no goal.
  Vector3 d = platform::Vectors::Normalized(lineStart - lineEnd);
  if (!goalCollider || d == Vector3(0)) return false;
  platform::RaycastHit hit;
  // A path of 0.5 m is searched over 0.51 m, one of 12 m over only 10 m.
  float reach = std::min(glm::length(lineStart - lineEnd) + kGoalLineSlack, kGoalLookBack);
  return goalCollider->Raycast({lineEnd, d}, hit, reach);
}

bool Goal::isClothActive() const { return clothUpdater && clothUpdater->enabled(); }

void Goal::SetClothActive(bool active) {
  if (clothUpdater && clothUpdater->enabled() != active) clothUpdater->SetEnabled(active);
}

// The net is see-through, so it must be drawn after what lies behind it: the stadium, whose
// scene is added a frame after the goal's. Renderers draw in the order they were enabled.
void Goal::DrawNetLast() {
  Pitch* pitch = Game::pitch.get();
  platform::Engine* engine = platform::Engine::current;
  if (_netDrawnLast || !netRenderer || !pitch || !engine) return;
  // Returns with the flag still unset, so OnFrame tries again each frame until the stadium scene
  // is there.
  if (!engine->scenes().GetScene(pitch->stadiumScene())) return;
  for (auto* r : netRenderer->object().GetComponents<platform::MeshRenderer>()) {
    // Switching off and on moves the renderer to the end of the draw order.
    r->SetEnabled(false);
    r->SetEnabled(true);
  }
  _netDrawnLast = true;
}

// While a burst runs the ball is not tested. Woken at 10.0, the cloth stays on until 12.5; the
// next frame tests the ball again, and one still in the area starts a new burst at once.
void Goal::OnFrame() {
  DrawNetLast();
  float now = static_cast<float>(platform::Time::time());
  if (now < _clothActiveTime + kClothBurst) {
    SetClothActive(true);
    return;
  }
  Ball* ball = Game::ball.get();
  Recorder* recorder = Game::recorder.get();
  // Only a free ball wakes the cloth in play; during playback the ball counts whether free or not.
  bool watched = ball && (ball->isFree() || (recorder && recorder->mode() == RecorderMode::Playback));
  if (watched && ball->height() < kClothHeight && collisionOutArea.InArea(ball->position())) {
    _clothActiveTime = now;
    SetClothActive(true);
    return;
  }
  SetClothActive(false);
}

void Goal::ApplyGameSettings(const GameSettings& settings) {
  // Object detail of zero or less gets one cloth substep, anything higher two.
  if (clothUpdater) clothUpdater->SetSubsteps(settings.objectDetail <= 0 ? 1 : 2);
}

void Goal::OnStartPlayback() {
  // Clears forces built up beforehand, which would otherwise carry over into the playback.
  if (clothUpdater) clothUpdater->ResetForces();
}
