/*
 * Builds markers out of primitive meshes and remembers them by group name, so that drawing a group
 * again replaces what it held. Spheres and Line both run Clear first and then Make, which creates
 * the object and records its pointer in _groups. Those pointers do not own the objects; the engine
 * creates and destroys them.
 */
#include "devscenes/GizmoMarkers.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Shader.h"
#include "platform/Transform.h"

using namespace platform;

void GizmoMarkers::Clear(const std::string& group) {
  auto it = _groups.find(group);
  if (it == _groups.end()) return;
  for (SceneObject* o : it->second)
    if (Engine::current) Engine::current->DestroyImmediate(*o);
  // The key stays with an empty list, so count gives 0, just as for a name never used.
  it->second.clear();
}

SceneObject& GizmoMarkers::Make(Transform& holder, const std::string& group, const char* mesh, Color color) {
  // Needs a current engine, which both callers check for first.
  SceneObject& o = Engine::current->CreateObject(group, &holder);
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  r.mesh = Mesh::Primitive(mesh);
  auto shader = Shader::Find("Unlit");
  // Each marker has a material of its own, so setting its colour leaves the others alone.
  r.material = std::make_shared<Material>(shader ? shader : Shader::Find("Lit"));
  r.material->SetColor(color);
  r.castShadows = false;
  _groups[group].push_back(&o);
  return o;
}

void GizmoMarkers::Spheres(Transform& holder, const std::string& group, const std::vector<Vector3>& points, Color color,
                           float radius) {
  Clear(group);
  if (!Engine::current) return;
  for (Vector3 p : points) {
    SceneObject& o = Make(holder, group, "Sphere", color);
    o.transform().SetPosition(p);
    // Scale is a diameter: a radius of 0.1 gives 0.2 on each axis.
    o.transform().SetLocalScale(Vector3(radius * 2));
  }
}

void GizmoMarkers::Line(Transform& holder, const std::string& group, Vector3 a, Vector3 b, Color color, float width) {
  Clear(group);
  if (!Engine::current) return;
  Vector3 d = b - a;
  float length = glm::length(d);
  // The group is already cleared by now, so a line of no length removes the old one and draws
  // nothing.
  if (length <= 0) return;
  SceneObject& o = Make(holder, group, "Cube", color);
  o.transform().SetPosition((a + b) * 0.5f);
  // LookRotation needs an up vector that is not parallel to the line. For d = (0, 2, 0) the height
  // 2 is not below 1.98, so the x axis serves as up.
  o.transform().SetRotation(Rotations::LookRotation(d / length, std::abs(d.y) < length * 0.99f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
  o.transform().SetLocalScale(Vector3(width, width, length));
}

size_t GizmoMarkers::count(const std::string& group) const {
  auto it = _groups.find(group);
  return it == _groups.end() ? 0 : it->second.size();
}

std::vector<SceneObject*> GizmoMarkers::objects(const std::string& group) const {
  auto it = _groups.find(group);
  return it == _groups.end() ? std::vector<SceneObject*>{} : it->second;
}
