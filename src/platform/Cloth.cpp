/*
 * Simulates a mesh as a Bullet soft body. Build merges mesh vertices into particles, creates the
 * body in world space and gives the renderer a private copy of the mesh. Step then re-places
 * pinned particles, runs the solver in substeps with a collision pass after each, and hands over
 * to UpdateMesh, which writes the particles back in object space. The vertex-to-particle table
 * links the two sides. Simulated state lives in Impl, which is set only by a successful Build, so
 * the code that uses it checks for null first.
 */
#include "platform/Cloth.h"

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>

#include <map>
#include <tuple>

#include "platform/BulletConvert.h"
#include "platform/ClothCollider.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/PhysicsWorld.h"

namespace platform {

namespace {
constexpr int kMaxSubsteps = 8;

// Projects p on the line through a and b and clamps to the ends: for a = (0,0,0), b = (0,2,0), p =
// (1,3,0), t is 6 / 4 = 1.5, clamped to 1, which gives b. A segment of almost no length, as a
// sphere has, yields a and avoids dividing by zero.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 1e-12f ? Mathf::Clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
  return a + ab * t;
}

struct Capsule {
  Vector3 a, b;
  float r;
  Capsule Lerp(const Capsule& to, float t) const { return {glm::mix(a, to.a, t), glm::mix(b, to.b, t), glm::mix(r, to.r, t)}; }
};

// A collider's shape at the end of the last step and now.
struct Sweep {
  // Serves only to recognise the same collider in the next step; it is not dereferenced through
  // the sweep.
  const ClothCollider* collider;
  Capsule from, to;
};
}  // namespace

struct Cloth::Impl {
  // The soft body keeps a pointer to this, so it must stay declared before body (members are
  // destroyed in reverse order) and Impl must not move in memory.
  btSoftBodyWorldInfo info;
  std::unique_ptr<btSoftBody> body;
  std::vector<int> nodeOfVertex;      // mesh vertex -> particle
  std::vector<Vector3> restLocal;     // particle -> object-space place in the mesh
  std::vector<int> pinnedNodes;
  // Transform version at which the pinned particles were last placed; Build and Step set it.
  unsigned placedVersion = ~0u;
  std::vector<Sweep> sweeps;

  // Colliders move through the substeps from where the last step left them.
  void UpdateSweeps(const std::vector<ClothCollider*>& colliders) {
    std::vector<Sweep> next;
    for (ClothCollider* c : colliders) {
      if (!c->isActiveAndEnabled()) continue;
      Capsule now;
      c->Segment(now.a, now.b, now.r);
      // Written this way round so that a NaN radius is skipped along with zero and negative ones.
      if (!(now.r > 0)) continue;
      // A collider without a sweep from the last step starts where it is now, so it carries
      // nothing during its first step.
      Capsule before = now;
      for (const Sweep& s : sweeps)
        if (s.collider == c) before = s.to;
      next.push_back({c, before, now});
    }
    // Replaced only after the loop, which still reads the old list for the earlier positions.
    sweeps = std::move(next);
  }

  // Particles inside a collider are carried along with it (a ball drags the net it meets
  // rather than slipping past) and then put on its surface.
  void Collide(float from, float to, float h) {
    for (const Sweep& s : sweeps) {
      Capsule k = s.from.Lerp(s.to, to), last = s.from.Lerp(s.to, from);
      // Mean movement of the two ends over this substep. If one end moves by 2 and the other
      // stays, the carry is 1; a capsule turning about its middle carries nothing.
      Vector3 carry = (k.a + k.b - last.a - last.b) * 0.5f;
      for (int i = 0; i < body->m_nodes.size(); ++i) {
        btSoftBody::Node& n = body->m_nodes[i];
        // Inverse mass 0 marks a pinned particle, which colliders must not move.
        if (n.m_im <= 0) continue;
        Vector3 x = FromBt(n.m_x);
        Vector3 d = x - ClosestOnSegment(x, k.a, k.b);
        if (glm::dot(d, d) >= k.r * k.r) continue;
        x += carry;
        // The carry may already have taken the particle out, so the distance is measured again
        // before pushing.
        Vector3 c = ClosestOnSegment(x, k.a, k.b);
        d = x - c;
        float dist = glm::length(d);
        // A particle on the axis itself has no outward direction, so it goes straight up instead
        // of dividing by zero.
        if (dist < k.r) x = c + (dist > 1e-6f ? d / dist : Vector3(0, 1, 0)) * k.r;
        n.m_x = ToBt(x);
        // m_q is the position that predictMotion stored at the start of the substep. Without this
        // the particle would keep its velocity from before the push and head back into the
        // collider.
        n.m_v = (n.m_x - n.m_q) / h;
      }
    }
  }
};

Cloth::Cloth() = default;

Cloth::~Cloth() {
  if (PhysicsWorld* w = world()) w->Remove(*this);
}

// The raw pointer is handed out only while the world's token lives, so a cloth that outlasts its
// world gets null here, and so do its destructor and OnDisable.
PhysicsWorld* Cloth::world() const { return _worldAlive.expired() ? nullptr : _world; }

void Cloth::SetWorld(PhysicsWorld* w) {
  _world = w;
  _worldAlive = w ? w->aliveToken() : std::weak_ptr<const void>();
}

void Cloth::SetSubsteps(int n) { _substeps = std::clamp(n, 1, kMaxSubsteps); }

// Discards the current particles with their pose and motion. An inactive cloth is left without an
// Impl, which makes the next OnEnable build it.
void Cloth::SetPinnedVertices(std::vector<int> vertices) {
  _pinned = std::move(vertices);
  _impl.reset();
  if (isActiveAndEnabled()) Build();
}

void Cloth::OnEnable() {
  // Builds only when there is no Impl, so enabling again resumes from the particles as they were.
  // After a failed build the cloth does not join the world.
  if (!_impl && !Build()) return;
  if (Scene* s = object().scene()) PhysicsWorld::For(*s).Add(*this);
}

void Cloth::OnDisable() {
  if (PhysicsWorld* w = world()) w->Remove(*this);
}

// Works on a local Impl and stores it at the very end, so a failed build leaves the previous _impl
// as it was.
bool Cloth::Build() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh || !renderer->mesh->Validate() || renderer->mesh->indices.empty()) {
    Log::Warning("cloth on " + name() + " has no mesh to simulate");
    return false;
  }
  // UpdateMesh overwrites positions and normals, so the cloth needs a mesh of its own. A copy is
  // made on the first build and again when the renderer has been given another mesh.
  if (!_mesh || renderer->mesh != _mesh) {
    const Mesh& src = *renderer->mesh;
    _mesh = std::make_shared<Mesh>();
    _mesh->positions = src.positions;
    _mesh->normals = src.normals;
    _mesh->uvs = src.uvs;
    _mesh->colors = src.colors;
    _mesh->indices = src.indices;
    renderer->mesh = _mesh;
  }
  auto impl = std::make_unique<Impl>();
  // Seams repeat a vertex for its texture coordinates: one particle per place.
  std::map<std::tuple<float, float, float>, int> byPlace;
  // Places match only when their floats are equal. Vertices at A, B, A give two particles and the
  // table 0, 1, 0.
  for (const Vector3& p : _mesh->positions) {
    auto [it, added] = byPlace.try_emplace({p.x, p.y, p.z}, static_cast<int>(impl->restLocal.size()));
    if (added) impl->restLocal.push_back(p);
    impl->nodeOfVertex.push_back(it->second);
  }
  std::vector<btScalar> xyz;
  for (const Vector3& p : impl->restLocal) {
    // Particles live in world space, so the object's scale at build time goes into the rest
    // lengths.
    Vector3 w = transform().TransformPoint(p);
    xyz.insert(xyz.end(), {w.x, w.y, w.z});
  }
  std::vector<int> triangles;
  for (size_t t = 0; t + 2 < _mesh->indices.size(); t += 3) {
    int a = impl->nodeOfVertex[_mesh->indices[t]], b = impl->nodeOfVertex[_mesh->indices[t + 1]],
        c = impl->nodeOfVertex[_mesh->indices[t + 2]];
    // A triangle with two corners merged into one particle has no area and would link a particle
    // to itself.
    if (a != b && b != c && a != c) triangles.insert(triangles.end(), {a, b, c});
  }
  if (triangles.empty()) {
    Log::Warning("cloth on " + name() + " has no triangles");
    return false;
  }
  // Bullet keeps the order of the points, so one particle index serves both the body's nodes and
  // restLocal. The last argument leaves the constraints in their order instead of shuffling them.
  impl->body.reset(btSoftBodyHelpers::CreateFromTriMesh(impl->info, xyz.data(), triangles.data(),
                                                         static_cast<int>(triangles.size() / 3), false));
  btSoftBody& sb = *impl->body;
  sb.m_materials[0]->m_kLST = Mathf::Clamp(stretchingStiffness, 0.01f, 1.0f);
  // Bending links join particles two edges apart and get their own material, so their stiffness is
  // separate from that of the edges.
  if (bendingStiffness > 0) {
    btSoftBody::Material* bend = sb.appendMaterial();
    bend->m_kLST = Mathf::Clamp(bendingStiffness, 0.01f, 1.0f);
    sb.generateBendingConstraints(2, bend);
  }
  // Takes effect in each solveConstraints call, hence once per substep: 0.05 over 4 substeps keeps
  // about 0.81 of the velocity.
  sb.m_cfg.kDP = Mathf::Clamp(damping, 0.0f, 1.0f);
  sb.m_cfg.piterations = std::clamp(iterations, 1, 32);
  // Shared evenly among all particles before the pins are set. With 1 kg on 4 particles and 2 of
  // them pinned, the free ones weigh 0.25 kg each.
  sb.setTotalMass(std::max(mass, 1e-4f), false);
  for (int v : _pinned) {
    if (v < 0 || v >= static_cast<int>(impl->nodeOfVertex.size())) {
      Log::Warning("cloth on " + name() + ": pinned vertex " + std::to_string(v) + " is not in the mesh");
      continue;
    }
    int node = impl->nodeOfVertex[v];
    // Zero mass means immovable to Bullet. Pinning one vertex of a seam holds its copies too, as
    // they share the particle.
    sb.setMass(node, 0);
    impl->pinnedNodes.push_back(node);
  }
  // Rest lengths from the mesh as it is now.
  sb.updateConstants();
  impl->placedVersion = transform().version();
  _impl = std::move(impl);
  return true;
}

void Cloth::ResetForces() {
  if (!_impl) return;
  for (int i = 0; i < _impl->body->m_nodes.size(); ++i) {
    _impl->body->m_nodes[i].m_v.setZero();
    _impl->body->m_nodes[i].m_f.setZero();
  }
}

void Cloth::ResetPose() {
  if (!_impl) return;
  auto& nodes = _impl->body->m_nodes;
  for (int i = 0; i < nodes.size(); ++i) {
    // Uses the object's present transform. Setting the previous position along with the current
    // one leaves no displacement between them.
    nodes[i].m_x = nodes[i].m_q = ToBt(transform().TransformPoint(_impl->restLocal[i]));
    nodes[i].m_v.setZero();
    nodes[i].m_f.setZero();
  }
  UpdateMesh();
}

Vector3 Cloth::VertexPosition(int vertex) const {
  if (!_mesh || vertex < 0 || vertex >= static_cast<int>(_mesh->positions.size()))
    return transform().position();
  if (!_impl) return transform().TransformPoint(_mesh->positions[vertex]);
  return FromBt(_impl->body->m_nodes[_impl->nodeOfVertex[vertex]].m_x);
}

Vector3 Cloth::VertexVelocity(int vertex) const {
  if (!_impl || vertex < 0 || vertex >= static_cast<int>(_impl->nodeOfVertex.size())) return Vector3(0);
  return FromBt(_impl->body->m_nodes[_impl->nodeOfVertex[vertex]].m_v);
}

size_t Cloth::particleCount() const { return _impl ? static_cast<size_t>(_impl->body->m_nodes.size()) : 0; }

void Cloth::Step(float dt, const std::vector<ClothCollider*>& colliders) {
  if (!_impl || !(dt > 0)) return;
  btSoftBody& sb = *_impl->body;
  _impl->info.m_gravity = useGravity ? ToBt(Physics::gravity()) : btVector3(0, 0, 0);
  // Pinned particles follow the object in one jump before the first substep, and only when it has
  // moved. predictMotion then records the new place as their start, so they gain no velocity from
  // it.
  if (transform().version() != _impl->placedVersion) {
    for (int node : _impl->pinnedNodes) sb.m_nodes[node].m_x = ToBt(transform().TransformPoint(_impl->restLocal[node]));
    _impl->placedVersion = transform().version();
  }
  _impl->UpdateSweeps(colliders);
  // With dt 0.02 and 4 substeps, h is 0.005 and the substep s = 2 moves colliders from 0.5 to 0.75
  // of their sweep.
  float h = dt / _substeps;
  for (int s = 0; s < _substeps; ++s) {
    sb.predictMotion(h);
    // Links are solved before Collide so that the push out of the colliders has the last word on
    // positions.
    sb.solveConstraints();
    // The library's own normals serve only its air and contact models, which we do not use;
    // the drawn mesh gets its normals from UpdateMesh.
    _impl->Collide(static_cast<float>(s) / _substeps, static_cast<float>(s + 1) / _substeps, h);
  }
  UpdateMesh();
}

void Cloth::UpdateMesh() {
  if (!_impl || !_mesh) return;
  // Particles are in world space while the renderer applies the object's transform, so that
  // transform is undone here.
  Matrix4 toLocal = transform().worldToLocalMatrix();
  const auto& nodes = _impl->body->m_nodes;
  for (size_t v = 0; v < _mesh->positions.size(); ++v)
    _mesh->positions[v] = Vector3(toLocal * Vector4(FromBt(nodes[_impl->nodeOfVertex[v]].m_x), 1));
  _mesh->RecalculateNormals();
  if (auto* r = GetComponent<MeshRenderer>()) r->RecalculateBounds();
}

void Cloth::Read(const ContentReader& r) {
  r.Get("mass", mass);
  r.Get("stretchingStiffness", stretchingStiffness);
  r.Get("bendingStiffness", bendingStiffness);
  r.Get("damping", damping);
  r.Get("useGravity", useGravity);
  r.Get("iterations", iterations);
  int substeps = _substeps;
  r.Get("substeps", substeps);
  // Goes through the setter to keep the value between 1 and kMaxSubsteps.
  SetSubsteps(substeps);
  // Stored without a rebuild, unlike SetPinnedVertices, so it counts from the next Build on.
  r.Get("pinned", _pinned);
}

}  // namespace platform
