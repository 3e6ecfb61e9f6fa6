/*
 * Reads a UI animation from an asset and then checks how its states refer to one another. Read
 * reports what can be judged within a single state. Check must run after it, on the finished list,
 * because a next may name a state that comes later.
 */
#include "engine/ui/UiAnimationAsset.h"

#include <string>

#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetReader.h"

namespace engine::ui {

void UiAnimationAsset::Read(AssetReader& r) {
  auto out = std::make_shared<UiAnimation>();
  out->name = AssetName();
  out->states = r.List<UiAnimationState>("states", [](AssetReader& item) {
    UiAnimationState s;
    s.name = item.String("name");
    if (s.name.empty()) item.Error("name", "missing");
    s.trigger = item.String("trigger");
    s.duration = item.Float("duration", s.duration);
    if (s.duration < 0) item.Warning("duration", "below 0; the state holds its first frame");
    s.loop = item.Bool("loop");
    // Matches UiAnimator::Advance, which wraps time only for a duration above 0.
    if (s.loop && s.duration <= 0) item.Warning("loop", "a state of no length cannot loop; it holds");
    s.next = item.String("next");
    s.positionX = item.Curve("positionX");
    s.positionY = item.Curve("positionY");
    s.scale = item.Curve("scale");
    s.rotation = item.Curve("rotation");
    s.alpha = item.Curve("alpha");
    return s;
  });
  if (out->states.empty()) r.Error("states", "needs at least one state");
  // Set even after errors, since Check dereferences it without a test.
  animation = std::move(out);
}

void UiAnimationAsset::Check(AssetCheck& check) const {
  const auto& states = animation->states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const UiAnimationState& s = states[i];
    const std::string at = "states[" + std::to_string(i) + "]";
    if (!s.next.empty() && !animation->Find(s.next)) check.Error(at + ".next", "no state named \"" + s.next + "\"");
    // Find returns the first state of that name, so another address means this one is a duplicate.
    // With "idle" at 0 and 2, index 2 gets state 0 back and is warned about.
    const UiAnimationState* sameName = s.name.empty() ? nullptr : animation->Find(s.name);
    if (sameName && sameName != &s)
      check.Warning(at + ".name", "\"" + s.name + "\" is also an earlier state's name; a next reaches only that one");
    // The same test by trigger: ForTrigger also stops at the first match.
    const UiAnimationState* sameTrigger = s.trigger.empty() ? nullptr : animation->ForTrigger(s.trigger);
    if (sameTrigger && sameTrigger != &s)
      check.Warning(at + ".trigger", "\"" + s.trigger + "\" already starts \"" + sameTrigger->name +
                                         "\", so this state never answers it");
  }
}

}  // namespace engine::ui
