#pragma once
#include <string>
#include <vector>

#include "platform/GltfBuilder.h"
#include "platform/Math.h"

// A small humanoid in the shape of the game's footballer model, for the assembly tests: the
// humanoid bones, the body in three levels of detail with the 11 material slots (materials
// named after the slots), the kit items, markers and the label point; boxes for limbs. The
// figure faces +z with his right at +x. Its clips: "Idle" (loops) and "ReadyHome".
class TestFigure {
 public:
  struct Box {
    platform::Vector3 center, extents;
    std::string joint;
  };

  // The footballer ("player"), the menu model (with "ballPoint/ball" and "shadow_ball") or an
  // official (a body of the slots kit, skin, boots).
  enum class Kind { Player, Model, Referee };
  static GltfBuilder Build(Kind kind);
  // A head of colour headColor with hair styles "h1" to "h15", "eyelids" and the "blink" clip,
  // stored turned back by the head rotation as the game's heads are.
  static GltfBuilder Head(platform::Color headColor);

  static std::string Text(const GltfBuilder& b) { return b.Text(); }
  static const std::vector<std::string>& SlotNames();  // in the main body's order

 private:
  static void AddSkeleton(GltfBuilder& b);
  static void AddBody(GltfBuilder& b, const std::string& name, const std::vector<int>& slotOfPrimitive,
                      const std::vector<std::vector<Box>>& slots);
  static void AddItems(GltfBuilder& b);
  static void AddMarkers(GltfBuilder& b);
  static void AddClips(GltfBuilder& b);
};
