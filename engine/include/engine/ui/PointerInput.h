#pragma once
// Pointer events in arrival order, delivered one by one in the engine's input phase. Each event
// hit-tests the hierarchy as it is at that moment.
#include <map>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

enum class PointerEventType { Down, Move, Up };

struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  Vec2 position;  // screen pixels, y up
  int pointerId = 0;
};

class PointerInput {
 public:
  // A drag begins once the pointer is this far from where it went down.
  static constexpr float kDragThreshold = 10;

  PointerInput() = default;
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // Makes this the engine's input handler (the input phase) and that engine's current instance.
  // The engine must outlive it, or Uninstall first.
  void Install(Engine& engine);
  void Uninstall();
  static PointerInput* Current();

  void Enqueue(PointerEvent e) { queue_.push_back(e); }
  void Down(Vec2 p, int id = 0) { Enqueue({PointerEventType::Down, p, id}); }
  void Move(Vec2 p, int id = 0) { Enqueue({PointerEventType::Move, p, id}); }
  void Up(Vec2 p, int id = 0) { Enqueue({PointerEventType::Up, p, id}); }
  std::size_t Pending() const { return queue_.size(); }
  // Delivers what was queued before the call; events queued by handlers wait for the next frame.
  void ProcessQueue();
  void Process(const PointerEvent& e);

  // The topmost object a press at `screen` would hit (the graphic or blocking group), or null.
  static GameObject* Raycast(Vec2 screen);
  // The nearest object from `hit` upwards with a down, up or click handler, or null.
  static GameObject* PressOwnerFor(GameObject* hit);
  // The object a press at `screen` would go to, or null (absorbed or nothing hit).
  static GameObject* PressOwnerAt(Vec2 screen) { return PressOwnerFor(Raycast(screen)); }
  bool IsPressed(int pointerId = 0) const;

 private:
  struct PointerState {
    bool pressed = false;
    bool dragging = false;
    Ref<GameObject> owner;
    Ref<GameObject> dragTarget;
    Vec2 pressPosition, lastPosition;
  };
  void HandleDown(const PointerEvent& e, PointerState& s);
  void HandleMove(const PointerEvent& e, PointerState& s);
  void HandleUp(const PointerEvent& e, PointerState& s);

  Engine* engine_ = nullptr;
  std::vector<PointerEvent> queue_;
  std::map<int, PointerState> pointers_;
};

}  // namespace engine::ui
