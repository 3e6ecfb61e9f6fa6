/*
 * Reads a set of animation states from an asset and then looks for states that conflict with each
 * other. Read judges each state alone and publishes the finished set through `set`; Check compares
 * the states and dereferences `set`, so Read has to run first. The conflicts matter because
 * AnimationSet looks states up by trigger and takes the first match.
 */
#include "engine/render/AnimationSetAsset.h"

#include <string>

#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetReader.h"

namespace engine {

void AnimationSetAsset::Read(AssetReader& r) {
  auto out = std::make_shared<AnimationSet>();
  out->name = AssetName();
  out->states = r.List<AnimationState>("states", [](AssetReader& item) {
    AnimationState s;
    s.name = item.String("name");
    if (s.name.empty()) item.Error("name", "missing");
    s.trigger = item.String("trigger");
    s.duration = item.Float("duration", s.duration);
    // A triggered state of no length plays for one frame; idle loops, so it has no use for one.
    if (!s.trigger.empty() && s.duration <= 0) item.Warning("duration", "should be above 0");
    s.bob = item.Float("bob", s.bob);
    s.lean = item.Float("lean", s.lean);
    s.armSwing = item.Float("armSwing", s.armSwing);
    s.legSwing = item.Float("legSwing", s.legSwing);
    s.frequency = item.Float("frequency", s.frequency);
    return s;
  });
  if (out->states.empty()) r.Error("states", "needs at least one state");
  // Published even after an error was reported, so `set` is not null once Read returns, though its
  // list may be empty.
  set = std::move(out);
}

void AnimationSetAsset::Check(AssetCheck& check) const {
  const auto& states = set->states;
  bool idle = false;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string at = "states[" + std::to_string(i) + "]";
    idle = idle || states[i].trigger.empty();
    bool sameName = false, sameTrigger = false;
    // Looks only at earlier states, and the flags stop at the first match: if three share a name,
    // the second and third each get one warning naming the first.
    for (std::size_t j = 0; j < i; ++j) {
      if (!sameName && !states[i].name.empty() && states[i].name == states[j].name) {
        sameName = true;
        check.Warning(at + ".name", "\"" + states[i].name + "\" is also states[" + std::to_string(j) + "]'s name");
      }
      // Empty triggers are left out, since they mark idle states and start nothing.
      if (!sameTrigger && !states[i].trigger.empty() && states[i].trigger == states[j].trigger) {
        sameTrigger = true;
        check.Warning(at + ".trigger", "\"" + states[i].trigger + "\" already starts states[" + std::to_string(j) +
                                           "], so this state never plays");
      }
    }
  }
  // Matches AnimationSet::Idle(), which falls back to the first state. An empty list was already
  // reported by Read.
  if (!idle && !states.empty())
    check.Warning("states", "no state without a trigger; the first one is the idle state");
}

}  // namespace engine
