/*
 * Keeps a list of drawing callbacks and runs them in a pass that turns each DrawTexture call into
 * two triangles for the sink. One shared PassState holds the list, the current matrix and tint,
 * and the sink pointer, which is set only while a pass runs and so doubles as the sign of one.
 * RunPass resets matrix and tint before each drawer, so none inherits what another left behind.
 * The state has no lock, so these calls belong on one thread.
 */
#include "platform/ImmediateDraw.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"

namespace platform {

namespace {
struct Drawer {
  const void* owner;
  // Shared so that a pass can keep a drawer alive while it removes or adds drawers.
  std::shared_ptr<std::function<void()>> draw;
};

struct PassState {
  std::vector<Drawer> drawers;
  const ImmediateDraw::Sink* sink = nullptr;
  int screenHeight = 0;
  Matrix4 matrix{1};
  Color color = Color::White();
  std::vector<UIVertex> quad;
};

PassState& State() {
  static PassState state;
  return state;
}
}  // namespace

bool ImmediateDraw::inPass() { return State().sink != nullptr; }
const Matrix4& ImmediateDraw::matrix() { return State().matrix; }
void ImmediateDraw::SetMatrix(const Matrix4& m) { State().matrix = m; }
Color ImmediateDraw::color() { return State().color; }
void ImmediateDraw::SetColor(Color c) { State().color = c; }

void ImmediateDraw::DrawTexture(Rect rect, const std::shared_ptr<Texture>& texture) {
  PassState& s = State();
  if (!s.sink) return;
  auto corner = [&](float x, float y, float u, float v) {
    // The matrix works in top-left coordinates; only its result is flipped to the lower-left
    // origin. On a screen 600 high, y 100 becomes 500. w is not divided out, so the matrix has to
    // be affine.
    Vector4 p = s.matrix * Vector4(x, y, 0, 1);
    UIVertex vertex;
    vertex.position = {p.x, static_cast<float>(s.screenHeight) - p.y, 0};
    vertex.uv = {u, v};
    vertex.color = s.color;
    return vertex;
  };
  UIVertex topLeft = corner(rect.x, rect.y, 0, 1), topRight = corner(rect.xMax(), rect.y, 1, 1);
  UIVertex bottomRight = corner(rect.xMax(), rect.yMax(), 1, 0), bottomLeft = corner(rect.x, rect.yMax(), 0, 0);
  // The buffer is reused by the next draw, so a sink that wants to keep the triangles must copy
  // them.
  s.quad.assign({topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
  (*s.sink)(s.quad, texture);
}

void ImmediateDraw::AddDrawer(const void* owner, std::function<void()> draw) {
  // An owner has at most one drawer; adding again replaces it and moves it to the end of the
  // order.
  RemoveDrawer(owner);
  State().drawers.push_back({owner, std::make_shared<std::function<void()>>(std::move(draw))});
}

void ImmediateDraw::RemoveDrawer(const void* owner) {
  // Erasing during a pass would shift later entries down, and RunPass, which goes by index, would
  // skip one.
  for (Drawer& d : State().drawers)
    if (d.owner == owner) d = {nullptr, nullptr};
  // Inside a pass the entry is only emptied; the pass compacts the list when it ends.
  if (!inPass()) std::erase_if(State().drawers, [](const Drawer& d) { return !d.draw; });
}

void ImmediateDraw::Reset() { State() = PassState{}; }

bool ImmediateDraw::hasDrawers() {
  return std::any_of(State().drawers.begin(), State().drawers.end(), [](const Drawer& d) { return bool(d.draw); });
}

void ImmediateDraw::RunPass(int screenHeight, const Sink& sink) {
  PassState& s = State();
  // A drawer that calls RunPass itself gets nothing, rather than a nested pass that clears the
  // outer one's sink.
  if (s.sink) return;
  s.sink = &sink;
  s.screenHeight = screenHeight;
  // The index and the size read anew each round allow the list to grow meanwhile; a drawer added
  // during the pass still runs in it.
  for (size_t i = 0; i < s.drawers.size(); ++i) {
    if (!s.drawers[i].draw) continue;
    s.matrix = Matrix4(1);
    s.color = Color::White();
    // This copy keeps the function alive even if it removes its own drawer while running.
    std::shared_ptr<std::function<void()>> draw = s.drawers[i].draw;
    (*draw)();
  }
  s.sink = nullptr;
  s.matrix = Matrix4(1);
  s.color = Color::White();
  std::erase_if(s.drawers, [](const Drawer& d) { return !d.draw; });
}

}  // namespace platform
