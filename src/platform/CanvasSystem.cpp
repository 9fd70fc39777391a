/*
 * Flattens object trees into layers of graphics, which Draw walks forwards and Raycast backwards,
 * so what is painted last is hit first. Visit goes depth first and passes State by value, so a
 * group or clip affects its own object and those below, not siblings. Layers hold raw pointers and
 * a snapshot of alpha and clipping, so collect them again after the hierarchy changes.
 */
#include "platform/CanvasSystem.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Outline.h"
#include "platform/RectClip.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/UIBatcher.h"

namespace platform {

namespace {
// An axis-aligned box around the four corners, so a rotated rect clips to its bounds rather than
// to its own edges.
Rect ScreenBox(RectTransform& rt) {
  Vector3 c[4];
  rt.GetWorldCorners(c);
  Vector2 lo(c[0]), hi(c[0]);
  for (auto& p : c) {
    lo = glm::min(lo, Vector2(p));
    hi = glm::max(hi, Vector2(p));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Boxes that do not overlap give a zero size, not a negative one: x spans 0 to 10 and 20 to 30
// give x0 20, x1 10 and width 0.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// layer is an index into layers, or -1 until a canvas is met. An index stays valid when push_back
// moves the vector's storage; a reference would not.
void CanvasSystem::Visit(SceneObject& o, int layer, State state, int width, int height, std::vector<Layer>& layers) {
  if (!o.activeSelf() || o.isDestroyed()) return;
  if (auto* canvas = o.GetComponent<Canvas>()) {
    if (!canvas->enabled()) return;
    bool root = layer < 0;
    // A nested canvas that does not override sorting opens no layer, and its graphics join the
    // parent's. An overriding one gets its own layer but keeps the scale of the layer around it,
    // since FitScreen runs for top-level canvases alone.
    if (root || canvas->overrideSorting) {
      if (root) canvas->FitScreen(width, height);
      float scale = root ? canvas->scaleFactor() : layers[layer].scale;
      layers.push_back({canvas, canvas->sortingOrder, scale, {}});
      layer = static_cast<int>(layers.size()) - 1;
    }
  }
  // Above any canvas there is nothing to draw or lay out, so only the children are visited.
  if (layer < 0) {
    for (size_t i = 0; i < o.children().size(); ++i) Visit(*o.children()[i], layer, state, width, height, layers);
    return;
  }
  RectTransform* rt = o.GetComponent<RectTransform>();
  // Layout runs from parent to child, and before ScreenBox reads this rect's corners for clipping.
  if (rt) rt->ApplyLayout();
  if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
    // Alphas multiply on the way down: 0.5 inside 0.5 gives 0.25, or 0.5 when the inner group
    // ignores its parents.
    state.alpha = (g->ignoreParentGroups ? 1 : state.alpha) * g->alpha;
    state.blocksRaycasts = (g->ignoreParentGroups || state.blocksRaycasts) && g->blocksRaycasts;
  }
  if (auto* clip = o.GetComponent<RectClip>(); clip && clip->enabled() && rt) {
    Rect box = ScreenBox(*rt);
    // Nested clips can only shrink the visible area.
    state.clip = state.clipped ? Intersect(state.clip, box) : box;
    state.clipped = true;
  }
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled()) layers[layer].items.push_back({g, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
  for (size_t i = 0; i < o.children().size(); ++i) Visit(*o.children()[i], layer, state, width, height, layers);
}

void CanvasSystem::CollectTree(SceneObject& root, int width, int height, std::vector<Layer>& layers) {
  Visit(root, -1, {}, width, height, layers);
}

std::vector<CanvasSystem::Layer> CanvasSystem::Collect(Engine& engine, int width, int height) {
  std::vector<Layer> layers;
  auto scene = [&](const Scene& s) {
    for (auto& root : s.roots()) CollectTree(*root, width, height, layers);
  };
  for (auto& s : engine.scenes().loaded()) scene(*s);
  scene(engine.scenes().persistentScene());
  // The stable sort keeps equal orders as they were met, so on a tie the persistent scene's
  // canvases, collected last, draw on top.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return layers;
}

std::vector<Graphic*> CanvasSystem::Raycast(const std::vector<Layer>& layers, Vector2 p) {
  std::vector<Graphic*> hits;
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
      Graphic* g = item->graphic;
      if (!g->raycastTarget || !item->blocksRaycasts || g->isDestroyed()) continue;
      if (item->clipped && !item->clip.Contains(p)) continue;
      // The point moves into the graphic's own space, so HitTest works in local units whatever the
      // scale or rotation.
      Vector3 local = g->transform().InverseTransformPoint({p, 0});
      if (g->HitTest({local.x, local.y})) hits.push_back(g);
    }
  return hits;
}

// Collects and lays out everything on each call; for several points in one frame, collect once and
// use the other overload.
std::vector<Graphic*> CanvasSystem::Raycast(Engine& engine, Vector2 screenPoint) {
  return Raycast(Collect(engine, Screen::width(), Screen::height()), screenPoint);
}

void CanvasSystem::Draw(const std::vector<Layer>& layers, UIBatcher& batcher, int width, int height) {
  batcher.Begin(width, height);
  UIGeometry geometry;
  for (const Layer& layer : layers)
    for (const Item& item : layer.items) {
      Graphic& g = *item.graphic;
      geometry.Clear();
      g.Populate(geometry, layer.scale);
      if (geometry.empty()) continue;
      // The outline is added before the loop below, so its distance is in local units and it takes
      // the same transform, tint and group alpha as the graphic.
      if (auto* outline = g.GetComponent<Outline>(); outline && outline->enabled())
        geometry.AddOutline(outline->effectDistance, outline->effectColor);
      const Matrix4& m = g.transform().localToWorldMatrix();
      Color tint = g.transitionTint();
      for (UIVertex& v : geometry.vertices) {
        v.position = Vector3(m * Vector4(v.position, 1));
        v.color = v.color * tint;
        v.color.a *= item.alpha;
      }
      batcher.Add(geometry.vertices, g.mainTexture(), item.clipped, item.clip);
    }
  batcher.End();
}

}  // namespace platform
