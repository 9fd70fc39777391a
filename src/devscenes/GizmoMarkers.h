#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

// What the developer scenes show of their working values in the game view itself: groups of
// small spheres and straight lines made of stretched cubes, kept under one holder object and
// renewed by name.
class GizmoMarkers {
 public:
  // Spheres of the given radius at the points; the group's earlier spheres go.
  void Spheres(platform::Transform& holder, const std::string& group, const std::vector<platform::Vector3>& points,
               platform::Color color, float radius);
  // One line from a to b of the given width.
  void Line(platform::Transform& holder, const std::string& group, platform::Vector3 a, platform::Vector3 b,
            platform::Color color, float width = 0.04f);
  size_t count(const std::string& group) const;
  std::vector<platform::SceneObject*> objects(const std::string& group) const;

 private:
  platform::SceneObject& Make(platform::Transform& holder, const std::string& group, const char* mesh,
                              platform::Color color);
  void Clear(const std::string& group);

  std::map<std::string, std::vector<platform::SceneObject*>> _groups;
};
