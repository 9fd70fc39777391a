#pragma once
#include <map>
#include <vector>

#include "platform/EngineService.h"
#include "platform/PointerEventData.h"
#include "platform/Weak.h"

namespace platform {

class Component;
class Engine;
class PointerHandler;

// Delivers the mouse and every touch to the interface each frame: raycasts the canvases
// top-most first and sends down, up, click, enter, exit and drag events to pointer handlers.
class PointerDispatcher : public EngineService {
 public:
  static constexpr int kMouseId = -1;
  struct Sample {
    int id = kMouseId;
    Vector2 position{0};
    bool pressed = false;
    Vector2 scroll{0};  // wheel notches
  };

  float dragThreshold = 10;  // pixels

  // Reads the mouse and touches from Input.
  void BeginFrame(Engine& engine) override;
  // One frame of pointers: each present pointer, where it is and whether it is pressed; a
  // pointer missing from the list has gone (its press, if any, ends).
  void Process(Engine& engine, const std::vector<Sample>& pointers);

  // Whether the pointer is over a raycast target of some canvas.
  bool IsPointerOverInterface(int pointerId) const;

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
    // Handlers read as null once destroyed.
    Weak<Component> enter, down, click, drag;
  };
  void Update(Pointer& p, const Sample& s, SceneObject* hit);
  void Release(Pointer& p, SceneObject* hit);
  void Drag(Pointer& p);
  static Component* HandlerFor(SceneObject* hit, unsigned event);
  static PointerHandler* AsHandler(const Weak<Component>& c);

  std::map<int, Pointer> _pointers;
};

}  // namespace platform
