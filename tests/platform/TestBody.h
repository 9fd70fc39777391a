#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "GltfBuilder.h"

// A tiny skinned figure for the model and animator tests: Root (on the ground, carrying root
// motion) > Hips (1 m up) > Spine > Head, and Hips > LeftUpperLeg, with a two-slot body mesh
// ("Kit" and "Skin") and a ball that is a static mesh. Clips:
//   Idle  (loops)  Spine leans 10° about x, Hips held at rest
//   Walk  (loops)  Root travels 1.5 m along +z a second
//   Turn           Root turns 90° about y in 1 s
//   Wave           Spine, Head and LeftUpperLeg roll 40° about z
//   Kick           LeftUpperLeg swings to -60° about x at 0.4 s ("Contact") and back at 1 s
//   Nod            Head nods from 0° to 30° about x over 1 s
class TestBody {
 public:
  enum Nodes { Root, Hips, Spine, Head, LeftUpperLeg, Body, Ball };

  static std::vector<float> Rotation(float degrees, platform::Vector3 axis) {
    float h = degrees * platform::Deg2Rad / 2;
    return {axis.x * std::sin(h), axis.y * std::sin(h), axis.z * std::sin(h), std::cos(h)};
  }
  static std::vector<float> Keys(std::initializer_list<std::vector<float>> keys) {
    std::vector<float> out;
    for (auto& k : keys) out.insert(out.end(), k.begin(), k.end());
    return out;
  }

  static GltfBuilder Build() {
    GltfBuilder b;
    b.Node("Root");
    b.Node("Hips", {0, 1, 0}, Root);
    b.Node("Spine", {0, 0.3f, 0}, Hips);
    b.Node("Head", {0, 0.4f, 0}, Spine);
    b.Node("LeftUpperLeg", {0.15f, -0.1f, 0}, Hips);
    b.Node("Body");
    b.Node("Ball", {2, 0.1f, 0});
    int kit = b.Material("Kit", {0.9f, 0.1f, 0.1f, 1});
    int skin = b.Material("Skin", {0.9f, 0.7f, 0.5f, 1});
    // Joint order of the skin: Hips 0, Spine 1, Head 2, LeftUpperLeg 3.
    auto trunk = Box({0, 1.2f, 0}, {0.2f, 0.3f, 0.1f}, 0, 1);
    auto head = Box({0, 1.8f, 0}, {0.1f, 0.1f, 0.1f}, 2, 2);
    int body = b.Mesh("Body", {b.Primitive(trunk.positions, trunk.indices, kit, trunk.joints, trunk.weights),
                               b.Primitive(head.positions, head.indices, skin, head.joints, head.weights)});
    b.doc["nodes"][Body]["mesh"] = body;
    b.doc["nodes"][Body]["skin"] = b.Skin({Hips, Spine, Head, LeftUpperLeg});
    auto ball = Box({0, 0, 0}, {0.1f, 0.1f, 0.1f}, 0, 0);
    b.doc["nodes"][Ball]["mesh"] = b.Mesh("Ball", {b.Primitive(ball.positions, ball.indices, -1)});
    AddClips(b);
    return b;
  }

 private:
  struct BoxData {
    std::vector<float> positions;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint16_t> joints;
    std::vector<float> weights;
  };

  // A box whose lower half follows joint low and upper half joint high.
  static BoxData Box(platform::Vector3 c, platform::Vector3 e, std::uint16_t low, std::uint16_t high) {
    BoxData d;
    for (int i = 0; i < 8; ++i) {
      platform::Vector3 p = c + platform::Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
      d.positions.insert(d.positions.end(), {p.x, p.y, p.z});
      d.joints.insert(d.joints.end(), {i & 2 ? high : low, 0, 0, 0});
      d.weights.insert(d.weights.end(), {1, 0, 0, 0});
    }
    d.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return d;
  }

  static void AddClips(GltfBuilder& b) {
    using C = GltfBuilder::Channel;
    platform::Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    b.Animation("Idle",
                {C{Spine, "rotation", {0, 1}, Keys({Rotation(10, x), Rotation(10, x)})},
                 C{Hips, "translation", {0, 1}, {0, 1, 0, 0, 1, 0}}},
                {{"loop", true}});
    b.Animation("Walk", {C{Root, "translation", {0, 1}, {0, 0, 0, 0, 0, 1.5f}}, C{Spine, "rotation", {0, 1}, Keys({Rotation(0, x), Rotation(0, x)})}},
                {{"loop", true}});
    b.Animation("Turn", {C{Root, "rotation", {0, 0.5f, 1}, Keys({Rotation(0, y), Rotation(45, y), Rotation(90, y)})}});
    b.Animation("Wave", {C{Spine, "rotation", {0, 1}, Keys({Rotation(40, z), Rotation(40, z)})},
                         C{Head, "rotation", {0, 1}, Keys({Rotation(40, z), Rotation(40, z)})},
                         C{LeftUpperLeg, "rotation", {0, 1}, Keys({Rotation(40, z), Rotation(40, z)})}});
    b.Animation("Kick",
                {C{LeftUpperLeg, "rotation", {0, 0.4f, 1}, Keys({Rotation(0, x), Rotation(-60, x), Rotation(0, x)})}},
                {{"events", {{{"time", 0.4}, {"name", "Contact"}, {"int", 7}}}}});
    b.Animation("Nod", {C{Head, "rotation", {0, 1}, Keys({Rotation(0, x), Rotation(30, x)})}});
  }
};
