/*
 * Gives tests a component whose hooks append lines such as "a.Awake" to a Trace that the test owns
 * and compares with an expected list.
 */
#pragma once
// A component that records its hooks into a shared trace, for life-cycle tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

struct Trace {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
  void Clear() { lines.clear(); }
};

class TraceComponent : public engine::Component {
 public:
  // Keeps only a reference, so the Trace has to outlive the component and its last hooks.
  TraceComponent(Trace& trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}
  void Awake() override { trace_.Add(tag_ + ".Awake"); }
  void OnEnable() override { trace_.Add(tag_ + ".OnEnable"); }
  void Start() override { trace_.Add(tag_ + ".Start"); }
  void Update() override {
    trace_.Add(tag_ + ".Update");
    // Runs after the Update line is added, so whatever it triggers is traced behind it.
    if (onUpdate) onUpdate();
  }
  // Silent unless traceLate is set, so a test that expects these lines has to set it first.
  void LateUpdate() override { if (traceLate) trace_.Add(tag_ + ".LateUpdate"); }
  void OnDisable() override { trace_.Add(tag_ + ".OnDisable"); }
  void OnDestroy() override { trace_.Add(tag_ + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { trace_.Add(tag_ + ".Pause(" + (p ? "true" : "false") + ")"); }

  std::function<void()> onUpdate;
  bool traceLate = false;

 private:
  Trace& trace_;
  std::string tag_;
};
