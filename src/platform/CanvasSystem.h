#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

class Canvas;
class Engine;
class Graphic;
class SceneObject;
class UIBatcher;

// Lays out, orders, draws and hit-tests every shown canvas of the loaded scenes. Canvases draw
// by sorting order (then in the order they are met); within one, graphics draw in hierarchy
// order. Pointers meet them the other way round, top-most first.
class CanvasSystem {
 public:
  struct Item {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
  };
  struct Layer {
    Canvas* canvas = nullptr;
    int order = 0;
    float scale = 1;
    std::vector<Item> items;
  };

  // Every shown canvas of the engine's scenes, laid out over a screen of that size.
  static std::vector<Layer> Collect(Engine& engine, int width, int height);
  // The canvases at and below one object tree (which need not be in a scene).
  static void CollectTree(SceneObject& root, int width, int height, std::vector<Layer>& layers);
  // Raycast-target graphics under a screen point, top-most first.
  static std::vector<Graphic*> Raycast(const std::vector<Layer>& layers, Vector2 screenPoint);
  // The same over the engine's canvases laid out on the current Screen.
  static std::vector<Graphic*> Raycast(Engine& engine, Vector2 screenPoint);
  // Draws the layers (a graphics context must be current and the target bound).
  static void Draw(const std::vector<Layer>& layers, UIBatcher& batcher, int width, int height);

 private:
  struct State {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
  };
  static void Visit(SceneObject& o, int layer, State state, int width, int height, std::vector<Layer>& layers);
};

}  // namespace platform
