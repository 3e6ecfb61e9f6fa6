/*
 * Pulses an image's alpha between maxA and minA while the component is enabled; enabling and
 * RestartTween both begin again from maxA.
 */
#include "CodeBase/Tweens/ImageFadeTweenComponent.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace CodeBase {

void ImageFadeTweenComponent::OnEnable() { StartPulse(); }

void ImageFadeTweenComponent::OnDisable() { t.Kill(); }

void ImageFadeTweenComponent::RestartTween() {
  t.Kill();
  StartPulse();
}

void ImageFadeTweenComponent::StartPulse() {
  if (!img) img = GetComponent<engine::ui::Image>();
  engine::ui::Image* image = img.Get();
  if (!image) return;
  image->color.a = maxA;
  // One leg lasts half a cycle, so 2 seconds give 1 down and 1 back; the floor keeps the length
  // above zero.
  t = engine::UiTweens::Fade(*image, minA, std::max(cycleSeconds * 0.5f, 0.0001f))
          .SetEase(engine::Ease::InOutSine)
          .SetDomain(unscaledTime ? engine::TimeDomain::Real : engine::TimeDomain::Game)
          .SetLoops(infinite ? -1 : std::max(1, cycles), engine::LoopType::Yoyo);
}

}  // namespace CodeBase
