#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "GltfDocument.h"
#include "MeshBuilder.h"

namespace bodygen {

// The footballer's template (three bodies by level of detail with their kit items and markers),
// the menu model and the referee, each one .glb with the skeleton.
class BodyModel {
 public:
  // The material slots of the main body, numbered as `PMat` numbers them.
  enum Slot { Kit, Legs, Arms, Hands, Skin, Boots, Neck, Num, FrontNum, TeamLogo, KitLogo, SlotCount };
  enum class Kind { Player, Model, Referee };

  static const std::vector<std::string>& SlotNames();
  // The slot shown by each material index of "body", "body2" and "body3" (lod 0 to 2).
  static const std::vector<int>& SlotOrder(int lod);
  static std::vector<std::uint8_t> Build(Kind kind);
  // The bodies' mesh for one level of detail (0 finest); referee bodies show kit and skin only.
  static MeshBuilder BodyMesh(int lod, bool referee);

 private:
  static void AddTrunk(MeshBuilder& m, int lod, bool referee);
  static void AddArms(MeshBuilder& m, int lod, bool referee);
  static void AddLegs(MeshBuilder& m, int lod, bool referee);
  static void AddPatches(MeshBuilder& m, int lod);
};

}  // namespace bodygen
