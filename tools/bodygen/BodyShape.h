#pragma once
#include "KitLayout.h"
#include "MeshBuilder.h"

namespace bodygen {

// The footballer's surfaces as functions of (along, around), in the rest pose: the trunk, neck,
// arms, hands, legs and boots, with the texture coordinates of their material and the bones
// that move them. side is +1 for his right (+x), -1 for his left.
class BodyShape {
 public:
  struct Span {
    float from, to;  // along the limb or up the trunk, metres
  };

  // The trunk between two heights; grow scales it outwards (the shirt over the shorts).
  static MeshBuilder::Surface Trunk(Span height, float grow, const KitLayout::Region& uv);
  // A patch stuck on the trunk: around the body from u0 to u1 and between two heights, lifted by
  // lift metres, its texture running left to right as a viewer facing it sees it.
  static MeshBuilder::Surface TrunkPatch(float u0, float u1, Span height, float lift, bool front);
  static MeshBuilder::Surface Neck(Span height, float grow);
  static MeshBuilder::Surface Arm(float side, Span reach, float grow, const KitLayout::Region& uv);
  static MeshBuilder::Surface Hand(float side, float grow);
  static MeshBuilder::Surface Thumb(float side, float grow);
  static MeshBuilder::Surface Leg(float side, Span height, float grow, const KitLayout::Region& uv);
  static MeshBuilder::Surface Boot(float side);

  static Vector3 TrunkPoint(float y, float u, float grow = 1);
  static Influence TrunkInfluence(Vector3 p);
  static Influence ArmInfluence(float side, float reach);
  static Influence LegInfluence(float side, float y);
};

}  // namespace bodygen
