#pragma once
// Stepped tasks on real time, for work that must not follow the time scale (the counter's
// animated addition). No threads: Phase::RealTimeTasks steps each due task once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TaskState {
  enum class Status { Running, Completed, Faulted };
  Status status = Status::Running;
  std::string argument;  // for Faulted
  std::string message;
  bool IsCompleted() const { return status != Status::Running; }
};
using TaskHandle = std::shared_ptr<const TaskState>;

class RealTimeTasks {
 public:
  // `step` gets realNow and returns true once the task is finished. Step 1 runs inside the call.
  TaskHandle Start(std::weak_ptr<void> target, std::function<bool(double realNow)> step, double interval = 0.010);
  static TaskHandle Completed();
  static TaskHandle Faulted(std::string argument, std::string message);

  void StepDue(double realNow, std::uint64_t frame);  // Phase::RealTimeTasks
  std::size_t Count() const { return tasks_.size(); }
  void Clear() { tasks_.clear(); }

 private:
  struct Task {
    std::weak_ptr<void> target;
    std::function<bool(double)> step;
    double interval;
    double due;
    std::uint64_t armedFrame;
    std::shared_ptr<TaskState> state;
  };
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
